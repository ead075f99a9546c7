#pragma once

#include "framework/gui/gvalidationstate.h"

#include <QColor>
#include <QLineEdit>

// A line edit that validates its text on every change: the messages of the
// text decide its validity, and an invalid text shows in the error colour.
class GBaseValidatingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Validity { Invalid = 0, Initial = 1, ValidWithWarnings = 2, Valid = 3 };

    explicit GBaseValidatingLineEdit(QWidget *parent);

    Validity validity() const { return m_validity; }
    bool isValid() const { return m_validity == ValidWithWarnings || m_validity == Valid; }
    bool showsMessages() const { return m_validity == Invalid || m_validity == ValidWithWarnings; }
    QList<GValidationState> currentValidationStates() const { return m_states; }
    // The worst level of the current messages, 0 without any.
    int worstLevel() const;

    virtual QList<GValidationState> validationStates(const QString &text) = 0;

Q_SIGNALS:
    void validChanged(bool validState);
    void validChanged();

public Q_SLOTS:
    void reValidate();

protected Q_SLOTS:
    virtual void slotChanged(const QString &text);

private:
    void setTextColor(const QColor &color);

    QColor m_normalColor;
    QColor m_errorColor = Qt::red;
    Validity m_validity = Initial;
    QList<GValidationState> m_states;
    bool m_colorRefreshPending = true;
};
