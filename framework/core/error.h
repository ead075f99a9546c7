#pragma once

#include <QString>

#include <exception>

// The framework's exception: a message and, when the failure concerns a place
// in a file, that file and line. Thrown by value, caught by reference at the
// edge of a user operation. what() is the standard one and never carries the
// message; use text() or htmlText().
class Error : public std::exception
{
public:
    // A null file name means the failure concerns no file; line values of 0
    // or less mean no line.
    Error(const QString &message, const QString &fileName, int line);
    ~Error() override;

    // "file:line: message", "file: message" or the message alone.
    virtual QString text() const;
    // Rich text with a link to the file; the file name and message are shown
    // escaped so that neither can add markup or change the link.
    virtual QString htmlText() const;

    const QString &message() const { return m_message; }
    const QString &fileName() const { return m_fileName; }
    int line() const { return m_line; }
    bool isWarning() const { return m_warning; }

protected:
    bool m_warning = false;

private:
    QString m_message;
    QString m_fileName;
    int m_line;
};
