/*
 * Matches the installer file name kept in the settings against the running application's name and
 * version to find the channel.
 */
#include "framework/updater/downloadchannel.h"

#include "framework/updater/downloadchannelwin.h"

#include <QCoreApplication>

DownloadChannel::~DownloadChannel() = default;

QString DownloadChannel::detect()
{
    const DownloadChannelWin channel;
    return matchDownloadChannel(channel.installerNames(), QCoreApplication::applicationName(),
                                QCoreApplication::applicationVersion());
}
