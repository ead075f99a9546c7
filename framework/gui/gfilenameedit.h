#pragma once

#include "framework/gui/documentfilters.h"
#include "framework/gui/gabstractfilepathedit.h"
#include "framework/gui/gpluggablevalidator.h"
#include "framework/gui/gpropertywidget.h"

// The name of one file, typed or chosen with the open or save dialog, which
// offers the editor's file types. Typed names pass the editor's validators
// before they reach the bound property; names set or chosen do not.
class GFileNameEdit : public GAbstractFilePathEdit, public GPluggableValidator<QString>, public GPropertyWidget
{
    Q_OBJECT

public:
    // Dialog modes.
    enum { SaveDialog = 1, OpenDialog = 2 };

    explicit GFileNameEdit(QWidget *parent);
    ~GFileNameEdit() override;

    void setDialogMode(int mode) { m_dialogMode = mode; }
    QString propertyName() const;
    // The text ends with one of the file types' patterns (case-sensitive).
    bool hasKnownExtension(const QString &text) const;
    // The folder remembered for the bound property, empty when unbound.
    QString lastDirectory() const;
    DocumentFilters fileTypes() const { return m_fileTypes; }
    bool addsMatchAllFilter() const { return m_addMatchAllFilter; }

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

signals:
    void fileSelected(const GFileName &name);

public slots:
    // Shows the name; the bound property is written only when it differs.
    void setValue(const GFileName &filename) override;
    void setValue(const QString &filename);
    void triggerDialog();
    void cleanPressed();
    // A leading star of "*.ext" is dropped.
    void setFileFilter(const QString &filter, const QString &description, bool addMatchAllFilter = true);
    // Extensions without their dot.
    void setFileExtensions(const QStringList &extension, const QString &description, bool addMatchAllFilter = true);
    void setDefaultDirectory(const QString &dir);
    void setSuggestedSaveName(const QString &suggestedPath);
    void revalidate();

private:
    QList<GValidationState> validateFileName(QObject *source, QString text);
    QString startPath() const;

    DocumentFilters m_fileTypes;
    bool m_addMatchAllFilter = true;
    QString m_defaultDirectory;
    QString m_suggestedSaveName;
    int m_dialogMode = SaveDialog;
};
