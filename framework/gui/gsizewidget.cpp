/*
 * Combines two integer boxes into one QSize and keeps a bound property in step with them. A change
 * in either box arrives in coordinateChanged, which checks the sides, runs the validators for the
 * whole size, writes the property and then emits sizeChanged. Values coming from outside enter
 * through setValue, which holds m_updating so that this path stays quiet, and then validates. In
 * squared mode the width is the source and the hidden height box is kept equal to it.
 */
#include "framework/gui/gsizewidget.h"

#include "framework/gui/gintcombobox.h"
#include "framework/gui/gpopupicon.h"
#include "framework/gui/validationignorenotifier.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// Stands for an empty side in the item data, in validateSide and in setAllowEmpty. It equals the
// sides of a default QSize, so setValue(QSize()) empties both boxes.
constexpr int EmptySide = -1;
}

GSizeWidget::GSizeWidget(QWidget *parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(3);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_widthBox = createBox();
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the whole widget goes to the width box.
    setFocusProxy(m_widthBox);
    m_layout->addWidget(m_widthBox, 100);
    m_layout->addStretch(0);

    m_timesLabel = new QLabel(QStringLiteral("<span>&times;</span>"), this);
    m_timesLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_layout->addWidget(m_timesLabel);

    m_heightBox = createBox();
    m_layout->addWidget(m_heightBox, 100);

    m_popupIcon = new GPopupIcon(this);
    m_layout->addWidget(m_popupIcon);
    connect(m_popupIcon, &GPopupIcon::revalidate, this, &GSizeWidget::reValidate);
    connect(ValidationIgnoreNotifier::instance(), &ValidationIgnoreNotifier::ignoredWarningsChanged, this,
            &GSizeWidget::reValidate);

    // Both boxes are filled before valueChanged is connected, so filling them does not reach
    // coordinateChanged. The doubling loop offers 32, 64, 128 and so on up to 16384.
    for (GIntComboBox *box : {m_widthBox, m_heightBox}) {
        box->addItem(QString(), EmptySide);
        for (int side = 32; side <= 16384; side *= 2)
            box->addItem(QString::number(side), side);
        box->addValidator(this, &GSizeWidget::validateSide);
        connect(box, qOverload<int>(&GIntComboBox::valueChanged), this, &GSizeWidget::coordinateChanged);
    }
}

GSizeWidget::~GSizeWidget() = default;

GIntComboBox *GSizeWidget::createBox()
{
    auto *box = new GIntComboBox(this);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMinimumWidth(65);
    return box;
}

QList<GValidationState> GSizeWidget::validateSide(QObject *, int value)
{
    // 64 passes and 0 fails, while -1 passes only when empty sides are allowed.
    if ((value != EmptySide && value > 0) || (value == EmptySide && m_allowEmpty))
        return {};
    return GValidationState::errorList(tr("Size must be a positive integer value"));
}

QSize GSizeWidget::value() const
{
    const int width = m_widthBox->value();
    return QSize(width, m_squared ? width : m_heightBox->value());
}

void GSizeWidget::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    // The setter is named by its signature as text, so the compiler does not notice if setValue is
    // renamed or its parameter changes.
    GPropertyWidget::bindProperty<QSize>(object, propertyName, this, "setValue(QSize)", writeOnly);
}

void GSizeWidget::setValue(const QSize &size)
{
    // Without the flag, going from 64 x 64 to 128 x 256 would announce and store the intermediate
    // 128 x 64.
    m_updating = true;
    if (m_widthBox->value() != size.width())
        m_widthBox->setValue(size.width());
    if (m_heightBox->value() != size.height())
        m_heightBox->setValue(size.height());
    m_updating = false;
    // The guarded changes skipped the validation in coordinateChanged, so it is made up for here
    // with both sides in place.
    validate();
}

void GSizeWidget::coordinateChanged()
{
    if (m_updating)
        return;
    // The hidden height box follows the width, so that leaving squared mode
    // and reading the value never see a stale height.
    if (m_squared && m_heightBox->value() != m_widthBox->value()) {
        // Setting the height box re-enters this method through valueChanged; the flag makes that
        // inner call return, so the size is announced once.
        m_updating = true;
        m_heightBox->setValue(m_widthBox->value());
        m_updating = false;
    }
    // Stays at (-1, -1) when a side is invalid. That size is emitted but not written, so the bound
    // object keeps its last value.
    QSize size;
    if (m_widthBox->isValid() && (m_heightBox->isValid() || m_squared)) {
        size = value();
        // The icon shows what the owner's validators say of the new size.
        m_popupIcon->setValidationStates(GPluggableValidator<QSize>::validate(this, size));
        // The property is written before the signal, so a receiver of sizeChanged already reads
        // the new size from the object. This happens even when the validators report errors for
        // the whole size.
        if (m_object)
            m_object->setProperty(m_propertyName, QVariant::fromValue(size));
    } else {
        m_popupIcon->setValidationStates({});
    }
    emit sizeChanged(size);
}

void GSizeWidget::validate()
{
    // The sides are checked again before the whole size, for instance after the ignored warnings
    // changed.
    m_widthBox->reValidate();
    m_heightBox->reValidate();
    m_popupIcon->setValidationStates(GPluggableValidator<QSize>::validate(this, value()));
}

void GSizeWidget::reValidate()
{
    validate();
}

void GSizeWidget::setError(const QList<GValidationState> &error)
{
    // States set from outside last only until the next change of a side or the next validation,
    // which replace them.
    m_popupIcon->setValidationStates(error);
}

void GSizeWidget::setError()
{
    m_popupIcon->setValidationStates({});
}

void GSizeWidget::setError(const QString &text)
{
    m_popupIcon->setValidationStates(GValidationState::errorList(text));
}

void GSizeWidget::setWidthError(const QList<GValidationState> &error)
{
    m_widthBox->setValidationStates(error);
}

void GSizeWidget::setWidthError()
{
    m_widthBox->setValidationStates({});
}

void GSizeWidget::setHeightError(const QList<GValidationState> &error)
{
    m_heightBox->setValidationStates(error);
}

void GSizeWidget::setHeightError()
{
    m_heightBox->setValidationStates({});
}

void GSizeWidget::setWidthEnabled(bool enabled)
{
    m_widthBox->setEnabled(enabled);
}

void GSizeWidget::setHeightEnabled(bool enabled)
{
    m_heightBox->setEnabled(enabled);
}

void GSizeWidget::setWidthVisible(bool visible)
{
    m_widthBox->setVisible(visible);
    // The sign between the boxes goes with either side, as it makes no sense next to a single
    // number.
    m_timesLabel->setVisible(visible);
}

void GSizeWidget::setHeightVisible(bool visible)
{
    m_heightBox->setVisible(visible);
    m_timesLabel->setVisible(visible);
}

void GSizeWidget::setAllowEmpty(bool allow)
{
    // The flag must be set before the boxes check themselves again, because validateSide reads it.
    m_allowEmpty = allow;
    m_widthBox->setAllowEmpty(allow, EmptySide);
    m_heightBox->setAllowEmpty(allow, EmptySide);
    validate();
}

void GSizeWidget::setHeight(int value)
{
    // Unlike setValue this is not guarded, so a change is written to the property and announced.
    // In squared mode coordinateChanged puts the height back to the width.
    m_heightBox->setValue(value);
}

void GSizeWidget::setWidth(int value)
{
    m_widthBox->setValue(value);
}

void GSizeWidget::setSquared(bool squared)
{
    // Must be set before the height box changes, since coordinateChanged and value() already
    // depend on it.
    m_squared = squared;
    m_timesLabel->setVisible(!squared);
    m_heightBox->setVisible(!squared);
    // The change of the height box announces the squared size.
    if (squared)
        m_heightBox->setValue(m_widthBox->value());
}
