/*
 * Shows a folder path in a line edit and passes it to a bound property. The chooser starts in the
 * folder found by startFolder, and its result goes through setValue like any other path. The
 * chosen folder is also remembered under the property name, which startFolder looks up next time.
 */
#include "framework/gui/gdirectoryedit.h"

#include "framework/gui/gfiledialog.h"
#include "framework/gui/gimagebutton.h"
#include "framework/gui/glineedit.h"

#include <QDir>
#include <QFileInfo>

GDirectoryEdit::GDirectoryEdit(QWidget *parent)
    : GAbstractFilePathEdit(parent)
{
    buildPathRow(QSizePolicy::Minimum);
    // The chooser opens on press, not on release.
    connect(m_folderButton, SIGNAL(pressed()), this, SLOT(triggerDialog()));
}

GDirectoryEdit::~GDirectoryEdit() = default;

QString GDirectoryEdit::placeholderText() const
{
    return m_lineEdit->placeholderText();
}

void GDirectoryEdit::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<GFileName>(object, propertyName, this, "setValue(GFileName)", writeOnly);
}

void GDirectoryEdit::setValue(const GFileName &filename)
{
    const QString path = filename.toString();
    // The comparison is by exact text, so two spellings of one folder count as different.
    if (path != m_lineEdit->text()) {
        m_lineEdit->setText(path);
        emit valueChanged(filename);
    }
    if (m_object)
        m_object->setProperty(m_propertyName, QVariant::fromValue(filename));
}

void GDirectoryEdit::setError(const QString &)
{
}

void GDirectoryEdit::setDialogFileTypes(const QString &fileTypes)
{
    m_dialogFileTypes = fileTypes;
}

// Tries the current text, then the remembered folder, then the placeholder. An empty result names
// no folder.
QString GDirectoryEdit::startFolder() const
{
    const QString text = m_lineEdit->text();
    // A relative text is resolved against the working directory; whether the folder exists is not
    // checked.
    if (!text.isEmpty())
        return QFileInfo(text).absoluteFilePath();
    const QString remembered = rememberedFolder(m_propertyName);
    if (!remembered.isEmpty())
        return remembered;
    const QString placeholder = m_lineEdit->placeholderText();
    if (placeholder.isEmpty())
        return QString();
    QDir dir(placeholder);
    if (dir.exists())
        return dir.absolutePath();
    // Goes up one level only: for a missing "/data/new" the chooser starts in "/data" if that
    // exists.
    if (dir.cdUp())
        return dir.absolutePath();
    return QString();
}

void GDirectoryEdit::triggerDialog()
{
    const QString chosen =
        GFileDialog::getExistingDirectory(this, m_dialogTitle, startFolder(), QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string, which leaves both the value and the remembered
    // folder alone.
    if (chosen.isEmpty())
        return;
    rememberFolder(m_propertyName, QDir(chosen).absolutePath());
    setValue(GFileName(chosen));
}
