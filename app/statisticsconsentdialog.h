#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Asks the user once, at the first start, whether usage statistics may be
// sent: the consent text in the interface language, with Accept and
// Decline. Showing the dialog is recorded as the text's presentation.
// Consent is given only by choosing Accept: the dialog has no default
// button, so Return or Enter takes neither answer; Escape declines.
class StatisticsConsentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsConsentDialog(QWidget *parent = nullptr);

    // False when the consent text cannot be read: the dialog must not be
    // shown then, as the user could not know what he agrees to.
    bool hasText() const { return m_hasText; }
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *acceptButton() const { return m_acceptButton; }
    QPushButton *declineButton() const { return m_declineButton; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_textLabel;
    QPushButton *m_acceptButton;
    QPushButton *m_declineButton;
    bool m_hasText = false;
};

// Shows the dialog and returns once the user has answered: true when he
// accepted. Switching statistics on is the caller's.
bool askStatisticsConsent(QWidget *parent = nullptr);
