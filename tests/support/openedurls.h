#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Receives what code hands to the desktop's default handler for local files
// (QDesktopServices::openUrl) while it lives, instead of the desktop.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    // Local paths, in the order they were opened.
    QStringList paths;

public Q_SLOTS:
    void open(const QUrl &url);
};
