#pragma once

#include "framework/updater/downloadchannel.h"

// The installer file name stored in the settings ("installerPath"), which
// the installation records.
class DownloadChannelWin : public DownloadChannel
{
public:
    QStringList installerNames() const override;
};
