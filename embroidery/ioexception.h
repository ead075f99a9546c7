#pragma once

#include <QString>

namespace Embroidery {

// The failure of a design read: thrown by value, caught by reference.
class IOException
{
public:
    explicit IOException(const QString &message) : m_message(message) {}
    IOException(const IOException &other) = default;
    virtual ~IOException() = default;

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace Embroidery
