#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One validation message about a user's input: level (1 information,
// 2 warning, 3 error), the text shown, the key under which it is ignored and
// the buttons offered beside it. Copies share one record that never
// detaches: a button added through one copy is seen by all, and so is the
// ignore answer once it was worked out.
class GValidationState
{
public:
    enum Level { Information = 1, Warning = 2, Error = 3 };

    GValidationState(int level, const QString &key, QObject *owner, const QString &text);
    GValidationState(const GValidationState &other);
    GValidationState &operator=(const GValidationState &other);
    // The last copy schedules its buttons for deletion (deleteLater).
    virtual ~GValidationState();

    int level() const;
    virtual QString text() const;
    QString key() const;
    QObject *owner() const;
    QList<QObject *> buttons() const;
    bool hasButtons() const;

    // The button becomes the record's; returns a handle to the same record.
    GValidationState addButton(QObject *button);
    GValidationState addIgnoreGlobalButton();
    // Adds nothing when owner is null.
    GValidationState addIgnoreFileButton(QObject *owner);

    // Errors never are. Otherwise ignored when the owner's "ignoredWarnings"
    // property or the process-wide ignore list holds the key; the answer is
    // kept for the life of the record, so ignoring later changes only fresh
    // states.
    bool isIgnored() const;

    // The usual one-message forms.
    static GValidationState errorState(const QString &text);
    static QList<GValidationState> errorList(const QString &text);
    static GValidationState infoState(const QString &key, QObject *owner, const QString &text);
    static QList<GValidationState> infoList(const QString &key, const QString &text);
    static GValidationState warningState(const QString &key, QObject *owner, const QString &text);
    static QList<GValidationState> warningList(const QString &key, const QString &text);

    // A list is valid when it holds no error.
    static bool isValid(const QList<GValidationState> &states);
    // A message with buttons that is not ignored.
    static bool hasUnignoredWarnings(const QList<GValidationState> &states);
    // An information or warning that is not ignored.
    static bool hasUnignoredMessages(const QList<GValidationState> &states);
    // False for an empty list and as soon as one message is ignored.
    static bool noneIgnored(const QList<GValidationState> &states);

private:
    struct Data;
    void release();
    // A message of the level with both ignore buttons: for the key
    // everywhere, and for the key in the owner.
    static GValidationState ignorableState(int level, const QString &key, QObject *owner, const QString &text);

    Data *d;
};
