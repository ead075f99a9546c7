/*
 * Passes valid text on to a bound string property and to listeners. Both updateText and revalidate
 * call slotChanged directly, so validation and the write happen even when the text is unchanged.
 */
#include "framework/gui/glineedit.h"

GLineEdit::GLineEdit(QWidget *parent)
    : GPluggableValidatingLineEdit(parent)
{
    setMaximumWidth(160000);
}

GLineEdit::~GLineEdit() = default;

void GLineEdit::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<QString>(object, propertyName, this, "updateText(QString)", writeOnly);
}

QList<GValidationState> GLineEdit::validationStates(const QString &text)
{
    return validate(this, text);
}

void GLineEdit::setTextLimits(const QString &shortest, const QString &longest)
{
    setMaxLength(int(longest.size()));
    setMinimumWidth(fontMetrics().horizontalAdvance(shortest) + 6);
    setMaximumWidth(fontMetrics().horizontalAdvance(longest) + 6);
}

void GLineEdit::setMaxCharacters(int n)
{
    setMaxLength(n);
    // For n = 8 the width may range from two to eight letters M, plus 6 pixels.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 6);
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(n, QLatin1Char('M'))) + 6);
}

void GLineEdit::revalidate()
{
    slotChanged(text());
}

void GLineEdit::updateText(const QString &newText)
{
    // Setting the same text again would move the cursor to the end.
    if (text() != newText)
        setText(newText);
    slotChanged(text());
}

void GLineEdit::slotChanged(const QString &t)
{
    GPluggableValidatingLineEdit::slotChanged(t);
    if (!isValid())
        return;
    // Written before the signal, so a receiver that reads the property finds it already set.
    if (m_object)
        m_object->setProperty(m_propertyName, QVariant(t));
    emit stringValueChanged(text());
}
