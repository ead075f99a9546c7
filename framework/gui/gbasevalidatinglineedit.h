#pragma once

#include "framework/gui/gvalidationstate.h"

#include <QColor>
#include <QLineEdit>

// A line edit that validates its text on every change: the messages of the
// text decide its validity, and an invalid text shows in the error colour.
// A non-empty initial text counts as neither valid nor invalid.
class GBaseValidatingLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString initialText READ initialText WRITE setInitialText)
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor)

public:
    enum Validity { Invalid = 0, Initial = 1, ValidWithWarnings = 2, Valid = 3 };

    explicit GBaseValidatingLineEdit(QWidget *parent);
    ~GBaseValidatingLineEdit() override;

    QString initialText() const { return m_initialText; }
    void setInitialText(const QString &text) { setInitialText(text, false); }
    // Shows the text grey until the next validation that colours it.
    void setInitialText(const QString &text, bool force);
    QColor errorColor() const { return m_errorColor; }
    // Takes effect at the next validation that changes the validity.
    void setErrorColor(const QColor &color) { m_errorColor = color; }

    Validity validity() const { return m_validity; }
    bool isValid() const { return m_validity == ValidWithWarnings || m_validity == Valid; }
    bool showsMessages() const { return m_validity == Invalid || m_validity == ValidWithWarnings; }
    QList<GValidationState> currentValidationStates() const { return m_states; }
    // The worst level of the current messages, 0 without any.
    int worstLevel() const;

    virtual QList<GValidationState> validationStates(const QString &text) = 0;

Q_SIGNALS:
    // Both when the validity changes; validState only for Valid.
    void validChanged(bool validState);
    void validChanged();
    void validReturnPressed();

public Q_SLOTS:
    void reValidate();

protected Q_SLOTS:
    virtual void slotReturnPressed();
    virtual void slotChanged(const QString &t);

protected:
    void setTextColor(const QColor &color);

private:
    QColor m_normalColor;
    QColor m_errorColor = Qt::red;
    Validity m_validity = Initial;
    QList<GValidationState> m_states;
    QString m_initialText;
    bool m_colorRefreshPending = true;
};
