#include "framework/gui/progressdialog.h"

#include "framework/gui/widgethelpers.h"

#include <QCoreApplication>
#include <QDateTime>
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
    : QDialog(parent, Qt::Sheet)
    , m_headingLabel(new QLabel(this))
    , m_messageLabel(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_clock(&currentMsecsSinceEpoch)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_headingLabel);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_progressBar);

    QFont headingFont = m_headingLabel->font();
    headingFont.setBold(true);
    m_headingLabel->setFont(headingFont);
    m_headingLabel->hide();

    m_cancelButton->setAutoDefault(false);
    layout->addWidget(rightAlignedInWidget(this, m_cancelButton, 0));
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgressDialog::reject);

    // A busy indicator until the first start.
    m_progressBar->setMinimumWidth(500);
    m_progressBar->setRange(0, 0);
}

void ProgressDialog::start(int total)
{
    m_progressBar->setRange(0, total);
    m_progressBar->setValue(0);
    m_messageLabel->clear();
}

void ProgressDialog::step(const QString &message)
{
    if (!message.isNull())
        m_messageLabel->setText(message);
    m_progressBar->setValue(std::min(m_progressBar->value() + 1, m_progressBar->maximum()));

    const qint64 now = m_clock();
    if (now - m_lastEventProcessing > EventProcessingIntervalMs) {
        m_lastEventProcessing = now;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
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

void ProgressDialog::showProgress()
{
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
