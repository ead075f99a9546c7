#include "export/copyprogressdialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
constexpr qint64 eventInterval = 100; // ms
}

CopyProgressDialog::CopyProgressDialog(QWidget *parent)
    : m_dialog(new QProgressDialog(parent))
{
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->hide();
}

CopyProgressDialog::~CopyProgressDialog()
{
    delete m_dialog;
}

void CopyProgressDialog::start(int total)
{
    m_value = 0;
    m_dialog->setRange(0, total);
    m_dialog->setValue(0);
}

void CopyProgressDialog::step(const QString &message)
{
    if (!message.isNull())
        m_dialog->setLabelText(message);
    m_dialog->setValue(qMin(++m_value, m_dialog->maximum()));
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= eventInterval)
        processEvents();
}

int CopyProgressDialog::abortState()
{
    return m_dialog->wasCanceled() ? 1 : 0;
}

void CopyProgressDialog::showProgress()
{
    m_dialog->show();
    processEvents();
}

void CopyProgressDialog::hideProgress()
{
    m_dialog->hide();
}

void CopyProgressDialog::processEvents()
{
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}
