#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

namespace Embroidery {

class EmbPattern;

// A design-format reader. Owned through a QSharedPointer created from the
// concrete type, which destroys it as that type.
class IReader
{
public:
    virtual void read(const QSharedPointer<EmbPattern> &pattern, const QByteArray &bytes, const QString &path) = 0;

protected:
    ~IReader() = default;
};

} // namespace Embroidery
