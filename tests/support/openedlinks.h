#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Receives the addresses of the given schemes that code hands to the desktop
// (QDesktopServices::openUrl) while it lives, instead of the desktop.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    explicit OpenedLinks(const QStringList &schemes = {QStringLiteral("https")});
    ~OpenedLinks() override;

    // In the order they were opened.
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};
