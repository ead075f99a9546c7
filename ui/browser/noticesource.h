#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// One notice as the news area shows it. The message is plain text: notices
// come from the network and must not bring markup or links of their own.
struct Notice
{
    enum Type { Information = 0, Warning = 1 };

    int type = Information;
    QString id;
    QString message;
    // Opened only when it is an https address.
    QUrl link;
    QString linkText;
};

// Where the news area takes its notices from: the notices feed, the
// background-import notice. A source keeps its own list and says when it
// changed; ignoring and postponing are its business too, so that the feed's
// choices can be kept across starts.
class NoticeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~NoticeSource() override = default;

    // The notices to show now, without those ignored or postponed.
    virtual QList<Notice> notices() const = 0;
    // Asks for fresh notices; returns at once. Sources that are not fetched
    // do nothing.
    virtual void fetch() {}
    // Never show the notice again.
    virtual void ignore(const QString &id) = 0;
    // Hide the notice for a while.
    virtual void postpone(const QString &id) = 0;

signals:
    void noticesChanged();
};
