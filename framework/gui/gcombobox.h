#pragma once

#include "framework/gui/gvalidationstate.h"

#include <QComboBox>
#include <QPalette>

class GPopupIcon;

// A combo box that validates what it shows, marks a text with messages in red
// with the validation icon beside it, can stand for several differing values
// at once (multi state), and announces a new value only when its own checks
// found no error.
class GComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit GComboBox(QWidget *parent);
    ~GComboBox() override;

    // True while no message at all is shown.
    bool isValid() const { return m_valid; }
    bool isMultiState() const { return m_multiState; }
    bool allowEmpty() const { return m_allowEmpty; }
    // Does not validate again.
    void setAllowEmpty(bool allow) { m_allowEmpty = allow; }
    void setValueChangeSuppressed(bool suppressed) { m_valueChangeSuppressed = suppressed; }

    // Messages from outside; they stay until replaced.
    void setValidationStates(const QList<GValidationState> &states);
    // A null text clears the outside messages, any other sets one error.
    void setError(const QString &text);
    void setOwnValidationStates(const QList<GValidationState> &states);
    GPopupIcon *icon() const { return m_icon; }

Q_SIGNALS:
    void valueChanged();

public Q_SLOTS:
    virtual void indexChanged(int index);
    void reValidate();
    void setMultiState(bool multi, const QString &placeholder);
    void setMultiState(bool multi);
    void textEdited(const QString &text);
    void validateAndNotify(const QString &text);
    virtual void doValidate(const QString &text);

protected:
    // The box's own checks of a text, without showing them.
    virtual QList<GValidationState> validate(const QString &text);
    // Announces the current value; kinds add their typed signal.
    virtual void announceValue();
    bool ownStatesValid() const { return GValidationState::isValid(m_ownStates); }
    bool valueChangeSuppressed() const { return m_valueChangeSuppressed; }

    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateDisplay();
    void placeIcon();

    bool m_valid = true;
    bool m_multiState = false;
    bool m_valueChangeSuppressed = false;
    bool m_allowEmpty = false;
    bool m_updatingMultiState = false;
    GPopupIcon *m_icon;
    QPalette m_normalPalette;
    QPalette m_errorPalette;
    QList<GValidationState> m_externalStates;
    QList<GValidationState> m_ownStates;
};
