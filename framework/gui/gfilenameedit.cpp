/*
 * Edits one file name that lives in two places, the line edit's text and an optional bound
 * property. Names set by code, picked in the dialog or cleared go through setValue, which brings
 * both up to date. The folder button runs triggerDialog: startPath works out where to begin,
 * GFileDialog asks the user, and a chosen name is stored before fileSelected is emitted. The file
 * types set here serve both the dialog's filter and hasKnownExtension.
 */
#include "framework/gui/gfilenameedit.h"

#include "framework/gui/gfiledialog.h"
#include "framework/gui/gimagebutton.h"
#include "framework/gui/glineedit.h"

#include <QDir>
#include <QFileInfo>

GFileNameEdit::GFileNameEdit(QWidget *parent)
    : GAbstractFilePathEdit(parent)
{
    buildPathRow(QSizePolicy::Fixed);
    // The line edit judges typed names with this editor's validators.
    m_lineEdit->addValidator(this, &GFileNameEdit::validateFileName);
    connect(m_folderButton, &GImageButton::clicked, this, &GFileNameEdit::triggerDialog);
}

GFileNameEdit::~GFileNameEdit() = default;

QList<GValidationState> GFileNameEdit::validateFileName(QObject *, QString text)
{
    // The source passed in is ignored; the validators are given this editor instead.
    return validate(this, text);
}

QString GFileNameEdit::propertyName() const
{
    return m_propertyName ? QString::fromUtf8(m_propertyName) : QString();
}

bool GFileNameEdit::hasKnownExtension(const QString &text) const
{
    for (const QString &pattern : m_fileTypes.suffixes) {
        // With ".txt" stored, "a.txt" matches and "a.TXT" doesn't; without file types nothing
        // does.
        if (text.endsWith(pattern, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString GFileNameEdit::lastDirectory() const
{
    return rememberedFolder(m_propertyName);
}

void GFileNameEdit::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    // The signature in the text picks the GFileName overload of setValue, and the compiler doesn't
    // check it against the declaration.
    GPropertyWidget::bindProperty<GFileName>(object, propertyName, this, "setValue(GFileName)", writeOnly);
}

void GFileNameEdit::setValue(const GFileName &filename)
{
    // Text and property are compared separately and written just where they differ, so a call that
    // brings back the same name changes nothing.
    if (filename.toString() != m_lineEdit->text())
        m_lineEdit->setText(filename.toString());
    if (m_object && qvariant_cast<GFileName>(m_object->property(m_propertyName)) != filename)
        m_object->setProperty(m_propertyName, QVariant::fromValue(filename));
}

void GFileNameEdit::setValue(const QString &filename)
{
    setValue(GFileName(filename));
}

void GFileNameEdit::cleanPressed()
{
    setValue(GFileName());
}

void GFileNameEdit::setFileFilter(const QString &filter, const QString &description, bool addMatchAllFilter)
{
    // "*.txt" is stored as ".txt". A filter without a star is kept as given and needs its dot,
    // because getSaveFileName drops the first character to get the default suffix.
    const QString pattern = filter.startsWith(QLatin1Char('*')) ? filter.mid(1) : filter;
    m_fileTypes = DocumentFilters{{pattern}, {{pattern, description}}};
    m_addMatchAllFilter = addMatchAllFilter;
}

void GFileNameEdit::setFileExtensions(const QStringList &extension, const QString &description,
                                      bool addMatchAllFilter)
{
    m_fileTypes = DocumentFilters();
    for (const QString &suffix : extension) {
        // Adds the dot itself: "txt" becomes ".txt", while ".txt" would become "..txt".
        const QString pattern = QLatin1Char('.') + suffix;
        m_fileTypes.suffixes.append(pattern);
        m_fileTypes.descriptions.insert(pattern, description);
    }
    m_addMatchAllFilter = addMatchAllFilter;
}

void GFileNameEdit::setDefaultDirectory(const QString &dir)
{
    m_defaultDirectory = dir;
}

void GFileNameEdit::setSuggestedSaveName(const QString &suggestedPath)
{
    m_suggestedSaveName = suggestedPath;
}

void GFileNameEdit::revalidate()
{
    m_lineEdit->revalidate();
}

QString GFileNameEdit::startPath() const
{
    QString start;
    const QString text = m_lineEdit->text();
    if (!text.isEmpty()) {
        // A bundle is a folder: start beside it, not inside it.
        const QFileInfo info(text);
        start = text.endsWith(QLatin1String(".app")) ? info.absolutePath() : info.absoluteFilePath();
    }
    // The suggestion counts in save mode while the line edit is empty, and goes before the
    // remembered folder.
    if (start.isEmpty() && m_dialogMode == SaveDialog && !m_suggestedSaveName.isEmpty())
        start = m_suggestedSaveName;
    if (start.isEmpty())
        start = lastDirectory();
    const QFileInfo info(start);
    // A file that doesn't exist yet is fine as long as its folder does: "/data/new.txt" is kept if
    // /data exists, otherwise the default directory takes over.
    if (start.isEmpty() || (!info.exists() && !info.dir().exists()))
        start = m_defaultDirectory;
    return start;
}

void GFileNameEdit::triggerDialog()
{
    const QString start = startPath();
    const QString chosen =
        m_dialogMode == SaveDialog
            ? GFileDialog::getSaveFileName(this, m_dialogTitle, start, m_fileTypes, m_addMatchAllFilter, true, {})
            : GFileDialog::getOpenFileName(this, m_dialogTitle, start, m_fileTypes, m_addMatchAllFilter, true, {});
    // Cancelling leaves the name and the remembered folder as they were and emits nothing.
    if (chosen.isEmpty())
        return;
    rememberFolder(m_propertyName, QFileInfo(chosen).absolutePath());
    setValue(GFileName(chosen));
    // Emitted last, so listeners find the line edit and the property already updated.
    emit fileSelected(GFileName(chosen));
}
