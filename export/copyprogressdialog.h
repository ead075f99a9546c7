#pragma once

#include "export/copyprogress.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;

// The standard progress window of a copy run: a modal progress bar with
// Cancel that lets the event loop run at most every 100 ms.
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
    void processEvents();

    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceEvents;
    int m_value = 0;
};
