#include "framework/gui/gabstractfilepathedit.h"

#include "framework/core/gsettings.h"

namespace {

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

QString GAbstractFilePathEdit::rememberedFolder(const char *propertyName)
{
    if (!propertyName)
        return QString();
    return GSettings().value(lastFolderKey(propertyName), QVariant()).toString();
}

void GAbstractFilePathEdit::rememberFolder(const char *propertyName, const QString &folder)
{
    if (propertyName)
        GSettings().setValue(lastFolderKey(propertyName), folder);
}
