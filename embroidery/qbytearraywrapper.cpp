/*
 * Attaches the caller's array before opening, because QBuffer ignores setBuffer once open.
 */
#include "embroidery/qbytearraywrapper.h"

QByteArrayWrapper::QByteArrayWrapper(QByteArray *array, QIODevice::OpenMode mode)
{
    setBuffer(array);
    open(mode);
}

QByteArrayWrapper::~QByteArrayWrapper() = default;
