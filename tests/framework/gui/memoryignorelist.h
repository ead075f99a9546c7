#pragma once

#include "framework/gui/validationignorelist.h"

#include <QStringList>

// An ignore list of this run only.
class MemoryIgnoreList : public ValidationIgnoreList
{
public:
    bool isIgnored(const QString &key) override { return keys.contains(key); }
    void ignore(const QString &key) override { keys.append(key); }
    QStringList keys;
};
