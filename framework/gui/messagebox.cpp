/*
 * Builds, fills and runs modal message boxes. The one-call functions go through createMessageBox,
 * setMessageBoxTexts and execMessageBox; callers with other needs use the same steps and adjust
 * the box in between. execMessageBox settles icon, text format and links just before showing, so
 * that a box built by hand is treated like the others. One presenter, shared by the whole process,
 * can take the place of the real modal run.
 */
#include "framework/gui/messagebox.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/gsvgpixmap.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Returns a reference to the one stored presenter, created empty on first use, so that
// setMessageBoxPresenter can swap it in place.
MessageBoxPresenter &presenter()
{
    static MessageBoxPresenter current;
    return current;
}

// The kind whose icon stands in for one of QMessageBox's standard icons;
// -1 for none.
int kindOfStandardIcon(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return MessageBoxKind::Critical;
    case QMessageBox::Warning:
        return MessageBoxKind::Warning;
    case QMessageBox::Information:
        return MessageBoxKind::Information;
    case QMessageBox::Question:
        return MessageBoxKind::Question;
    default:
        return -1;
    }
}

QLabel *informativeLabel(QMessageBox &box)
{
    // Qt gives this label a fixed object name but no accessor. The label exists only while the box
    // has an informative text, so callers must expect null.
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
}

// The box offers no format for its informative text; its label has one.
void setInformativeTextFormat(QMessageBox &box, Qt::TextFormat format)
{
    if (QLabel *informative = informativeLabel(box))
        informative->setTextFormat(format);
}

void setTexts(QMessageBox &box, const QString &text, const QString &informativeText, Qt::TextFormat format)
{
    box.setTextFormat(format);
    box.setText(text);
    // The line feed keeps the text from being empty even when informativeText is, so Qt creates
    // the label that the next call needs. Setting the format before this line would find no label
    // in a new box.
    box.setInformativeText(informativeText + QLatin1Char('\n'));
    setInformativeTextFormat(box, format);
}

} // namespace

QString messageBoxIconPath(int kind)
{
    switch (kind) {
    case MessageBoxKind::Critical:
        return QStringLiteral(":vlm_icons/messagebox/critical.svg");
    case MessageBoxKind::Warning:
        return QStringLiteral(":vlm_icons/messagebox/warning.svg");
    case MessageBoxKind::Information:
        return QStringLiteral(":vlm_icons/messagebox/info.svg");
    case MessageBoxKind::Question:
        return QStringLiteral(":vlm_icons/messagebox/question.svg");
    default:
        // The empty path is what tells setMessageBoxIcon to leave the box without an icon for an
        // unknown kind.
        return QString();
    }
}

std::unique_ptr<QMessageBox> createMessageBox(int kind)
{
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    setMessageBoxIcon(*box, kind);
    switch (kind) {
    case MessageBoxKind::Critical:
    case MessageBoxKind::Warning:
    case MessageBoxKind::Information:
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        break;
    case MessageBoxKind::Question:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // With No as default, pressing Enter straight away does not confirm the question.
        box->setDefaultButton(QMessageBox::No);
        break;
    default:
        break;
    }
    return box;
}

void setMessageBoxTexts(QMessageBox &box, const QString &text, const QString &informativeText)
{
    setTexts(box, text, informativeText, Qt::PlainText);
}

void setMessageBoxRichTexts(QMessageBox &box, const QString &text, const QString &informativeText)
{
    setTexts(box, text, informativeText, Qt::RichText);
}

int showMessageBox(int kind, const QString &text, const QString &informativeText)
{
    const std::unique_ptr<QMessageBox> box = createMessageBox(kind);
    setMessageBoxTexts(*box, text, informativeText);
    return execMessageBox(*box);
}

void setMessageBoxIcon(QMessageBox &box, int kind)
{
    const QString icon = messageBoxIconPath(kind);
    if (icon.isEmpty())
        return;
    box.setIconPixmap(GSvgPixmap(icon));
    // The box is the context object of the connection, so the connection ends with the box and the
    // captured reference is not used after that. The path is captured by value because the local
    // string is gone by then.
    QObject::connect(&ColorSchemeSource::instance(), &ColorSchemeSource::colorSchemeChanged, &box,
                     [&box, icon] { box.setIconPixmap(GSvgPixmap(icon)); });
}

int execMessageBox(QMessageBox &box)
{
    // Setting a pixmap resets the box's standard icon to NoIcon. A box from createMessageBox
    // therefore yields -1 here, keeps its icon and gets no second connection to the colour scheme.
    if (const int kind = kindOfStandardIcon(box.icon()); kind >= 0)
        setMessageBoxIcon(box, kind);
    // Qt guesses rich text from a leading tag, which a name can bring
    // ("<b>tulip</b>.pes"): only a box that asked for rich text gets it.
    if (box.textFormat() == Qt::AutoText)
        box.setTextFormat(Qt::PlainText);
    if (QLabel *informative = informativeLabel(box); informative && informative->textFormat() == Qt::AutoText)
        informative->setTextFormat(Qt::PlainText);
    // The box's labels would open the links of its texts themselves: any
    // scheme, and a link that nothing opens only leaves a line in the log.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        // Only labels still set to open links by themselves are handed over; one whose links are
        // already handled otherwise is left alone.
        if (label->openExternalLinks())
            GLinkDispatcher::takeLinksOf(label);
    }
    // The presenter comes last, so it sees the box exactly as the user would, and its result
    // replaces that of exec().
    if (presenter())
        return presenter()(box);
    return box.exec();
}

int messageBoxCritical(const QString &text, const QString &informativeText)
{
    return showMessageBox(MessageBoxKind::Critical, text, informativeText);
}

int messageBoxWarning(const QString &text, const QString &informativeText)
{
    return showMessageBox(MessageBoxKind::Warning, text, informativeText);
}

int messageBoxInformation(const QString &text, const QString &informativeText)
{
    return showMessageBox(MessageBoxKind::Information, text, informativeText);
}

int messageBoxQuestion(const QString &text, const QString &informativeText)
{
    return showMessageBox(MessageBoxKind::Question, text, informativeText);
}

void setMessageBoxButtons(QMessageBox &box, QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton defaultButton)
{
    box.setStandardButtons(buttons);
    // The default can only be chosen among buttons the box already has, so the buttons must be set
    // first.
    box.setDefaultButton(defaultButton);
}

QPushButton *addMessageBoxButton(QMessageBox &box, const QString &text, QMessageBox::ButtonRole role)
{
    return box.addButton(text, role);
}

void setMessageBoxDetailedText(QMessageBox &box, const QString &text)
{
    box.setDetailedText(text);
}

QMessageBox::ButtonRole messageBoxClickedRole(const QMessageBox &box)
{
    // Null before the box has run, and also when a presenter returned a result without clicking a
    // button.
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? box.buttonRole(clicked) : QMessageBox::InvalidRole;
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter replacement)
{
    // Passing the returned presenter back in later restores the earlier state.
    return std::exchange(presenter(), std::move(replacement));
}

QString messageBoxList(const QStringList &lines, int shown)
{
    // With 12 lines and shown at 10, ten lines are kept, rest is 2 and "and 2 more" follows as an
    // eleventh line. With 10 lines or fewer, rest is 0 and nothing is added. A negative shown
    // keeps all lines.
    QStringList kept = lines.mid(0, shown);
    const int rest = int(lines.size() - kept.size());
    if (rest > 0)
        kept.append(QCoreApplication::translate("MessageBox", "and %n more", nullptr, rest));
    return kept.join(QLatin1Char('\n'));
}

void reportNotOpened(const QStringList &targets)
{
    if (targets.isEmpty())
        return;
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Warning);
    // No count in the text: the framework's texts have no English catalogue
    // for plural forms, and the list says how many.
    const QString text = targets.size() == 1
        ? QCoreApplication::translate("MessageBox", "No program on this computer is set up to open this:")
        : QCoreApplication::translate("MessageBox", "No program on this computer is set up to open these:");
    // Targets are shown as plain text and cut at the default of ten, so 25 targets give ten lines
    // and "and 15 more".
    setMessageBoxTexts(*box, text, messageBoxList(targets));
    execMessageBox(*box);
}
