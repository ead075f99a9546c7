/*
 * Replaces the message box presenter with one that records the box's contents, clicks a link if
 * asked to, and returns the fixed answer without running the box's own event loop. The presenter
 * captures this object, and the destructor puts the earlier one back, so nested recorders must end
 * in reverse order.
 */
#include "tests/support/recordingmessageboxes.h"

#include "tests/support/labellinks.h"
#include "tests/support/showntext.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Shows the box because the link has to be visible to be clicked. The main text is tried before
// the informative one, and the first successful click ends the search.
void clickFirstShownLink(QMessageBox &box)
{
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return;
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto *label = box.findChild<QLabel *>(QLatin1String(name));
        if (label && clickShownLink(label))
            break;
    }
    box.hide();
}

} // namespace

RecordingMessageBoxes::RecordingMessageBoxes(int answer)
{
    m_previous = setMessageBoxPresenter([this, answer](QMessageBox &box) {
        QPushButton *defaultButton = box.defaultButton();
        const auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        // The informative label may be absent, and then only the main text's format decides.
        const bool plainText = box.textFormat() == Qt::PlainText
                               && (!informative || informative->textFormat() == Qt::PlainText);
        const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QStringList links = shownLinks(label);
        if (informative)
            links += shownLinks(informative);
        m_shown.append({box.windowTitle(), box.text(), box.informativeText(), box.standardButtons(),
                        defaultButton ? box.standardButton(defaultButton) : QMessageBox::NoButton, plainText,
                        shownText(label), informative ? shownText(informative) : QString(), links,
                        box.detailedText()});
        // Comes after the append, since the click may bring up another box, which enters this
        // presenter again and is recorded second.
        if (m_clickLinks)
            clickFirstShownLink(box);
        return answer;
    });
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    setMessageBoxPresenter(m_previous);
}
