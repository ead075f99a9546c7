/*
 * Supplies path editors with a line edit, a folder button and a stored last folder. A derived
 * class calls buildPathRow before value or setPlaceholderText is used, since both need the line
 * edit made there. Typed text arrives in stringChanged, passes through the derived setValue and is
 * then announced by valueChanged.
 */
#include "framework/gui/gabstractfilepathedit.h"

#include "framework/core/gsettings.h"
#include "framework/gui/gimagebutton.h"
#include "framework/gui/glineedit.h"
#include "framework/gui/gsvgiconengine.h"

#include <QHBoxLayout>

namespace {

// A property named "source" gives the key "last_source"; the class of the bound object plays no
// part.
QString lastFolderKey(const char *propertyName)
{
    return QStringLiteral("last_%1").arg(QString::fromUtf8(propertyName));
}

} // namespace

GAbstractFilePathEdit::GAbstractFilePathEdit(QWidget *parent)
    : QWidget(parent)
{
}

GAbstractFilePathEdit::~GAbstractFilePathEdit() = default;

void GAbstractFilePathEdit::buildPathRow(QSizePolicy::Policy verticalPolicy)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lineEdit = new GLineEdit(this);
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, verticalPolicy);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the editor as a whole lands in the line edit, so typing can start at once.
    setFocusProxy(m_lineEdit);
    layout->addWidget(m_lineEdit);
    connect(m_lineEdit, SIGNAL(stringValueChanged(QString)), this, SLOT(stringChanged(QString)));

    m_folderButton = new GImageButton(createSvgIcon(QStringLiteral(":vlm_icons/small/folder.svg")), this);
    m_folderButton->setToolTip(tr("Open file selector"));
    layout->addWidget(m_folderButton);
}

void GAbstractFilePathEdit::setDialogTitle(const QString &title)
{
    m_dialogTitle = title;
}

QString GAbstractFilePathEdit::value() const
{
    return m_lineEdit->text();
}

void GAbstractFilePathEdit::setPlaceholderText(const QString &text)
{
    m_lineEdit->setPlaceholderText(text);
}

void GAbstractFilePathEdit::stringChanged(const QString &text)
{
    // The derived editor takes the path before listeners hear of it.
    setValue(GFileName(text));
    emit valueChanged(GFileName(text));
}

QString GAbstractFilePathEdit::rememberedFolder(const char *propertyName)
{
    // Without a property name there is no key to look up.
    if (!propertyName)
        return QString();
    return GSettings().value(lastFolderKey(propertyName), QVariant()).toString();
}

void GAbstractFilePathEdit::rememberFolder(const char *propertyName, const QString &folder)
{
    if (propertyName)
        GSettings().setValue(lastFolderKey(propertyName), folder);
}
