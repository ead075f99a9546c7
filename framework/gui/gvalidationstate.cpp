/*
 * Implements a validation message as a handle to a reference-counted record. Copying and assigning
 * only move the count, and the handle that brings it to zero frees the record and schedules its
 * buttons for deletion. The factory functions build a record and, except for errors, attach ignore
 * buttons to it; the list functions reduce several messages to one yes or no. Whether a message is
 * ignored is worked out on first demand and then stored in the record.
 */
#include "framework/gui/gvalidationstate.h"

#include "framework/gui/gvalidatebuttonignorefile.h"
#include "framework/gui/gvalidatebuttonignoreglobal.h"
#include "framework/gui/validationignorelist.h"

#include <QAtomicInt>
#include <QVariant>

namespace {
enum IgnoredCache { Unknown = 0, Ignored = 1, NotIgnored = 2 };
const char ignoredWarningsProperty[] = "ignoredWarnings";
}

// The count starts at one for the handle that creates the record. Only the count is atomic; the
// other fields have no protection of their own against use from several threads.
struct GValidationState::Data
{
    QAtomicInt references{1};
    int level;
    QString text;
    QString key;
    QList<QObject *> buttons;
    QObject *owner;
    int ignored = Unknown;
};

GValidationState::GValidationState(int level, const QString &key, QObject *owner, const QString &text)
    : d(new Data)
{
    d->level = level;
    d->text = text;
    d->key = key;
    d->owner = owner;
}

GValidationState::GValidationState(const GValidationState &other)
    : d(other.d)
{
    d->references.ref();
}

GValidationState &GValidationState::operator=(const GValidationState &other)
{
    // Handles that already share a record, self-assignment included, have nothing to change.
    if (other.d != d) {
        other.d->references.ref();
        release();
        d = other.d;
    }
    return *this;
}

GValidationState::~GValidationState()
{
    release();
}

void GValidationState::release()
{
    // deref() returns false only when the count reaches zero, so every handle but the last leaves
    // here.
    if (d->references.deref())
        return;
    // A popup may still be handling a click on one of them.
    for (QObject *button : std::as_const(d->buttons))
        button->deleteLater();
    delete d;
}

int GValidationState::level() const
{
    return d->level;
}

QString GValidationState::text() const
{
    return d->text;
}

QString GValidationState::key() const
{
    return d->key;
}

QObject *GValidationState::owner() const
{
    return d->owner;
}

QList<QObject *> GValidationState::buttons() const
{
    return d->buttons;
}

bool GValidationState::hasButtons() const
{
    return !d->buttons.isEmpty();
}

GValidationState GValidationState::addButton(QObject *button)
{
    d->buttons.append(button);
    return *this;
}

GValidationState GValidationState::addIgnoreGlobalButton()
{
    return addButton(new GValidateButtonIgnoreGlobal(d->key));
}

GValidationState GValidationState::addIgnoreFileButton(QObject *owner)
{
    if (!owner)
        return *this;
    return addButton(new GValidateButtonIgnoreFile(owner, d->key));
}

bool GValidationState::isIgnored() const
{
    // Decided before the stored answer is looked at, so an error never takes part in the caching.
    if (d->level == Error)
        return false;
    if (d->ignored != Unknown)
        return d->ignored == Ignored;
    // The owner is held as a plain pointer and read here, so it must still exist when the answer
    // is first worked out; later calls return above.
    if (d->owner && d->owner->property(ignoredWarningsProperty).toStringList().contains(d->key)) {
        d->ignored = Ignored;
        return true;
    }
    ValidationIgnoreList *list = ValidationIgnoreList::installed();
    if (list && list->isIgnored(d->key)) {
        d->ignored = Ignored;
        return true;
    }
    // A negative answer is stored as well, also when it came about because no ignore list was
    // installed.
    d->ignored = NotIgnored;
    return false;
}

GValidationState GValidationState::errorState(const QString &text)
{
    return GValidationState(Error, QString(), nullptr, text);
}

QList<GValidationState> GValidationState::errorList(const QString &text)
{
    return {errorState(text)};
}

GValidationState GValidationState::ignorableState(int level, const QString &key, QObject *owner, const QString &text)
{
    GValidationState state(level, key, owner, text);
    // The returned handles can be dropped, because they share the record of state, which now holds
    // the button.
    state.addIgnoreGlobalButton();
    state.addIgnoreFileButton(owner);
    return state;
}

GValidationState GValidationState::infoState(const QString &key, QObject *owner, const QString &text)
{
    return ignorableState(Information, key, owner, text);
}

QList<GValidationState> GValidationState::infoList(const QString &key, const QString &text)
{
    // Without an owner the message gets only the global ignore button.
    return {infoState(key, nullptr, text)};
}

GValidationState GValidationState::warningState(const QString &key, QObject *owner, const QString &text)
{
    return ignorableState(Warning, key, owner, text);
}

QList<GValidationState> GValidationState::warningList(const QString &key, const QString &text)
{
    return {warningState(key, nullptr, text)};
}

bool GValidationState::isValid(const QList<GValidationState> &states)
{
    for (const GValidationState &state : states) {
        if (state.level() == Error)
            return false;
    }
    return true;
}

bool GValidationState::hasUnignoredWarnings(const QList<GValidationState> &states)
{
    for (const GValidationState &state : states) {
        // An error that carries a button counts here too, since isIgnored is false for errors.
        if (state.hasButtons() && !state.isIgnored())
            return true;
    }
    return false;
}

bool GValidationState::hasUnignoredMessages(const QList<GValidationState> &states)
{
    for (const GValidationState &state : states) {
        // Unlike hasUnignoredWarnings, this goes by level, so a message without buttons counts and
        // an error does not.
        if ((state.level() == Information || state.level() == Warning) && !state.isIgnored())
            return true;
    }
    return false;
}

bool GValidationState::noneIgnored(const QList<GValidationState> &states)
{
    for (const GValidationState &state : states) {
        if (state.isIgnored())
            return false;
    }
    return !states.isEmpty();
}
