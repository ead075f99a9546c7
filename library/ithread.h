#pragma once

#include <QColor>
#include <QString>

class Property;

// One thread colour of the library as the rest of the program sees it.
// The setters store without undo.
class IThread
{
public:
    virtual QColor color() const = 0;
    virtual void setColor(const QColor &color) = 0;
    virtual Property *colorProperty() = 0;
    virtual QString colorName() const = 0;
    virtual void setColorName(const QString &name) = 0;
    virtual Property *colorNameProperty() = 0;
    virtual QString chart() const = 0;
    virtual void setChart(const QString &chart) = 0;
    virtual Property *chartProperty() = 0;
    virtual ~IThread() = default;
};
