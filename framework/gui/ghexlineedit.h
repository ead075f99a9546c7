#pragma once

#include "framework/gui/gpluggablevalidatinglineedit.h"
#include "framework/gui/gpropertywidget.h"

#include <QRegularExpression>

// A validating line edit for a string of hexadecimal digits whose length lies
// within limits. Its value is the trimmed text in lower case; only a text
// without errors reaches the bound property and the signal.
class GHexLineEdit : public GPluggableValidatingLineEdit, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GHexLineEdit(QWidget *parent);
    ~GHexLineEdit() override;

    // None of these validates again by itself.
    void setMinimumLength(int length) { m_minimumLength = length; }
    void setMaximumLength(int length) { m_maximumLength = length; }
    // Stored only: an empty field is always acceptable.
    void setAllowEmpty(bool allow) { m_allowEmpty = allow; }

    QString value() const;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;
    QList<GValidationState> validationStates(const QString &text) override;

Q_SIGNALS:
    void stringValueChanged(const QString &value);

public Q_SLOTS:
    // Ignored while the widget reacts to its own text change, so that the
    // bound property's echo does not overwrite the text being typed.
    void setValue(const QString &value);

protected Q_SLOTS:
    void slotChanged(const QString &t) override;

private:
    QRegularExpression m_hexPattern{QStringLiteral("^[0-9a-fA-F]+$")};
    bool m_updating = false;
    int m_minimumLength = 1;
    int m_maximumLength = 100000;
    bool m_allowEmpty = false;
};
