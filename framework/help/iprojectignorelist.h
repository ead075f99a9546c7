#pragma once

#include <QString>

// Help-item ids the user chose to ignore for the current document. Zones and
// boxes hold it without owning it; it may be absent.
class IProjectIgnoreList
{
public:
    virtual ~IProjectIgnoreList() = default;
    virtual bool isIgnored(const QString &id) = 0;
    virtual void ignore(const QString &id) = 0;
};
