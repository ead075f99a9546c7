/*
 * Lays out an icon, a message, a spinner and a progress bar, and switches them between states on
 * request. showPreparing and showImportProgress each hide the other's indicator, clearProgress
 * hides both, and setSpinnerRunning is the one place that starts or stops the spinner. showStatus
 * changes the message and icon but leaves both indicators alone.
 */
#include "ui/browser/statusbar.h"

#include "framework/gui/gspinner.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"

#include <QLabel>
#include <QProgressBar>

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
    , iconLabel(new QLabel(this))
    , messageLabel(new QLabel(this))
    , spinner(new GSpinner(this))
    , progressBar(new QProgressBar(this))
{
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    // A status may name a design or a folder: shown as written.
    messageLabel->setTextFormat(Qt::PlainText);
    spinner->setObjectName(QStringLiteral("spinner"));
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->setMaximumWidth(160);
    progressBar->hide();
    setThemedStyleSheet(this, statusBarStyleSheet);
    // Permanent widgets stay visible while QStatusBar shows a temporary message.
    addPermanentWidget(iconLabel);
    addPermanentWidget(messageLabel);
    addPermanentWidget(spinner);
    addPermanentWidget(progressBar);
    setSpinnerRunning(false);
}

void StatusBar::showPreparing()
{
    messageLabel->setText(tr("Preparing\u2026"));
    progressBar->hide();
    setSpinnerRunning(true);
}

void StatusBar::showImportProgress(int done, int total)
{
    setSpinnerRunning(false);
    // The range comes first because setValue ignores values outside it; a total of 0 turns the bar
    // into a busy indicator.
    progressBar->setRange(0, total);
    progressBar->setValue(done);
    progressBar->show();
    messageLabel->setText(tr("Importing designs %1 of %2").arg(done).arg(total));
}

void StatusBar::clearProgress()
{
    progressBar->hide();
    // The icon and the tool tip from showStatus stay.
    messageLabel->clear();
    setSpinnerRunning(false);
}

void StatusBar::setBusy(bool busy)
{
    setSpinnerRunning(busy);
}

void StatusBar::showStatus(const QString &text, const QIcon &icon, const QString &toolTip)
{
    messageLabel->setText(text);
    messageLabel->setToolTip(plainTextToolTip(toolTip));
    // A null icon clears the label.
    iconLabel->setPixmap(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
}

void StatusBar::setSpinnerRunning(bool running)
{
    if (running) {
        spinner->start();
        spinner->show();
    } else {
        spinner->stop();
        spinner->hide();
    }
}
