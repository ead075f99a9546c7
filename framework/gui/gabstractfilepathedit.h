#pragma once

#include "framework/properties/gfilename.h"

#include <QWidget>

// The common base of the path editors: shows a path, opens a chooser and
// reports the chosen path. The last folder chosen is remembered per bound
// property name, shared by every path editor bound to a property of that name.
class GAbstractFilePathEdit : public QWidget
{
    Q_OBJECT

public:
    explicit GAbstractFilePathEdit(QWidget *parent);
    ~GAbstractFilePathEdit() override;

    virtual void setDialogTitle(const QString &title) = 0;
    // The path shown.
    virtual QString value() const = 0;

signals:
    void valueChanged(const GFileName &name);

public slots:
    virtual void setValue(const GFileName &filename) = 0;

protected:
    // Empty for an unbound editor (null name) or a name never chosen.
    static QString rememberedFolder(const char *propertyName);
    // Nothing is stored for an unbound editor.
    static void rememberFolder(const char *propertyName, const QString &folder);
};
