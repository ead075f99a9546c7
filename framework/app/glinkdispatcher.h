#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;

// Receives the linkActivated signal of rich-text labels: a link text that is
// registered triggers its action, any other is opened as a web address by
// the desktop (only http, https, mailto and file links; others are logged
// and dropped, so a text cannot start an arbitrary URL handler).
class GLinkDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit GLinkDispatcher(QObject *parent);

    // Replaces an earlier action of the same link text; the action stays the
    // caller's.
    void registerLink(const QString &link, QAction *action);

    // Whether the desktop may be handed a link of that scheme.
    static bool isOpenableScheme(const QString &scheme);

public Q_SLOTS:
    void linkActivated(const QString &link);

private:
    QHash<QString, QAction *> m_actions;
};
