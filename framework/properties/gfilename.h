#pragma once

#include <QString>

// A file path held as one string; writers store it relative to the file
// they write.
class GFileName
{
public:
    GFileName() = default;
    GFileName(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    QString toString() const { return m_fileName; }
    bool isEmpty() const { return m_fileName.isEmpty(); }

    friend bool operator==(const GFileName &a, const GFileName &b) { return a.m_fileName == b.m_fileName; }
    friend bool operator!=(const GFileName &a, const GFileName &b) { return !(a == b); }

private:
    QString m_fileName;
};
