/*
 * Keeps two message lists, one set from outside and one from the box's own checks. Both are shown
 * and together decide isValid(), but only the own list can hold back an announcement. A new index
 * or text first ends the multi state, is then validated and displayed, and at last goes to
 * announceValue unless suppressed. Subclasses hook in through validate, announceValue and
 * indexChanged.
 */
#include "framework/gui/gcombobox.h"

#include "framework/gui/gpopupicon.h"
#include "framework/gui/validationignorenotifier.h"

#include <QLineEdit>
#include <QWheelEvent>

GComboBox::GComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(indexChanged(int)));
    connect(this, SIGNAL(editTextChanged(QString)), this, SLOT(textEdited(QString)));
    m_normalPalette = palette();
    m_errorPalette = palette();
    m_errorPalette.setColor(QPalette::Text, Qt::red);
    // Must exist before updateDisplay runs, which uses it without a null check.
    m_icon = new GPopupIcon(this);
    connect(m_icon, &GPopupIcon::revalidate, this, &GComboBox::reValidate);
    connect(ValidationIgnoreNotifier::instance(), &ValidationIgnoreNotifier::ignoredWarningsChanged, this,
            &GComboBox::reValidate);
    updateDisplay();
}

GComboBox::~GComboBox() = default;

void GComboBox::setValidationStates(const QList<GValidationState> &states)
{
    m_externalStates = states;
    updateDisplay();
}

void GComboBox::setError(const QString &text)
{
    m_externalStates = text.isNull() ? QList<GValidationState>() : GValidationState::errorList(text);
    updateDisplay();
}

void GComboBox::setOwnValidationStates(const QList<GValidationState> &states)
{
    m_ownStates = states;
    updateDisplay();
}

void GComboBox::indexChanged(int)
{
    // The multi state has to end before the validation, because validate accepts an empty text
    // while it is on.
    setMultiState(false, QString());
    doValidate(currentText());
    if (ownStatesValid() && !m_valueChangeSuppressed)
        announceValue();
}

void GComboBox::reValidate()
{
    doValidate(currentText());
}

void GComboBox::setMultiState(bool multi, const QString &placeholder)
{
    m_multiState = multi;
    if (QLineEdit *edit = lineEdit())
        edit->setPlaceholderText(placeholder);
    // Leaving the multi state stops here: text and messages stay until the next validation.
    if (!multi)
        return;
    // setEditText emits editTextChanged at once. Without this flag textEdited would switch the
    // multi state off again and validate the empty text.
    m_updatingMultiState = true;
    setEditText(QString());
    m_externalStates.clear();
    updateDisplay();
    m_ownStates.clear();
    updateDisplay();
    m_updatingMultiState = false;
}

void GComboBox::setMultiState(bool multi)
{
    setMultiState(multi, QString());
}

// Runs for typed text and for setEditText calls alike, since both raise editTextChanged.
void GComboBox::textEdited(const QString &text)
{
    if (m_updatingMultiState)
        return;
    setMultiState(false, QString());
    doValidate(text);
    if (ownStatesValid() && !m_valueChangeSuppressed)
        announceValue();
}

// Unlike textEdited, this leaves the multi state as it is.
void GComboBox::validateAndNotify(const QString &text)
{
    doValidate(text);
    if (ownStatesValid() && !m_valueChangeSuppressed)
        announceValue();
}

void GComboBox::doValidate(const QString &text)
{
    m_ownStates = validate(text);
    updateDisplay();
}

QList<GValidationState> GComboBox::validate(const QString &text)
{
    // Blanks alone count as empty: "  " is an error unless empty values are allowed or the multi
    // state is on.
    if (text.trimmed().isEmpty() && !m_allowEmpty && !m_multiState)
        return GValidationState::errorList(tr("Value must not be empty"));
    return {};
}

void GComboBox::announceValue()
{
    emit valueChanged();
}

void GComboBox::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls the surrounding panel, never the value.
    event->ignore();
}

void GComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    placeIcon();
}

void GComboBox::updateDisplay()
{
    const QList<GValidationState> shown = m_externalStates + m_ownStates;
    // A message of any level makes the text red and isValid() false, while ownStatesValid() can
    // still be true.
    m_valid = shown.isEmpty();
    QLineEdit *edit = lineEdit();
    if (edit)
        edit->setPalette(m_valid ? m_normalPalette : m_errorPalette);
    m_icon->setValidationStates(shown);
    if (edit) {
        QMargins margins = edit->textMargins();
        // Reserves room at the right so that the text does not run beneath the icon.
        margins.setRight(m_valid ? 0 : 24);
        edit->setTextMargins(margins);
    }
    placeIcon();
}

void GComboBox::placeIcon()
{
    // Half the box height, but at least 8 pixels: a height of 24 gives 12.
    const int side = std::max(8, height() / 2);
    m_icon->setFixedSize(side, side);
    if (QLineEdit *edit = lineEdit()) {
        // The icon is a child of the box, not of the line edit, so the edit's position is mapped
        // into the box first.
        const QPoint topLeft = edit->mapTo(this, QPoint(0, 0));
        m_icon->move(topLeft.x() + edit->width() - m_icon->width() - 2,
                     topLeft.y() + edit->height() / 2 - m_icon->height() / 2);
    } else {
        m_icon->move(width() - 40, height() / 2 - m_icon->height() / 2);
    }
}
