#pragma once

#include <QIcon>
#include <QStatusBar>

class GSpinner;
class QLabel;
class QProgressBar;

// The main window's status bar: a spinner with "Preparing…" while the
// preview pipeline looks at the library, a progress bar while previews are
// rendered. It knows nothing of the pipeline; the window drives it.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    void showPreparing();
    void showImportProgress(int done, int total);
    void clearProgress();
    // Only the spinner; labels and progress bar stay as they are.
    void setBusy(bool busy);
    // The text and the tool tip are shown as written, never read as markup.
    void showStatus(const QString &text, const QIcon &icon, const QString &toolTip);

private:
    void setSpinnerRunning(bool running);

    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
    GSpinner *spinner = nullptr;
    QProgressBar *progressBar = nullptr;
};
