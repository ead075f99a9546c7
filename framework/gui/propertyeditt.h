#pragma once

#include "framework/core/errortypeconflict.h"
#include "framework/gui/propertyedit.h"
#include "framework/properties/gundomacro.h"
#include "framework/properties/propertydescription.h"

#include <QCoreApplication>

// A property editor for properties of class PropertyX holding a T. Values are
// compared with T's operator== (for QString: exact, case-sensitive).
template<typename PropertyX, typename T>
class PropertyEditT : public PropertyEdit
{
public:
    PropertyEditT(PropertyDescription *description, GProject *project)
        : PropertyEdit(description, project)
    {
    }

    // Raises ErrorTypeConflict, changing nothing, when a property is not a
    // PropertyX.
    void setProperties(const QList<Property *> &properties) override
    {
        for (Property *property : properties) {
            if (!dynamic_cast<PropertyX *>(property))
                throw ErrorTypeConflict(QCoreApplication::translate(
                    "QObject", "property editor: type conflict in multi-selection'"));
        }
        PropertyEdit::setProperties(properties);
    }

    bool hasUniformValue() const override
    {
        const QList<Property *> &edited = properties();
        if (edited.isEmpty())
            return true;
        const T first = typed(edited.first())->value();
        for (qsizetype i = 1; i < edited.size(); ++i) {
            if (!(typed(edited.at(i))->value() == first))
                return false;
        }
        return true;
    }

    // The value of the first edited property; only asked while there is one.
    T currentValue() const { return typed(properties().first())->value(); }

    // Sets the value on every edited property that differs from it, as one
    // undo step: a single property's own (merging) command, or a bulk macro
    // over several so that observers hear of it once.
    void applyValue(const T &value)
    {
        const QString undoText = QCoreApplication::translate("PropertyEdit", "'%1' change")
                                     .arg(description() ? description()->label() : QString());
        QList<PropertyX *> changed;
        for (Property *property : properties()) {
            PropertyX *target = typed(property);
            if (!(target->value() == value))
                changed.append(target);
        }
        if (changed.isEmpty())
            return;
        if (changed.size() == 1) {
            changed.first()->setValue(value, undoText);
            return;
        }
        GUndoMacro macro(bulkUndoStack(changed.first()),
                         undoText + QStringLiteral(" (%1x)").arg(changed.size()), true);
        for (PropertyX *target : std::as_const(changed))
            target->setValue(value, undoText);
    }

private:
    static PropertyX *typed(Property *property) { return static_cast<PropertyX *>(property); }
};
