/*
 * Keeps a message icon at the right edge of a line edit in step with its validation states. Text
 * changes, validity changes and resizes end in the same two steps: set the text margin, then place
 * the icon.
 */
#include "framework/gui/gvalidatinglineedit.h"

#include "framework/gui/gpopupicon.h"
#include "framework/gui/validationignorenotifier.h"

GValidatingLineEdit::GValidatingLineEdit(QWidget *parent)
    : GBaseValidatingLineEdit(parent)
    , m_icon(new GPopupIcon(this))
{
    connect(m_icon, &GPopupIcon::revalidate, this, &GBaseValidatingLineEdit::reValidate);
    connect(ValidationIgnoreNotifier::instance(), &ValidationIgnoreNotifier::ignoredWarningsChanged, this,
            &GBaseValidatingLineEdit::reValidate);
    updateIconMargin();
    placeIcon();
    // Resolved by name at run time, so a renamed signal or slot still compiles but no longer
    // connects.
    connect(this, SIGNAL(validChanged()), this, SLOT(toggleIcon()));
}

GValidatingLineEdit::~GValidatingLineEdit() = default;

void GValidatingLineEdit::slotChanged(const QString &t)
{
    GBaseValidatingLineEdit::slotChanged(t);
    m_icon->setValidationStates(currentValidationStates());
    updateIconMargin();
    placeIcon();
}

void GValidatingLineEdit::toggleIcon()
{
    m_icon->setValidationStates(currentValidationStates());
    updateIconMargin();
    placeIcon();
}

void GValidatingLineEdit::resizeEvent(QResizeEvent *event)
{
    GBaseValidatingLineEdit::resizeEvent(event);
    updateIconMargin();
    placeIcon();
}

void GValidatingLineEdit::updateIconMargin()
{
    QMargins margins = textMargins();
    // Keeps text from running under the icon.
    margins.setRight(showsMessages() ? 30 : 0);
    setTextMargins(margins);
}

void GValidatingLineEdit::placeIcon()
{
    // A 16 × 16 icon in a 200 × 24 field goes to (174, 4).
    m_icon->move(width() - m_icon->width() - 10, height() / 2 - m_icon->height() / 2);
}
