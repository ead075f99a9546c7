#pragma once

#include "framework/gui/giconwidget.h"
#include "framework/gui/gvalidatingpopup.h"
#include "framework/gui/gvalidationstate.h"

#include <QPointer>
#include <QTimer>

// The validation icon an input places beside itself: it shows the worst level
// of its messages, is hidden without any, and opens a popup listing them with
// their buttons while the mouse rests on it.
class GPopupIcon : public GIconWidget
{
    Q_OBJECT

public:
    explicit GPopupIcon(QWidget *parent);
    ~GPopupIcon() override;

    // Ignored messages are dropped; an open popup closes.
    void setValidationStates(const QList<GValidationState> &states);
    // An empty text clears the messages.
    void setError(const QString &text);
    void setInfo(const QString &key, const QString &text);
    void setWarning(const QString &key, const QString &text);

    QList<GValidationState> validationStates() const { return m_states; }
    int worstLevel() const;
    bool hasValidationStates() const { return !m_states.isEmpty(); }
    // The open popup, or null.
    GValidatingPopup *popup() const { return m_popup; }
    QTimer &hideTimer() { return m_hideTimer; }

    void showPopup();

Q_SIGNALS:
    // The user acted on a message (ignored it): the owner validates again.
    void revalidate();

public Q_SLOTS:
    void disableTimeout();
    void hideNow();
    bool event(QEvent *event) override;
    void hideWithTimeout();
    void refilterValidationList();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void closePopup();

    QPointer<GValidatingPopup> m_popup;
    QTimer m_hideTimer;
    QList<GValidationState> m_states;
};
