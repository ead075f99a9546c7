#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class VerificationScanController;

// Shows a verification scan while it runs, lets the user cancel it, and at
// the end lists the designs that crashed preview generation with the offer
// to send them to the maker. Never ends with a rejected result: the outcome
// is read from the scan, not from the dialog.
class VerificationDialog : public QDialog
{
    Q_OBJECT

public:
    VerificationDialog(VerificationScanController *controller, int designCount, QWidget *parent = nullptr);

    // Switches to the result view listing these designs.
    void showCulprits(const QStringList &paths);

    // Close button and Escape: cancel a running scan (the dialog closes when
    // the scan has finished), else close.
    void reject() override;

signals:
    // The user agreed to send the listed files.
    void submitRequested();

private:
    VerificationScanController *m_controller;
    QLabel *m_headerLabel;
    QLabel *m_currentFileLabel;
    QLabel *m_consentLabel;
    QProgressBar *m_progressBar;
    QListWidget *m_culpritList;
    QPushButton *m_cancelButton;
    QPushButton *m_submitButton;
    QPushButton *m_continueButton;
};
