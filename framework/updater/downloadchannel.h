#pragma once

#include "framework/core/downloadchannelname.h"

#include <QString>
#include <QStringList>

// The distribution channel the running copy came through, as carried by the
// installer package's file name ("<name>-<version>-s07.msi" for s07).
class DownloadChannel
{
public:
    virtual ~DownloadChannel();
    // Candidate installer file names of the running copy.
    virtual QStringList installerNames() const = 0;

    // "s" and two digits, "ambiguous" or "unknown".
    static QString detect();
};
