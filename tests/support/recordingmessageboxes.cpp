#include "tests/support/recordingmessageboxes.h"

#include <QLabel>
#include <QPushButton>

RecordingMessageBoxes::RecordingMessageBoxes(int answer)
{
    m_previous = setMessageBoxPresenter([this, answer](QMessageBox &box) {
        QPushButton *defaultButton = box.defaultButton();
        const auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        const bool plainText = box.textFormat() == Qt::PlainText
                               && (!informative || informative->textFormat() == Qt::PlainText);
        m_shown.append({box.windowTitle(), box.text(), box.informativeText(), box.standardButtons(),
                        defaultButton ? box.standardButton(defaultButton) : QMessageBox::NoButton, plainText});
        return answer;
    });
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    setMessageBoxPresenter(m_previous);
}
