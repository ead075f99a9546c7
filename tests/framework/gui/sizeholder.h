#pragma once

#include <QObject>
#include <QSize>

// An object with a QSize property, counting the writes that reach it.
class SizeHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY sizeChanged)

public:
    QSize size() const { return m_size; }
    void setSize(const QSize &size)
    {
        ++writes;
        if (size == m_size)
            return;
        m_size = size;
        emit sizeChanged(size);
    }

    int writes = 0;

signals:
    void sizeChanged(const QSize &size);

private:
    QSize m_size;
};
