#pragma once

// Makes file permissions bind the current thread while it lives, also when
// the tests run as root: the capabilities that override them are taken out
// of the thread's effective set and put back on destruction. With it a
// folder made unreadable by chmod really cannot be listed.
class FileAccessRestriction
{
public:
    FileAccessRestriction();
    ~FileAccessRestriction();
    FileAccessRestriction(const FileAccessRestriction &) = delete;
    FileAccessRestriction &operator=(const FileAccessRestriction &) = delete;

    // False when the capabilities could not be read or changed; tests skip then.
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    bool m_changed = false;
    unsigned m_savedEffective[2] = {0, 0};
};
