#pragma once

#include "framework/gui/propertyeditt.h"
#include "framework/properties/propertystring.h"

#include <QPointer>

class PropertyDescriptionString;
class QTextEdit;

// Edits string properties (the notes of the selected designs) in a growing
// multi-line text box. Every change of the text is written at once.
class PropertyStringMultilineEdit : public PropertyEditT<PropertyString, QString>
{
public:
    // The text box becomes a child of parent; the project's undo stack
    // records edits of several properties.
    PropertyStringMultilineEdit(QWidget *parent, PropertyDescriptionString *description, GProject *project);
    ~PropertyStringMultilineEdit() override;

    QWidget *widget() const override;
    void clearWidget() override;
    void showMultipleValues() override;
    void showValue() override;

    void onTextChanged();

private:
    // Sets the text without writing it back to the properties.
    void showText(const QString &text);

    QPointer<QTextEdit> m_editor;
    bool m_writeBack = true;
};
