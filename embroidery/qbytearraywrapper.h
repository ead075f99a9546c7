#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

// A QBuffer over a caller's byte array, opened in the given mode on
// construction. Written data grows the caller's array.
class QByteArrayWrapper : public QBuffer
{
public:
    QByteArrayWrapper(QByteArray *array, QIODevice::OpenMode mode);
    ~QByteArrayWrapper() override;
};
