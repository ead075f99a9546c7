/*
 * Joins a slider and a line edit into one number editor and leaves the meaning of index and text
 * to the subclass. Typed text, a lost focus and the step keys go straight to the subclass's
 * virtual operations, while slider moves pass through onSliderValueChanged first. That check
 * compares with m_lastSliderIndex, which setSliderIndex fills beforehand, so a position set by
 * code is not reported as an edit. The line edit's style sheet follows its focus and whether its
 * input is acceptable.
 */
#include "framework/gui/gnumberedit.h"

#include "framework/gui/eventeater.h"
#include "framework/gui/gsliderscale.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QSlider>
#include <QValidator>

GNumberEdit::GNumberEdit(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_lineEdit = new QLineEdit(this);
    layout->addWidget(m_slider);
    layout->addWidget(m_lineEdit);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    setFocusProxy(m_slider);
    m_lineEdit->setFixedWidth(50);
    m_lineEdit->installEventFilter(this);
    m_slider->setMinimumWidth(120);
    setSliderRange(GSliderScale<int>().count());
    eatWheelEvents(m_slider);

    connect(m_lineEdit, &QLineEdit::textEdited, this, [this](const QString &text) { lineEditTextEdited(text); });
    // Connected second, so the style is judged after the subclass has handled the text.
    connect(m_lineEdit, &QLineEdit::textEdited, this, [this] { updateLineEditStyle(); });
    connect(m_slider, &QSlider::valueChanged, this, &GNumberEdit::onSliderValueChanged);
    // The line edit's name follows the widget's, so style sheets and tests
    // can tell the fields of several editors apart.
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString &name) { m_lineEdit->setObjectName(name + QStringLiteral("LineEdit")); });
    m_slider->setObjectName(QStringLiteral("GNumberEdit.slider"));
    m_lineEdit->setObjectName(QStringLiteral("GNumberEdit.lineedit"));

    const std::pair<int, void (GNumberEdit::*)()> keys[] = {
        {Qt::Key_Escape, &GNumberEdit::focusSlider}, {Qt::Key_Return, &GNumberEdit::focusSlider},
        {Qt::Key_Enter, &GNumberEdit::focusSlider},  {Qt::Key_Up, &GNumberEdit::stepUp},
        {Qt::Key_Down, &GNumberEdit::stepDown},      {Qt::Key_PageUp, &GNumberEdit::pageUp},
        {Qt::Key_PageDown, &GNumberEdit::pageDown},
    };
    for (const auto &[key, operation] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(key), m_lineEdit);
        // Limited to the line edit's own focus; elsewhere these keys keep their usual meaning.
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, operation);
        // Qt sends this signal instead of activated when another shortcut claims the same key, so
        // both lead to the operation.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, operation);
    }
    updateLineEditStyle();
}

GNumberEdit::~GNumberEdit()
{
    // The subclass is gone already: a focus change while the children are
    // destroyed must not reach its operations.
    m_lineEdit->removeEventFilter(this);
    // QLineEdit does not own its validator. With none set this deletes null, which does nothing.
    delete m_lineEdit->validator();
}

void GNumberEdit::setSliderRange(int count)
{
    m_slider->setMinimum(0);
    m_slider->setMaximum(count - 1);
    // Integer division: a count of 1000 gives positions 0 to 999, single steps of 10 and page
    // steps of 100.
    m_slider->setSingleStep(count / 100);
    m_slider->setPageStep(count / 10);
}

void GNumberEdit::setSliderIndex(int index)
{
    // Stored before setValue, because valueChanged arrives during that call and must find the
    // index already known.
    m_lastSliderIndex = index;
    m_slider->setValue(index);
}

void GNumberEdit::focusSlider()
{
    m_slider->setFocus();
}

void GNumberEdit::updateLineEditStyle()
{
    if (m_lineEdit->hasFocus()) {
        m_lineEdit->setStyleSheet(m_lineEdit->hasAcceptableInput()
                                      ? QStringLiteral("border:1px solid palette(shadow); background:palette(base)")
                                      : QStringLiteral("border:1px solid palette(shadow); background:#e0a0a0"));
    } else {
        m_lineEdit->setStyleSheet(QStringLiteral("border:none; margin:1px; background:rgba(0,0,0,0)"));
    }
}

void GNumberEdit::clearText()
{
    m_lineEdit->clear();
}

bool GNumberEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        updateLineEditStyle();
        if (event->type() == QEvent::FocusOut)
            lineEditFinished();
    }
    // The event is only observed: the line edit must still handle its own focus change.
    return false;
}

void GNumberEdit::onSliderValueChanged(int index)
{
    if (index == m_lastSliderIndex)
        return;
    m_lastSliderIndex = index;
    sliderIndexChanged(index);
}
