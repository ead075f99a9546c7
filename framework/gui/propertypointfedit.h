#pragma once

#include "framework/gui/propertyedit.h"
#include "framework/properties/propertydescription.h"

#include <QPointF>
#include <QPointer>

class PropertyPointF;
class QDoubleSpinBox;

// The description of a point property as its editor needs it: bounds per
// coordinate and the decimals shown.
class PropertyDescriptionPointF : public PropertyDescription
{
public:
    PropertyDescriptionPointF(const QString &name, const QString &label, const QString &toolTip,
                              const QPointF &minimum, const QPointF &maximum, int decimals)
        : PropertyDescription(name, label, toolTip)
        , m_minimum(minimum)
        , m_maximum(maximum)
        , m_decimals(decimals)
    {
    }

    void accept(PropertyDescriptionVisitor *) override {}

    QPointF minimum() const { return m_minimum; }
    QPointF maximum() const { return m_maximum; }
    int decimals() const { return m_decimals; }

private:
    QPointF m_minimum;
    QPointF m_maximum;
    int m_decimals;
};

// Edits point properties over a multi-selection coordinate by coordinate:
// each field shows the common value of its coordinate or stays empty when
// the points differ there, and an edit writes only that coordinate. Every
// edit is one undo step of its own, never merged with the next.
class PropertyPointFEdit : public PropertyEdit
{
    Q_OBJECT

public:
    PropertyPointFEdit(QWidget *parent, PropertyDescriptionPointF *description, GProject *project);
    ~PropertyPointFEdit() override;

    QWidget *widget() const override;
    bool hasUniformValue() const override { return false; }
    void clearWidget() override;
    void showMultipleValues() override {}
    void showValue() override {}
    void updateWidget() override;

    // Writes one coordinate (0 x, 1 y) into every edited point that differs.
    void applyComponent(double value, int coordinate);

private slots:
    void xChanged(double x);
    void yChanged(double y);

private:
    QDoubleSpinBox *createSpinBox(double minimum, double maximum, int decimals, void (PropertyPointFEdit::*slot)(double));
    QDoubleSpinBox *spinBox(int coordinate) const { return coordinate == 0 ? m_xSpinBox : m_ySpinBox; }
    bool isComponentUniform(int coordinate) const;
    void showComponentValue(int coordinate);
    void showComponentMultiple(int coordinate);

    QPointer<QWidget> m_container;
    QDoubleSpinBox *m_xSpinBox;
    QDoubleSpinBox *m_ySpinBox;
    bool m_settingValue = false;
};
