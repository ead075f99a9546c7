#include "tests/support/recordingmessageboxes.h"

#include <QPushButton>

RecordingMessageBoxes::RecordingMessageBoxes(int answer)
{
    m_previous = setMessageBoxPresenter([this, answer](QMessageBox &box) {
        QPushButton *defaultButton = box.defaultButton();
        m_shown.append({box.windowTitle(), box.text(), box.informativeText(), box.standardButtons(),
                        defaultButton ? box.standardButton(defaultButton) : QMessageBox::NoButton});
        return answer;
    });
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    setMessageBoxPresenter(m_previous);
}
