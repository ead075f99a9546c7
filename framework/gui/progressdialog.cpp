/*
 * Shows the progress of a long operation that itself keeps the GUI thread busy. The operation
 * calls start with its total and then step for each unit; step runs pending events now and then,
 * which lets Cancel or Escape reach reject. The request then travels only through an atomic flag,
 * so the operation has to keep asking abortState.
 */
#include "framework/gui/progressdialog.h"

#include "framework/core/eventpass.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint64 EventProcessingIntervalMs = 100;
constexpr int CancelledState = 2;

qint64 currentMsecsSinceEpoch()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

ProgressDialog::ProgressDialog(QWidget *parent)
    // A busy indicator until the first start.
    : GProgressDialog(QString(), 0, 0, parent, Qt::Sheet)
    , m_headingLabel(new QLabel(this))
    , m_clock(&currentMsecsSinceEpoch)
{
    setModal(true);
    // The close button cancels here, as Escape does.
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    m_headingLabel->setTextFormat(Qt::PlainText);
    progressLayout()->insertWidget(0, m_headingLabel);
    progressLayout()->setAlignment(label(), {});

    QFont headingFont = m_headingLabel->font();
    headingFont.setBold(true);
    m_headingLabel->setFont(headingFont);
    m_headingLabel->hide();

    // An auto-default button would react to Enter and cancel the operation.
    cancelButton()->setAutoDefault(false);
    connect(this, &GProgressDialog::cancelClicked, this, &ProgressDialog::reject);
    progressBar()->setMinimumWidth(500);
    progressBar()->setTextVisible(true);
}

void ProgressDialog::start(int total)
{
    progressBar()->setRange(0, total);
    progressBar()->setValue(0);
    label()->clear();
}

void ProgressDialog::step(const QString &message)
{
    if (!message.isNull())
        label()->setText(message);
    // Extra steps stop at the maximum: after start(3), a fourth step leaves the bar at 3.
    progressBar()->setValue(std::min(progressBar()->value() + 1, progressBar()->maximum()));

    const qint64 now = m_clock();
    if (now - m_lastEventProcessing > EventProcessingIntervalMs) {
        // Stored before the events run, so a step called from within them does not start another
        // pass right away.
        m_lastEventProcessing = now;
        EventPass::run();
    }
}

int ProgressDialog::abortState()
{
    return m_cancelled.load() ? CancelledState : 0;
}

void ProgressDialog::reject()
{
    m_cancelled.store(true);
}

void ProgressDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape cancels the operation instead of being ignored.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    GProgressDialog::keyPressEvent(event);
}

void ProgressDialog::showProgress()
{
    // Cleared here and not in start, so a Cancel holds across several starts within one showing.
    m_cancelled.store(false);
    show();
}

void ProgressDialog::hideProgress()
{
    setHeading(QString());
    hide();
}

void ProgressDialog::setHeading(const QString &text)
{
    m_headingLabel->setText(text);
    m_headingLabel->setVisible(!text.isEmpty());
}
