#include "framework/gui/propertyedit.h"

#include "framework/core/error.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/property.h"
#include "framework/properties/propertydescription.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

PropertyEdit::PropertyEdit(PropertyDescription *description, GProject *project)
    : m_project(project)
    , m_description(description)
    , m_multipleValuesText(QCoreApplication::translate("PropertyEdit", "multiple values"))
{
}

PropertyEdit::~PropertyEdit() = default;

void PropertyEdit::setProperties(const QList<Property *> &properties)
{
    for (Property *property : std::as_const(m_properties))
        property->removeObserver(this);
    for (Property *property : properties)
        property->addObserver(this);
    m_properties = properties;
    updateWidget();
}

void PropertyEdit::updateWidget()
{
    if (m_properties.isEmpty())
        clearWidget();
    else if (hasUniformValue())
        showValue();
    else
        showMultipleValues();
    // Cleared only now, so that notifications caused by the widget call itself
    // schedule nothing.
    m_updatePending = false;
}

void PropertyEdit::updateToolTip()
{
    QWidget *target = widget();
    if (target && m_description && !m_description->toolTip().isEmpty())
        target->setToolTip(m_description->toolTip());
}

void PropertyEdit::observableChanged(Observable *)
{
    scheduleUpdate();
}

void PropertyEdit::observableDestroyed(Observable *observable)
{
    // A property that goes away while it is still edited must not be read
    // again: drop it and show what remains.
    const qsizetype removed = m_properties.removeIf(
        [observable](Property *property) { return static_cast<Observable *>(property) == observable; });
    if (removed > 0)
        scheduleUpdate();
}

QUndoStack *PropertyEdit::bulkUndoStack(Property *first) const
{
    GProject *project = m_project ? m_project : first->project();
    if (!project)
        throw Error(QStringLiteral("property editor: no project records the change"));
    return project->undoStack();
}

void PropertyEdit::scheduleUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    // Bound to the editor: a refresh scheduled before its destruction is dropped.
    QTimer::singleShot(0, this, [this] { updateWidget(); });
}
