#pragma once

#include "tests/support/programwaitms.h"

#include <QString>
#include <QStringList>

#include <optional>

// An executable script that records the arguments it was started with, for
// code that starts programs detached. Put its folder on PATH when the code
// under test looks the program up by name.
class RecordingProgram
{
public:
    // Creates `name` in `folder` (the name may hold any character but "/").
    RecordingProgram(const QString &folder, const QString &name);

    QString path() const { return m_path; }
    // The arguments of its start, once it has run; nothing when it has not
    // run within the time.
    std::optional<QStringList> waitForArguments(int timeoutMs = ProgramWaitMs) const;

private:
    QString m_path;
    QString m_record;
};
