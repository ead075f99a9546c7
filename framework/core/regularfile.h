#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a file that comes from outside (a design, its colour side file, a
// crash dump) only when the name stands for a regular file: a FIFO would
// block the reader for ever and a device such as /dev/zero never ends. The
// check is made on the opened descriptor, so what is checked is what is read.
struct RegularFile
{
    // The size the system reported when the file was opened.
    qint64 size = 0;
    // At most `size` bytes, and at most the limit the caller gave.
    QByteArray bytes;

    // No limit: the whole file as large as it was when opened.
    static constexpr qint64 WholeFile = -1;

    // Opens without blocking, refuses anything but a regular file, then reads
    // at most min(size, maxBytes) bytes. Empty when the file cannot be opened
    // or read or is no regular file; `reason` then says why.
    // With `refuseLink`, a name that is itself a symbolic link is refused
    // instead of followed.
    static std::optional<RegularFile> read(const QString &path, qint64 maxBytes = WholeFile, QString *reason = nullptr,
                                           bool refuseLink = false);
    // The whole file, or nothing when it is larger than maxBytes: the size
    // is judged before a byte is read, so a huge (or sparse) file costs no
    // memory and no time. `tooLarge` tells that refusal apart from the
    // others, which may pass once the file is back or readable.
    static std::optional<RegularFile> readWhole(const QString &path, qint64 maxBytes, QString *reason = nullptr,
                                                bool *tooLarge = nullptr);

    // Why a file was not opened as a regular file (the error number of
    // Platform::openRegularFile and its kin), in the user's language: the
    // system's text, or "not a regular file" for 0.
    static QString openFailureText(int error);
};
