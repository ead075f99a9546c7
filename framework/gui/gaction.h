#pragma once

#include <QAction>
#include <QIcon>
#include <QString>

#include <functional>

// The framework's action. Every triggered GAction is first reported to one
// process-wide hook (the usage recording counts clicks on named actions), and
// Qt's guessing of menu roles from the text is off: a role is only what the
// creator sets.
class GAction : public QAction
{
    Q_OBJECT

public:
    using TriggerHook = std::function<void(GAction *)>;

    // A member (as written by Qt's SLOT macro) is connected to triggered() with
    // the parent as receiver.
    GAction(const QIcon &icon, const QString &text, QObject *parent, const char *member = nullptr);
    GAction(const QString &text, QObject *parent, const char *member = nullptr);
    explicit GAction(QObject *parent);
    ~GAction() override;

    // Replaces the hook; an empty function removes it. GUI thread only.
    static void setTriggerHook(TriggerHook hook);
    // A new separator action without parent.
    static GAction *createSeparator();

private:
    void initialize(const char *member);
};
