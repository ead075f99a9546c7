#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QUrl;

// Receives the linkActivated signal of rich-text labels: a link text that is
// registered triggers its action, any other is opened as a web address by
// the desktop (only http, https, mailto and file links; others are logged
// and dropped, so a text cannot start an arbitrary URL handler). A link
// that no program on the computer opens is told to the user.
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

    // Opens the label's links through a dispatcher of its own instead of
    // QLabel's, which only logs a link that nothing opens.
    static GLinkDispatcher *takeLinksOf(QLabel *label);

    // Opens a link the user chose that is not a registered one: the way of
    // every link the program offers, in a label or elsewhere.
    static void openLink(const QUrl &url);

    // Hands the address to the desktop's program for it; when there is
    // none, a message box says so rather than nothing happening.
    static void openWithDesktop(const QUrl &url);

public Q_SLOTS:
    void linkActivated(const QString &link);

private:
    QHash<QString, QAction *> m_actions;
};
