#pragma once

#include <QString>

namespace Platform {

// A small block of memory that the processes of one user share under a
// name: a file in a folder private to the user, mapped by every process that
// attaches, with an advisory lock. The system releases the lock of a process
// that ends, however it ends, so a crash never leaves the block locked; the
// contents stay for the next process to judge.
class SharedBlock
{
public:
    enum Error {
        NoError,
        AlreadyExists, // create() found the block
        NotFound, // attach() found none
        ForeignOwner, // the file is not this user's; its contents are not to be trusted
        LockError,
        UnknownError,
    };

    // `path`: the block's file, in a folder that only this user can write.
    explicit SharedBlock(const QString &path);
    ~SharedBlock();

    SharedBlock(const SharedBlock &) = delete;
    SharedBlock &operator=(const SharedBlock &) = delete;

    // Makes a new zero-filled block; fails with AlreadyExists when there is one.
    bool create(int size);
    // Maps the existing block, grown to `size` bytes when a creator has not
    // sized it yet.
    bool attach(int size);
    bool isAttached() const { return m_data != nullptr; }
    void detach();
    // Removes the block's name; processes that are attached keep their map.
    bool remove();

    // Waits for the lock.
    bool lock();
    bool unlock();

    void *data() const { return m_data; }
    int size() const { return m_size; }
    QString path() const { return m_path; }
    Error error() const { return m_error; }
    QString errorName() const;
    QString errorString() const { return m_errorString; }

private:
    bool mapOpened(int fd, int size);
    void fail(Error error, const QString &text);

    QString m_path;
    int m_fd = -1;
    void *m_data = nullptr;
    int m_size = 0;
    Error m_error = NoError;
    QString m_errorString;
};

} // namespace Platform
