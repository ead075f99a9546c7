#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The plain progress window: a text, a bar without a percentage and a Cancel
// button that only reports the click; the owner decides what Cancel means.
// Escape does not close it, and the bar always spans the dialog's width.
class GProgressDialog : public QDialog
{
    Q_OBJECT

public:
    GProgressDialog(const QString &labelText, int minimum, int maximum, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = {});
    ~GProgressDialog() override;

    int minimum() const;
    int maximum() const;
    int value() const;

    void setCancelButtonEnabled(bool enabled);
    void setCancelButtonText(const QString &text);

signals:
    void cancelClicked();

public slots:
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int progress);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // For dialogs that build on this one.
    QVBoxLayout *progressLayout() const { return m_layout; }
    QLabel *label() const { return m_label; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    QVBoxLayout *m_layout;
    QLabel *m_label;
    QProgressBar *m_progressBar;
    QPushButton *m_cancelButton;
};
