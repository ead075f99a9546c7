#pragma once

#include "framework/properties/gfilename.h"

#include <QObject>

// An object with a GFileName property, counting the writes that reach it.
class FileNameHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(GFileName path READ path WRITE setPath NOTIFY pathChanged)

public:
    GFileName path() const { return m_path; }
    void setPath(const GFileName &path)
    {
        ++writes;
        if (path == m_path)
            return;
        m_path = path;
        emit pathChanged(path);
    }

    int writes = 0;

signals:
    void pathChanged(const GFileName &path);

private:
    GFileName m_path;
};
