#pragma once

#include "framework/properties/gfilename.h"

#include <QSizePolicy>
#include <QWidget>

class GImageButton;
class GLineEdit;

// The common base of the path editors: shows a path, opens a chooser and
// reports the chosen path. The last folder chosen is remembered per bound
// property name, shared by every path editor bound to a property of that name.
class GAbstractFilePathEdit : public QWidget
{
    Q_OBJECT

public:
    explicit GAbstractFilePathEdit(QWidget *parent);
    ~GAbstractFilePathEdit() override;

    virtual void setDialogTitle(const QString &title);
    // The path shown.
    virtual QString value() const;
    void setPlaceholderText(const QString &text);

signals:
    void valueChanged(const GFileName &name);

public slots:
    virtual void setValue(const GFileName &filename) = 0;
    // A typed change: shown, and announced as it stands.
    void stringChanged(const QString &text);

protected:
    // Lays out the line edit, which grows across and takes the focus, with
    // the folder button beside it; the caller connects the button.
    void buildPathRow(QSizePolicy::Policy verticalPolicy);
    // Empty for an unbound editor (null name) or a name never chosen.
    static QString rememberedFolder(const char *propertyName);
    // Nothing is stored for an unbound editor.
    static void rememberFolder(const char *propertyName, const QString &folder);

    GLineEdit *m_lineEdit = nullptr;
    GImageButton *m_folderButton = nullptr;
    QString m_dialogTitle;
};
