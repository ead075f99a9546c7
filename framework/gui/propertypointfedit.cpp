/*
 * Edits the x and y of one or more point properties in two number fields. updateWidget() compares
 * each coordinate over the edited points and either fills its field or leaves it empty, enabled in
 * both cases. A typed number arrives through xChanged() or yChanged() at applyComponent(), which
 * writes it into the points that differ there. m_settingValue keeps the two directions apart: it
 * is set while the code itself fills a field, so that a refresh is not taken for an edit.
 */
#include "framework/gui/propertypointfedit.h"

#include "framework/gui/eventeater.h"
#include "framework/gui/widgethelpers.h"
#include "framework/properties/gundomacro.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertypointf.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>

namespace {

double pointComponent(const QPointF &point, int coordinate)
{
    return coordinate == 0 ? point.x() : point.y();
}

void setPointComponent(QPointF &point, int coordinate, double value)
{
    if (coordinate == 0)
        point.setX(value);
    else
        point.setY(value);
}

// The cast is not checked at run time, so the edit must be given point properties alone.
PropertyPointF *pointOf(Property *property)
{
    return static_cast<PropertyPointF *>(property);
}

} // namespace

PropertyPointFEdit::PropertyPointFEdit(QWidget *parent, PropertyDescriptionPointF *description, GProject *project)
    : PropertyEdit(description, project)
{
    m_xSpinBox = createSpinBox(description->minimum().x(), description->maximum().x(), description->decimals(),
                               &PropertyPointFEdit::xChanged);
    m_ySpinBox = createSpinBox(description->minimum().y(), description->maximum().y(), description->decimals(),
                               &PropertyPointFEdit::yChanged);
    auto *xLabel = new QLabel(tr("x:"));
    auto *yLabel = new QLabel(tr("y:"));
    QWidget *xRow = wrapInHBox(parent, xLabel, m_xSpinBox, nullptr, 0, 0);
    QWidget *yRow = wrapInHBox(parent, yLabel, m_ySpinBox, nullptr, 0, 0);
    m_container = wrapInHBox(parent, xRow, yRow, nullptr, 10, 0);

    m_xSpinBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_ySpinBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    updateToolTip();
    clearWidget();
}

PropertyPointFEdit::~PropertyPointFEdit()
{
    delete m_container.data();
}

QDoubleSpinBox *PropertyPointFEdit::createSpinBox(double minimum, double maximum, int decimals,
                                                  void (PropertyPointFEdit::*slot)(double))
{
    auto *box = new QDoubleSpinBox();
    // The wheel scrolls the panel around the field instead of the value.
    eatShortcutOverrides(box);
    eatWheelEvents(box);
    connect(box, &QDoubleSpinBox::valueChanged, this, slot);
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    if (decimals > 3)
        box->setSingleStep(0.1);
    return box;
}

QWidget *PropertyPointFEdit::widget() const
{
    return m_container.data();
}

void PropertyPointFEdit::clearWidget()
{
    for (QDoubleSpinBox *box : {m_xSpinBox, m_ySpinBox}) {
        box->clear();
        box->setEnabled(false);
    }
}

// Needs a non-empty list, which updateWidget() checks first. For the points (1, 5) and (1, 7) it
// is true for x and false for y. The loop includes the first point itself, so even a single point
// with a NaN coordinate counts as not uniform and its field stays empty.
bool PropertyPointFEdit::isComponentUniform(int coordinate) const
{
    const QList<Property *> &edited = properties();
    const double first = pointComponent(pointOf(edited.first())->value(), coordinate);
    for (Property *property : edited) {
        // A NaN equals nothing, not even itself.
        if (!(pointComponent(pointOf(property)->value(), coordinate) == first))
            return false;
    }
    return true;
}

void PropertyPointFEdit::showComponentValue(int coordinate)
{
    QDoubleSpinBox *box = spinBox(coordinate);
    const double value = pointComponent(pointOf(properties().first())->value(), coordinate);
    // A field emptied earlier still holds its last value: the text tells.
    if (box->value() != value || box->text().isEmpty()) {
        // setValue() reports a changed number at once through valueChanged. A stored 1.234 in a
        // field with two decimals becomes 1.23, and without the flag that rounded number would be
        // written back to the points.
        m_settingValue = true;
        box->setValue(value);
        m_settingValue = false;
    }
    box->setEnabled(true);
}

void PropertyPointFEdit::showComponentMultiple(int coordinate)
{
    QDoubleSpinBox *box = spinBox(coordinate);
    // Emptying the text leaves the box's number as it was, so no valueChanged follows and no flag
    // is needed.
    box->clear();
    box->setEnabled(true);
}

void PropertyPointFEdit::updateWidget()
{
    if (!properties().isEmpty()) {
        for (int coordinate : {0, 1}) {
            if (isComponentUniform(coordinate))
                showComponentValue(coordinate);
            else
                showComponentMultiple(coordinate);
        }
    }
    // Clears the widget of an empty list and ends the pending refresh; the
    // point fields are shown above already.
    PropertyEdit::updateWidget();
}

void PropertyPointFEdit::xChanged(double x)
{
    if (!m_settingValue)
        applyComponent(x, 0);
}

void PropertyPointFEdit::yChanged(double y)
{
    if (!m_settingValue)
        applyComponent(y, 1);
}

void PropertyPointFEdit::applyComponent(double value, int coordinate)
{
    QString undoText = QCoreApplication::translate("PropertyEdit", "'%1' change")
                           .arg(description() ? description()->label() : QString());
    QList<PropertyPointF *> changed;
    for (Property *property : properties()) {
        PropertyPointF *point = pointOf(property);
        // With the points (1, 5) and (1, 7), a new y of 7 collects the first point alone and the
        // undo text gets no count; a y of 6 collects both and adds " (2x)". The negated comparison
        // makes a NaN coordinate count as different.
        if (!(pointComponent(point->value(), coordinate) == value))
            changed.append(point);
    }
    // Enter re-reports the shown value: no step that undoes nothing.
    if (changed.isEmpty())
        return;
    if (changed.size() > 1)
        undoText += QStringLiteral(" (%1x)").arg(changed.size());

    GUndoMacro macro(bulkUndoStack(changed.first()), undoText, true);
    for (PropertyPointF *point : std::as_const(changed)) {
        // Starts from the point's own value, so the other coordinate keeps what each point had.
        QPointF newPoint = point->value();
        setPointComponent(newPoint, coordinate, value);
        point->setValue(newPoint, undoText);
    }
}
