#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QRgb>
#include <QSizeF>
#include <QString>

// What reading a design told the preview pipeline, for the library to store:
// produced only for requests by path, where the digest was not yet known.
struct DesignMetaData
{
    struct ThreadEntry
    {
        QRgb color = 0;
        QString description; // e.g. a colour name
        QString chart; // the chart name, or the brand when the chart is unnamed
    };

    QString path;
    QByteArray requestKey; // the "path:" key of the request
    QByteArray contentHash; // the digest of the bytes read
    QString name;
    QSizeF designSize; // millimetres
    int stitchCount = 0;
    QList<ThreadEntry> threads;
    bool readFailed = false; // the file was read but held no design
    quint64 statFileSize = 0; // bytes, when the file was read
    quint64 statModificationDate = 0; // seconds since 1970 UTC, when the file was read
};

Q_DECLARE_METATYPE(DesignMetaData)
