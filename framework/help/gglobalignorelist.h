#pragma once

#include "framework/gui/validationignorelist.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// Keys of notices and warnings the user does not want to see: ignored for
// good (settings "ignoredWarnings", survives a restart) or postponed with
// "Remind me later" (memory only, all forgotten together 24 hours after the
// last new postponement). Keys compare exactly and case-sensitively.
class GGlobalIgnoreList : public QObject, public ValidationIgnoreList
{
    Q_OBJECT

public:
    static constexpr int remindLaterMilliseconds = 86400000;

    // The one instance, created on first call; it then also serves the
    // validation messages of the GUI framework.
    static GGlobalIgnoreList *instance();

    GGlobalIgnoreList();
    ~GGlobalIgnoreList() override;

    bool isIgnored(const QString &key) override;
    void ignore(const QString &key) override;
    void remindLater(const QString &key);
    void unignore(const QString &key);
    void reset();
    QStringList ignoredWarnings() const;

    // For tests: the timer that forgets the postponed keys.
    QTimer &resetTimer() { return m_resetTimer; }

Q_SIGNALS:
    void ignoredWarningsChanged();

private Q_SLOTS:
    void onResetTimerTimeout();

private:
    void storeIgnoredWarnings(const QStringList &keys);

    QStringList m_remindLaterKeys;
    QTimer m_resetTimer;
};
