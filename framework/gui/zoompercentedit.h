#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QSlider;

// The zoom controls' percentage editor: a slider that runs over a table of
// values (fine steps where they matter) beside a line edit that shows the
// value followed by " %". Reports only the user's changes.
class ZoomPercentEdit : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomPercentEdit(QWidget *parent = nullptr);

    // The value of each slider position, ascending; the first and last give
    // the range. Clamps and shows the value, without a signal.
    void setScale(const QList<int> &values);
    // Clamped into the scale; shown without a signal.
    void setValue(int value);
    int value() const { return m_value; }

    // Tables of 10,000 positions: two linear halves, minimum to middle to
    // maximum; or a fine first segment (`firstPercent` of the positions
    // rising by slope1 × firstPercent × factor / 100), a coarser second one
    // starting slope2 above it, and a last one climbing to the maximum.
    static QList<int> twoSegmentScale(int minimum, int middle, int maximum);
    static QList<int> breakpointScale(int minimum, int maximum, int slope1, int slope2, int firstPercent,
                                      int secondPercent, int factor);

signals:
    void valueChanged(int value);

private:
    void showValue();
    void moveSlider();
    int indexOf(int value) const;
    int clamp(int value) const;
    // The number the text holds ("250", "250 %", "250%"), when acceptable.
    bool readText(const QString &text, int *value) const;

    void sliderMoved(int index);
    void textEdited(const QString &text);

    QSlider *m_slider;
    QLineEdit *m_lineEdit;
    QList<int> m_scale;
    int m_value = 0;
    bool m_movingSlider = false;
};
