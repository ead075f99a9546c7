/*
 * Checks each new state, shows the messages in the icon and writes the state to the bound property
 * if the checks found no error. User clicks and setValue both arrive in updateProperty through
 * stateChanged. reValidate takes the same path without a state change, so a state held back
 * earlier can be written once its checks pass.
 */
#include "framework/gui/gcheckbox.h"

#include "framework/gui/gpopupicon.h"
#include "framework/gui/validationignorenotifier.h"

#include <QWheelEvent>

GCheckBox::GCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    // Qt 6.4 has no checkStateChanged; stateChanged carries the same int.
    connect(this, &QCheckBox::stateChanged, this, &GCheckBox::updateProperty);
    m_icon = new GPopupIcon(parentWidget());
    connect(m_icon, &GPopupIcon::revalidate, this, &GCheckBox::reValidate);
    connect(ValidationIgnoreNotifier::instance(), &ValidationIgnoreNotifier::ignoredWarningsChanged, this,
            &GCheckBox::reValidate);
}

GCheckBox::~GCheckBox()
{
    // The pointer is null if the parent has already deleted the icon, and deleting null does
    // nothing.
    delete m_icon.data();
}

void GCheckBox::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<bool>(object, propertyName, this, "setValue(bool)", writeOnly);
}

void GCheckBox::bindStringProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<QString>(object, propertyName, this, "setValue(QString)", writeOnly);
}

void GCheckBox::setError(const QList<GValidationState> &list)
{
    m_errorStates = list;
    refreshIcon();
}

void GCheckBox::reValidate()
{
    updateProperty(checkState());
}

void GCheckBox::setValue(bool value)
{
    setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

void GCheckBox::setValue(const QString &value)
{
    // Only the exact text "true" checks the box; "TRUE" or "1" unchecks it.
    setCheckState(value == QLatin1String("true") ? Qt::Checked : Qt::Unchecked);
}

void GCheckBox::updateProperty(int state)
{
    m_validatorStates = validate(this, state);
    refreshIcon();
    if (!GValidationState::isValid(m_validatorStates))
        return;
    // Partially checked is written as true, and a disabled box writes nothing.
    if (m_object && isEnabled())
        m_object->setProperty(m_propertyName, QVariant(state != Qt::Unchecked));
}

void GCheckBox::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent widget, and the state stays as it is.
    event->ignore();
}

void GCheckBox::moveEvent(QMoveEvent *event)
{
    QCheckBox::moveEvent(event);
    placeIcon();
}

void GCheckBox::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    placeIcon();
}

void GCheckBox::refreshIcon()
{
    if (!m_icon)
        return;
    m_icon->setValidationStates(m_validatorStates + m_errorStates);
    placeIcon();
}

void GCheckBox::placeIcon()
{
    if (!m_icon)
        return;
    // As a sibling, the icon is placed in the parent's coordinates and must be moved whenever the
    // box moves. A box at x = 10 with width 100 puts it at 115.
    m_icon->move(x() + width() + 5, y() + height() / 2 - m_icon->height() / 2);
}
