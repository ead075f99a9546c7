/*
 * Couples a slider and a line edit to one percentage, m_value, which is kept within the scale. The
 * slider holds only an index into m_scale, so indexOf() translates a value into a position and a
 * table lookup translates it back. The user's changes arrive in sliderMoved() and textEdited(),
 * which update the other control and emit valueChanged(). setValue() and setScale() refresh the
 * controls without that signal.
 */
#include "framework/gui/zoompercentedit.h"

#include "framework/gui/eventeater.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int ScaleSteps = 10000;

const QString Suffix = QStringLiteral(" %");

// Shows the value again when the line edit loses focus, dropping a text
// that was not taken.
class FocusOutWatcher : public QObject
{
public:
    FocusOutWatcher(QObject *parent, std::function<void()> onFocusOut)
        : QObject(parent)
        , m_onFocusOut(std::move(onFocusOut))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is only observed; it goes on to the line edit afterwards.
        if (event->type() == QEvent::FocusOut)
            m_onFocusOut();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onFocusOut;
};

} // namespace

ZoomPercentEdit::ZoomPercentEdit(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_lineEdit(new QLineEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_slider->setObjectName(QStringLiteral("ZoomPercentEdit.slider"));
    m_slider->setMinimumWidth(120);
    m_lineEdit->setObjectName(QStringLiteral("ZoomPercentEdit.lineedit"));
    m_lineEdit->setFixedWidth(50);
    layout->addWidget(m_slider);
    layout->addWidget(m_lineEdit);
    setFocusProxy(m_slider);
    // The wheel zooms the view, it must not move the slider.
    eatWheelEvents(m_slider);
    m_lineEdit->installEventFilter(new FocusOutWatcher(m_lineEdit, [this] { showValue(); }));

    connect(m_slider, &QSlider::valueChanged, this, &ZoomPercentEdit::sliderMoved);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &ZoomPercentEdit::textEdited);
    // Gives the editor a filled scale from the start, since clamp() and readText() read its first
    // and last entries.
    setScale(twoSegmentScale(1, 50, 100));
}

void ZoomPercentEdit::setScale(const QList<int> &values)
{
    // An empty table would leave clamp() without limits, so the old scale stays.
    if (values.isEmpty())
        return;
    m_scale = values;
    // A new range can force the slider to another position; unblocked, sliderMoved() would take
    // that for a move by the user.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, int(values.size()) - 1);
    m_slider->setSingleStep(int(values.size()) / 100);
    m_slider->setPageStep(int(values.size()) / 10);
    m_value = clamp(m_value);
    showValue();
    moveSlider();
}

void ZoomPercentEdit::setValue(int value)
{
    m_value = clamp(value);
    int typed = 0;
    // A text the user is typing that already means this value stays as typed.
    if (m_lineEdit->hasFocus() && readText(m_lineEdit->text(), &typed) && typed == m_value)
        return;
    showValue();
    moveSlider();
}

QList<int> ZoomPercentEdit::twoSegmentScale(int minimum, int middle, int maximum)
{
    QList<int> values(ScaleSteps);
    // Dividing by half - 1 makes each half reach its end value exactly. For 1, 50, 100 the entries
    // 0 and 4999 hold 1 and 50, the entries 5000 and 9999 hold 50 and 100; the middle thus appears
    // twice. The 64-bit product keeps large ranges from overflowing.
    const int half = ScaleSteps / 2;
    for (int i = 0; i < half; ++i) {
        values[i] = int(minimum + qint64(middle - minimum) * i / (half - 1));
        values[half + i] = int(middle + qint64(maximum - middle) * i / (half - 1));
    }
    return values;
}

QList<int> ZoomPercentEdit::breakpointScale(int minimum, int maximum, int slope1, int slope2, int firstPercent,
                                            int secondPercent, int factor)
{
    QList<int> values(ScaleSteps);
    // For minimum 10, maximum 5000, slopes 4 and 20, 25 and 50 percent and factor 100, the
    // segments get 2500, 5000 and 2500 positions. The first rises by 100 from 10 to 110, the
    // second by 1000 from 130 to 1130, and the last climbs to 5000.
    const int firstCount = ScaleSteps * firstPercent / 100;
    const int secondCount = ScaleSteps * secondPercent / 100;
    const int thirdCount = ScaleSteps - firstCount - secondCount;
    const qint64 firstRise = qint64(slope1) * firstPercent * factor / 100;
    const qint64 secondRise = qint64(slope2) * secondPercent * factor / 100;
    for (int i = 0; i < firstCount; ++i)
        values[i] = int(minimum + firstRise * i / std::max(firstCount - 1, 1));
    const int secondStart = (firstCount > 0 ? values[firstCount - 1] : minimum) + slope2;
    for (int i = 0; i < secondCount; ++i)
        values[firstCount + i] = int(secondStart + secondRise * i / std::max(secondCount - 1, 1));
    const int thirdFrom = firstCount + secondCount > 0 ? values[firstCount + secondCount - 1] : minimum;
    // Counting from i + 1 starts the segment one step past the previous value and makes its last
    // entry exactly the maximum.
    for (int i = 0; i < thirdCount; ++i)
        values[firstCount + secondCount + i] = int(thirdFrom + qint64(maximum - thirdFrom) * (i + 1) / thirdCount);
    return values;
}

void ZoomPercentEdit::showValue()
{
    m_lineEdit->setText(QString::number(m_value) + Suffix);
}

void ZoomPercentEdit::moveSlider()
{
    // The slider emits valueChanged() for this move too. Without the flag sliderMoved() would
    // report it as the user's and replace m_value by the table entry, which can differ: in a table
    // that jumps from 50 to 52, the value 51 sits at the position of 52.
    m_movingSlider = true;
    m_slider->setValue(indexOf(m_value));
    m_movingSlider = false;
}

int ZoomPercentEdit::indexOf(int value) const
{
    // The binary search needs the ascending order of the scale. It finds the first entry not below
    // the value, so of repeated entries the first wins.
    const auto found = std::lower_bound(m_scale.cbegin(), m_scale.cend(), value);
    if (found == m_scale.cend())
        return int(m_scale.size()) - 1;
    return int(found - m_scale.cbegin());
}

int ZoomPercentEdit::clamp(int value) const
{
    return std::clamp(value, m_scale.first(), m_scale.last());
}

bool ZoomPercentEdit::readText(const QString &text, int *value) const
{
    static const QRegularExpression acceptable(QStringLiteral("^([0-9]+) ?%?$"));
    const QRegularExpressionMatch match = acceptable.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    // Numbers outside the scale are refused, not clamped. On a scale starting at 10, typing "250"
    // does nothing at "2", then takes 25 and then 250.
    if (!ok || number < m_scale.first() || number > m_scale.last())
        return false;
    *value = number;
    return true;
}

void ZoomPercentEdit::sliderMoved(int index)
{
    if (m_movingSlider || index < 0 || index >= m_scale.size())
        return;
    m_value = m_scale.at(index);
    showValue();
    emit valueChanged(m_value);
}

void ZoomPercentEdit::textEdited(const QString &text)
{
    int typed = 0;
    if (!readText(text, &typed))
        return;
    // The text stays as typed, so the cursor is not disturbed; the suffix returns when the focus
    // leaves.
    m_value = typed;
    moveSlider();
    emit valueChanged(m_value);
}
