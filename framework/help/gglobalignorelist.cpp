/*
 * Keeps two sets of muted keys: a lasting one read from and written to the settings at each use,
 * and one in memory that a single-shot timer empties. A key counts as ignored when either set
 * holds it. Changes end in ignoredWarningsChanged, which instance() also passes on to
 * ValidationIgnoreNotifier.
 */
#include "framework/help/gglobalignorelist.h"

#include "framework/core/gsettings.h"
#include "framework/gui/validationignorenotifier.h"

namespace {
const QString ignoredWarningsKey = QStringLiteral("ignoredWarnings");
}

GGlobalIgnoreList *GGlobalIgnoreList::instance()
{
    // The lambda runs on the first call only, so the list is installed and connected once.
    static GGlobalIgnoreList *list = [] {
        static GGlobalIgnoreList instance;
        ValidationIgnoreList::install(&instance);
        // The validating inputs below this layer listen there.
        QObject::connect(&instance, &GGlobalIgnoreList::ignoredWarningsChanged, ValidationIgnoreNotifier::instance(),
                         &ValidationIgnoreNotifier::ignoredWarningsChanged);
        return &instance;
    }();
    return list;
}

GGlobalIgnoreList::GGlobalIgnoreList()
{
    m_resetTimer.setSingleShot(true);
    m_resetTimer.setInterval(remindLaterMilliseconds);
    connect(&m_resetTimer, &QTimer::timeout, this, &GGlobalIgnoreList::onResetTimerTimeout);
}

GGlobalIgnoreList::~GGlobalIgnoreList()
{
    // Another list may have been installed since; only this one's own registration is cleared.
    if (ValidationIgnoreList::installed() == this)
        ValidationIgnoreList::install(nullptr);
}

bool GGlobalIgnoreList::isIgnored(const QString &key)
{
    return m_remindLaterKeys.contains(key) || ignoredWarnings().contains(key);
}

void GGlobalIgnoreList::ignore(const QString &key)
{
    QStringList keys = ignoredWarnings();
    if (keys.contains(key))
        return;
    keys.append(key);
    storeIgnoredWarnings(keys);
    emit ignoredWarningsChanged();
}

void GGlobalIgnoreList::remindLater(const QString &key)
{
    if (m_remindLaterKeys.contains(key))
        return;
    m_remindLaterKeys.append(key);
    // Restarts a running timer: keys postponed at hour 0 and hour 20 both come back at hour 44. A
    // repeated key has returned above and extends nothing.
    m_resetTimer.start();
    emit ignoredWarningsChanged();
}

void GGlobalIgnoreList::unignore(const QString &key)
{
    QStringList keys = ignoredWarnings();
    // A key can sit in both sets, so both are purged before the count decides whether anything
    // changed.
    const qsizetype removed = m_remindLaterKeys.removeAll(key) + keys.removeAll(key);
    if (removed == 0)
        return;
    storeIgnoredWarnings(keys);
    emit ignoredWarningsChanged();
}

void GGlobalIgnoreList::reset()
{
    m_remindLaterKeys.clear();
    GSettings settings;
    settings.remove(ignoredWarningsKey);
    emit ignoredWarningsChanged();
}

QStringList GGlobalIgnoreList::ignoredWarnings() const
{
    GSettings settings;
    return settings.value(ignoredWarningsKey).toStringList();
}

void GGlobalIgnoreList::onResetTimerTimeout()
{
    // unignore() and reset() leave the timer running, so it can fire with nothing left to forget.
    if (m_remindLaterKeys.isEmpty())
        return;
    m_remindLaterKeys.clear();
    emit ignoredWarningsChanged();
}

void GGlobalIgnoreList::storeIgnoredWarnings(const QStringList &keys)
{
    GSettings settings;
    settings.setValue(ignoredWarningsKey, keys);
}
