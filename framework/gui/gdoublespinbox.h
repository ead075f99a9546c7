#pragma once

#include <QDoubleSpinBox>
#include <QRegularExpression>

// A double spin box that reads and writes numbers with a point whatever the
// user's locale, refuses more fraction digits than it shows, and leaves the
// wheel to the surrounding panel.
class GDoubleSpinBox : public QDoubleSpinBox
{
public:
    explicit GDoubleSpinBox(QWidget *parent);

    QSize textSizeHint(const QString &sample) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Sets the value and lets the minimum size follow the new text.
    void setValueAndFit(double value);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QRegularExpression m_pattern;
};
