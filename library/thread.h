#pragma once

#include "framework/properties/propertycolor.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystructstatic.h"
#include "library/ithread.h"

class Project;

// An embroidery thread colour (not an execution thread) with the id by which
// design records refer to it. Only the pool hands out ids.
class Thread : public IThread, public PropertyStructStatic
{
public:
    // A null project is allowed: the members then have no undo owner.
    explicit Thread(Project *project);
    ~Thread() override;

    QColor color() const override;
    void setColor(const QColor &color) override;
    Property *colorProperty() override;
    QString colorName() const override;
    void setColorName(const QString &name) override;
    Property *colorNameProperty() override;
    QString chart() const override;
    void setChart(const QString &chart) override;
    Property *chartProperty() override;

    // The id in the pool, -1 before one is given. Hides Property::id (the
    // serial number), which nothing in the library model asks for.
    int id() const;
    void setId(int id);

    const PropertyStructSchema &schema() const override;
    const PropertyStructStatic *prototype() const override;

private:
    PropertyColor m_color;
    PropertyString m_colorName;
    PropertyString m_chart;
    PropertyInt m_id;
};
