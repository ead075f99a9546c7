#include "framework/gui/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageBoxPresenter &presenter()
{
    static MessageBoxPresenter current;
    return current;
}

} // namespace

std::unique_ptr<QMessageBox> createMessageBox(int kind)
{
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    switch (kind) {
    case MessageBoxKind::Critical:
    case MessageBoxKind::Warning:
    case MessageBoxKind::Information:
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        break;
    case MessageBoxKind::Question:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
        break;
    default:
        break;
    }
    return box;
}

void setMessageBoxTexts(QMessageBox &box, const QString &text, const QString &informativeText)
{
    box.setText(text);
    box.setInformativeText(informativeText + QLatin1Char('\n'));
}

int showMessageBox(int kind, const QString &text, const QString &informativeText)
{
    const std::unique_ptr<QMessageBox> box = createMessageBox(kind);
    setMessageBoxTexts(*box, text, informativeText);
    return presentMessageBox(*box);
}

int presentMessageBox(QMessageBox &box)
{
    if (presenter())
        return presenter()(box);
    return box.exec();
}

int messageBoxCritical(const QString &text, const QString &informativeText)
{
    return showMessageBox(MessageBoxKind::Critical, text, informativeText);
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter replacement)
{
    return std::exchange(presenter(), std::move(replacement));
}
