#include "framework/gui/gdirectoryedit.h"

#include "framework/gui/gfiledialog.h"
#include "framework/gui/gimagebutton.h"
#include "framework/gui/glineedit.h"
#include "framework/gui/gsvgiconengine.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

GDirectoryEdit::GDirectoryEdit(QWidget *parent)
    : GAbstractFilePathEdit(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lineEdit = new GLineEdit(this);
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_lineEdit);
    layout->addWidget(m_lineEdit);
    connect(m_lineEdit, SIGNAL(stringValueChanged(QString)), this, SLOT(stringChanged(QString)));

    m_folderButton = new GImageButton(createSvgIcon(QStringLiteral(":vlm_icons/small/folder.svg")), this);
    m_folderButton->setToolTip(tr("Open file selector"));
    layout->addWidget(m_folderButton);
    // The chooser opens on press, not on release.
    connect(m_folderButton, SIGNAL(pressed()), this, SLOT(triggerDialog()));
}

GDirectoryEdit::~GDirectoryEdit() = default;

QString GDirectoryEdit::value() const
{
    return m_lineEdit->text();
}

QString GDirectoryEdit::placeholderText() const
{
    return m_lineEdit->placeholderText();
}

void GDirectoryEdit::setPlaceholderText(const QString &text)
{
    m_lineEdit->setPlaceholderText(text);
}

void GDirectoryEdit::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<GFileName>(object, propertyName, this, "setValue(GFileName)", writeOnly);
}

void GDirectoryEdit::setValue(const GFileName &filename)
{
    const QString path = filename.toString();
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

void GDirectoryEdit::setDialogTitle(const QString &dialogTitle)
{
    m_dialogTitle = dialogTitle;
}

void GDirectoryEdit::setDialogFileTypes(const QString &fileTypes)
{
    m_dialogFileTypes = fileTypes;
}

void GDirectoryEdit::stringChanged(const QString &text)
{
    setValue(GFileName(text));
    emit valueChanged(GFileName(text));
}

QString GDirectoryEdit::startFolder() const
{
    const QString text = m_lineEdit->text();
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
    if (dir.cdUp())
        return dir.absolutePath();
    return QString();
}

void GDirectoryEdit::triggerDialog()
{
    const QString chosen =
        GFileDialog::getExistingDirectory(this, m_dialogTitle, startFolder(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    rememberFolder(m_propertyName, QDir(chosen).absolutePath());
    setValue(GFileName(chosen));
}
