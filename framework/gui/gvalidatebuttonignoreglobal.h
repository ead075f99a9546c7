#pragma once

#include "framework/gui/gvalidatebutton.h"

// "Ignore always": the key joins the process-wide ignore list for good.
class GValidateButtonIgnoreGlobal : public GValidateButton
{
    Q_OBJECT

public:
    explicit GValidateButtonIgnoreGlobal(const QString &key);

    QString key() const { return m_key; }

public Q_SLOTS:
    void exec() override;

private:
    QString m_key;
};
