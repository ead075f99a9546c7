#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QtGui/qrgb.h>

// What reading a design tells the library, as a preview worker reports it.
struct DesignMetaData
{
    struct ThreadEntry
    {
        QRgb color = 0;
        QString description;
        // The chart name, or the brand when the thread names no chart.
        QString chart;
    };

    QString path;
    QByteArray requestKey;
    QString name;
    // Millimetres.
    QSizeF designSize;
    int stitchCount = 0;
    QList<ThreadEntry> threads;
    // The file was read but gave no pattern.
    bool readFailed = false;
    // The file's size and modification time (seconds since 1970 UTC) when read.
    quint64 statFileSize = 0;
    quint64 statModificationDate = 0;
};
