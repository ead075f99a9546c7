#pragma once

#include "framework/gui/gabstractfilepathedit.h"
#include "framework/gui/gpropertywidget.h"

// A folder typed in a line edit or chosen with the folder chooser, bindable
// to a GFileName property. Every typed change is taken as it stands.
class GDirectoryEdit : public GAbstractFilePathEdit, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GDirectoryEdit(QWidget *parent);
    ~GDirectoryEdit() override;

    // The placeholder is also where the chooser starts when nothing else says.
    QString placeholderText() const;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

public slots:
    // Shows the path (announcing it when it differs) and writes it to the
    // bound property in every case.
    void setValue(const GFileName &filename) override;
    void setError(const QString &error);
    void triggerDialog();
    // Kept for the callers that set it; the folder chooser shows no types.
    void setDialogFileTypes(const QString &fileTypes);

private:
    QString startFolder() const;

    QString m_dialogFileTypes;
};
