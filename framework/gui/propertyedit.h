#pragma once

#include "framework/properties/observer.h"

#include <QList>
#include <QObject>
#include <QString>

class GProject;
class Property;
class PropertyDescription;
class QUndoStack;
class QWidget;

// The base of the property editors. An editor is handed the same property of
// every selected object, observes them, and shows in its widget either their
// common value, an indication that they differ, or nothing. Bursts of changes
// are coalesced into one refresh in the next pass of the event loop. The
// creator owns the editor; the editor owns neither the properties, the
// description nor the project.
class PropertyEdit : public QObject, public Observer
{
public:
    PropertyEdit(PropertyDescription *description, GProject *project);
    ~PropertyEdit() override;

    // Observes the new properties instead of the old ones and refreshes the
    // widget at once.
    virtual void setProperties(const QList<Property *> &properties);
    // The editor's widget, or null once it is gone.
    virtual QWidget *widget() const = 0;
    virtual bool hasUniformValue() const = 0;
    // Nothing to edit.
    virtual void clearWidget() = 0;
    // The edited values differ.
    virtual void showMultipleValues() = 0;
    // The edited values are equal.
    virtual void showValue() = 0;
    virtual void updateWidget();

    // Sets the description's tool tip, when it has one, on the widget.
    void updateToolTip();

    void observableChanged(Observable *observable) override;
    void observableDestroyed(Observable *observable) override;

protected:
    GProject *project() const { return m_project; }
    const QList<Property *> &properties() const { return m_properties; }
    PropertyDescription *description() const { return m_description; }
    QString multipleValuesText() const { return m_multipleValuesText; }
    // The stack that records an edit of several properties as one step: the
    // editor's project, else that of the first edited property.
    QUndoStack *bulkUndoStack(Property *first) const;

private:
    void scheduleUpdate();

    GProject *m_project;
    QList<Property *> m_properties;
    PropertyDescription *m_description;
    bool m_updatePending = false;
    QString m_multipleValuesText;
};
