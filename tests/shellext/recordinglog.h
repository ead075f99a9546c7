// Collects the extension's log lines for one test.
#pragma once

#include "shellext/debuglog.h"

#include <QStringList>

class RecordingLog
{
public:
    RecordingLog()
    {
        ShellExt::setDebugLogSink([this](std::string_view line) {
            lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
        });
    }
    ~RecordingLog() { ShellExt::setDebugLogSink({}); }

    QStringList lines;
};
