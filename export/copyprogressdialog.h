#pragma once

#include "export/copyprogress.h"

#include <QPointer>

class ProgressDialog;

// The standard progress window of a copy run: the program's progress
// dialog, modal, with Cancel.
class CopyProgressDialog : public CopyProgress
{
public:
    explicit CopyProgressDialog(QWidget *parent);
    ~CopyProgressDialog() override;

    void start(int total) override;
    void step(const QString &message) override;
    int abortState() override;
    void showProgress() override;
    void hideProgress() override;

private:
    QPointer<ProgressDialog> m_dialog;
};
