#pragma once

#include "framework/core/iprogressabortlistener.h"
#include "framework/gui/gprogressdialog.h"

#include <atomic>

class QLabel;

// The modal window of a long operation that runs on the GUI thread: a
// heading, the message of the last step, a bar and Cancel. Cancel only
// raises a flag that the operation reads through abortState; showing and
// hiding the window is the owner's business. A step lets the event loop run
// at most once per 100 ms. The plain progress window supplies the message
// label, the bar and Cancel.
class ProgressDialog : public GProgressDialog, public IProgressAbortListener
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget *parent = nullptr);

    void start(int total) override;
    // A null message keeps the last one; an empty one clears it.
    void step(const QString &message) override;
    // 2 after Cancel, else 0. Safe to ask from any thread.
    int abortState() override;

    // Cancel, Escape and the close button end here: the flag is set and the
    // window stays open.
    void reject() override;

    // Clears the flag and shows the window without blocking.
    void showProgress();
    // Empties the heading and hides the window.
    void hideProgress();
    // The heading is visible exactly while its text is not empty.
    void setHeading(const QString &text);

    // The clock that throttles event processing, in milliseconds since the
    // epoch; tests replace it.
    using Clock = qint64 (*)();
    void setClock(Clock clock) { m_clock = clock; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_headingLabel;
    // Read by workers that poll the dialog from other threads.
    std::atomic<bool> m_cancelled{false};
    qint64 m_lastEventProcessing = 0;
    Clock m_clock;
};
