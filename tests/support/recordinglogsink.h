#pragma once

#include "platform/debugoutput.h"

#include <QMutex>
#include <QStringList>

// Collects every log record while it lives (installed as the debug output).
class RecordingLogSink : public Platform::DebugOutputSink
{
public:
    RecordingLogSink();
    ~RecordingLogSink() override;

    void write(const QString &record) override;

    QStringList records() const;
    // Records whose text part (after the third " | ") contains the given text.
    QStringList recordsContaining(const QString &text) const;
    bool contains(const QString &text) const { return !recordsContaining(text).isEmpty(); }
    // Text parts of the records of one category and level ("WARN", "DEBG", ...),
    // without the line break and trailing blanks.
    QStringList messages(const QString &category, const QString &level = QStringLiteral("WARN")) const;
    void clear();

private:
    mutable QMutex m_mutex;
    QStringList m_records;
};
