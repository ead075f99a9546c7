/*
 * Passes each call of the copy progress interface on to a progress dialog it creates.
 */
#include "export/copyprogressdialog.h"

#include "framework/gui/progressdialog.h"

CopyProgressDialog::CopyProgressDialog(QWidget *parent)
    : m_dialog(new ProgressDialog(parent))
{
}

CopyProgressDialog::~CopyProgressDialog()
{
    // A QPointer turns null once its object is destroyed, and deleting null does nothing.
    delete m_dialog;
}

void CopyProgressDialog::start(int total)
{
    m_dialog->start(total);
}

void CopyProgressDialog::step(const QString &message)
{
    m_dialog->step(message);
}

int CopyProgressDialog::abortState()
{
    return m_dialog->abortState();
}

void CopyProgressDialog::showProgress()
{
    m_dialog->showProgress();
}

void CopyProgressDialog::hideProgress()
{
    m_dialog->hideProgress();
}
