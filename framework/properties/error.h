#pragma once

#include <QString>

#include <exception>

// The exception of the framework and of the model code. Thrown by value,
// caught by reference at the edge of a user operation. what() is the standard
// one and never carries the message: use text() or htmlText().
class Error : public std::exception
{
public:
    explicit Error(const QString &message, const QString &fileName = QString(), int line = -1);
    ~Error() override;

    // "file:line: message", "file: message" or the message alone, depending
    // on whether a file name (null test, not emptiness) and a line > 0 exist.
    virtual QString text() const;
    // The same as rich text, with a link to the file.
    virtual QString htmlText() const;

    QString message() const { return m_message; }
    QString fileName() const { return m_fileName; }
    int line() const { return m_line; }
    bool isWarning() const { return m_warning; }

protected:
    Error(const QString &message, bool warning);

private:
    QString m_message;
    QString m_fileName;
    int m_line = -1;
    bool m_warning = false;
};
