/*
 * Shows validation messages as one icon with a popup. New messages pass through
 * setValidationStates, which filters them, picks the icon of the worst level and closes a popup
 * that shows the old list. Entering the icon opens the popup, leaving either of them starts
 * m_hideTimer, and entering either stops it again. When a message is acted on, the popup's
 * revalidate first filters the present list and then reaches the owner through the icon's own
 * signal.
 */
#include "framework/gui/gpopupicon.h"

#include "framework/gui/gpopupiconvalidationbox.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gvalidatingpopup.h"

#include <QEvent>

GPopupIcon::GPopupIcon(QWidget *parent)
    : GIconWidget(parent)
{
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &GPopupIcon::hideNow);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

GPopupIcon::~GPopupIcon() = default;

void GPopupIcon::setValidationStates(const QList<GValidationState> &states)
{
    // Collected in a separate list because refilterValidationList passes m_states itself as the
    // argument.
    QList<GValidationState> kept;
    for (const GValidationState &state : states) {
        if (!state.isIgnored())
            kept.append(state);
    }
    m_states = kept;
    const int level = worstLevel();
    const QString iconPath = levelIconPath(level);
    // Without messages the level is 0 and the path empty; the old picture stays, but the icon is
    // hidden below.
    if (!iconPath.isEmpty()) {
        const QIcon icon = createSvgIcon(iconPath);
        setIcon(icon);
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty())
            setFixedSize(sizes.first());
    }
    closePopup();
    setVisible(!m_states.isEmpty());
    raise();
}

void GPopupIcon::setError(const QString &text)
{
    setValidationStates(text.isEmpty() ? QList<GValidationState>() : GValidationState::errorList(text));
}

void GPopupIcon::setInfo(const QString &key, const QString &text)
{
    setValidationStates(GValidationState::infoList(key, text));
}

void GPopupIcon::setWarning(const QString &key, const QString &text)
{
    setValidationStates(GValidationState::warningList(key, text));
}

int GPopupIcon::worstLevel() const
{
    // Levels grow with severity, so messages of levels 1, 3 and 2 give 3.
    int worst = 0;
    for (const GValidationState &state : m_states)
        worst = std::max(worst, state.level());
    return worst;
}

void GPopupIcon::showPopup()
{
    if (m_popup)
        return;
    m_popup = new GValidatingPopup(this);
    connect(m_popup, &GFancyPopup::enterWidget, this, &GPopupIcon::disableTimeout);
    connect(m_popup, &GFancyPopup::leaveWidget, this, &GPopupIcon::hideWithTimeout);
    connect(m_popup, &GValidatingPopup::revalidate, this, &GPopupIcon::refilterValidationList);
    connect(m_popup, &GValidatingPopup::revalidate, this, &GPopupIcon::revalidate);
    m_popup->setValidationStates(m_states);
    m_popup->showBelow(mapToGlobal(QPoint(0, 0)), size());
}

void GPopupIcon::disableTimeout()
{
    m_hideTimer.stop();
}

void GPopupIcon::hideNow()
{
    closePopup();
}

bool GPopupIcon::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Tool tip events end here, so no tip appears over the popup.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void GPopupIcon::hideWithTimeout()
{
    // Unignored warnings leave 400 ms to reach the popup's buttons; otherwise the popup goes on
    // the next pass of the event loop.
    m_hideTimer.start(GValidationState::hasUnignoredWarnings(m_states) ? 400 : 0);
}

void GPopupIcon::refilterValidationList()
{
    setValidationStates(m_states);
}

void GPopupIcon::enterEvent(QEnterEvent *event)
{
    GIconWidget::enterEvent(event);
    if (isVisible() && !m_states.isEmpty())
        showPopup();
    // Coming back from the popup to the icon cancels the hiding that leaving the popup started.
    m_hideTimer.stop();
}

void GPopupIcon::leaveEvent(QEvent *event)
{
    GIconWidget::leaveEvent(event);
    hideWithTimeout();
}

void GPopupIcon::closePopup()
{
    if (!m_popup)
        return;
    // The popup may be the sender of the signal being delivered (its
    // revalidate reaches refilterValidationList before the icon's own
    // revalidate): it goes from the event loop, out of sight at once.
    GValidatingPopup *popup = m_popup;
    m_popup = nullptr;
    popup->hide();
    popup->deleteLater();
}
