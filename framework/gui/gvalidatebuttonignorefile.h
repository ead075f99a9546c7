#pragma once

#include "framework/gui/gvalidatebutton.h"

// "Ignore in file": the key joins the owner's "ignoredWarnings" property, the
// list of the document the owner stands for. The owner is not guarded: it
// must outlive the messages that name it.
class GValidateButtonIgnoreFile : public GValidateButton
{
    Q_OBJECT

public:
    GValidateButtonIgnoreFile(QObject *owner, const QString &key);

    QString key() const { return m_key; }

public Q_SLOTS:
    void exec() override;

private:
    QObject *m_owner;
    QString m_key;
};
