#pragma once

#include <QPointF>
#include <QWidget>

class GDoubleSpinBox;

// A point with real coordinates as two spin boxes, "x:" and "y:"; every
// change of either coordinate is reported as the whole point.
class GPointEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GPointEditWidget(QWidget *parent);
    ~GPointEditWidget() override;

    QPointF pointF() const;

signals:
    void pointChanged(const QPointF &point);

public slots:
    // Each box changes, and reports, only when its coordinate differs.
    void setPointF(const QPointF &p);
    void coordinateChanged();

private:
    GDoubleSpinBox *m_xSpinBox;
    GDoubleSpinBox *m_ySpinBox;
};
