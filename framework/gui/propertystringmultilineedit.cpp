/*
 * Ties a text box to the edited string properties in both directions. The show methods and
 * clearWidget() put text in through showText(), which lowers m_writeBack meanwhile, while typing
 * reaches onTextChanged(), which passes the whole text to applyValue(). m_editor turns null if the
 * parent destroys the box first; showText() leaves that check to its callers.
 */
#include "framework/gui/propertystringmultilineedit.h"

#include "framework/gui/gresizingtextedit.h"
#include "framework/properties/propertydescriptionstring.h"

PropertyStringMultilineEdit::PropertyStringMultilineEdit(QWidget *parent,
                                                         PropertyDescriptionString *description,
                                                         GProject *project)
    : PropertyEditT(description, project)
    , m_editor(new GResizingTextEdit(parent))
{
    QObject::connect(m_editor, &QTextEdit::textChanged, this, &PropertyStringMultilineEdit::onTextChanged);
    m_editor->setObjectName(QStringLiteral("PropertyStringMultilineEdit(%1)").arg(description->name()));
    updateToolTip();
    clearWidget();
}

PropertyStringMultilineEdit::~PropertyStringMultilineEdit()
{
    delete m_editor.data();
}

QWidget *PropertyStringMultilineEdit::widget() const
{
    return m_editor.data();
}

void PropertyStringMultilineEdit::clearWidget()
{
    if (!m_editor)
        return;
    showText(QString());
    m_editor->setPlaceholderText(QString());
    m_editor->setEnabled(false);
}

void PropertyStringMultilineEdit::showMultipleValues()
{
    if (!m_editor)
        return;
    showText(QString());
    m_editor->setPlaceholderText(multipleValuesText());
    m_editor->setEnabled(true);
}

void PropertyStringMultilineEdit::showValue()
{
    if (!m_editor)
        return;
    const QString value = currentValue();
    // An equal text is left alone, so the cursor and the scroll position
    // survive the refresh that follows the user's own edit.
    if (m_editor->toPlainText() != value)
        showText(value);
    // A common value that is empty would otherwise still show the placeholder left by an earlier
    // selection with differing values.
    m_editor->setPlaceholderText(QString());
    m_editor->setEnabled(true);
}

void PropertyStringMultilineEdit::onTextChanged()
{
    if (m_writeBack && m_editor)
        applyValue(m_editor->toPlainText());
}

void PropertyStringMultilineEdit::showText(const QString &text)
{
    // setPlainText() emits textChanged before it returns. Without the flag, showing two differing
    // notes as an empty box would overwrite both with an empty text.
    m_writeBack = false;
    m_editor->setPlainText(text);
    m_writeBack = true;
}
