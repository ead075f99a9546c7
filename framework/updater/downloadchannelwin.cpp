/*
 * Yields the stored installer name, or an empty list rather than an empty name.
 */
#include "framework/updater/downloadchannelwin.h"

#include "framework/core/gsettings.h"

QStringList DownloadChannelWin::installerNames() const
{
    const QString name = GSettings().installerFileName();
    return name.isEmpty() ? QStringList() : QStringList{name};
}
