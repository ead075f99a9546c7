/*
 * Edits a point through two spin boxes. A change in either box runs coordinateChanged, which reads
 * both boxes again and emits the whole point, so no separate copy of the point has to be kept in
 * step.
 */
#include "framework/gui/gpointeditwidget.h"

#include "framework/gui/gdoublespinbox.h"

#include <QHBoxLayout>
#include <QLabel>

GPointEditWidget::GPointEditWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *xLabel = new QLabel(tr("x:"), this);
    xLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_xSpinBox = new GDoubleSpinBox(this);
    auto *yLabel = new QLabel(tr("y:"), this);
    yLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_ySpinBox = new GDoubleSpinBox(this);
    layout->addWidget(xLabel);
    layout->addWidget(m_xSpinBox);
    layout->addWidget(yLabel);
    layout->addWidget(m_ySpinBox);

    connect(m_xSpinBox, &QDoubleSpinBox::valueChanged, this, &GPointEditWidget::coordinateChanged);
    connect(m_ySpinBox, &QDoubleSpinBox::valueChanged, this, &GPointEditWidget::coordinateChanged);
}

GPointEditWidget::~GPointEditWidget() = default;

QPointF GPointEditWidget::pointF() const
{
    return QPointF(m_xSpinBox->value(), m_ySpinBox->value());
}

void GPointEditWidget::setPointF(const QPointF &p)
{
    // The boxes are set one after the other, so a change of both coordinates reports twice: going
    // from (1, 2) to (3, 4) emits (3, 2) and then (3, 4).
    m_xSpinBox->setValueAndFit(p.x());
    m_ySpinBox->setValueAndFit(p.y());
}

void GPointEditWidget::coordinateChanged()
{
    emit pointChanged(pointF());
}
