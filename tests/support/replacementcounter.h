#pragma once

#include <QByteArray>
#include <QString>

// Counts the replacements of one file from outside the process's own code,
// as inotify reports them for the file's folder: Qt writes each replacement
// of a settings file into a new file "<name>.XXXXXX" beside it and renames
// that over it. The new files are counted, not the renames: inotify merges
// events that are alike and not yet read, and every rename is alike.
class ReplacementCounter
{
public:
    // The folder is watched from now on; a folder that cannot be watched
    // ends the process, as the count would mean nothing.
    explicit ReplacementCounter(const QString &file);
    ~ReplacementCounter();
    ReplacementCounter(const ReplacementCounter &) = delete;
    ReplacementCounter &operator=(const ReplacementCounter &) = delete;

    // The replacements since the last call.
    int take();

private:
    bool isWriteOfTheFile(const char *created) const;

    const QByteArray m_name;
    const int m_fd;
};
