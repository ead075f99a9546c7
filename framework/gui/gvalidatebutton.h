#pragma once

#include <QObject>
#include <QString>

// An action that a validation message carries; the popup shows it as a push
// button with the text as caption. Made without a Qt parent: the message
// owns it.
class GValidateButton : public QObject
{
    Q_OBJECT

public:
    explicit GValidateButton(const QString &text);

    QString text() const { return m_text; }

Q_SIGNALS:
    // After the action: whoever shows the message validates again.
    void revalidate();

public Q_SLOTS:
    // Runs exec from the event loop, after the click that asked for it is
    // handled (the action usually rebuilds the row holding the button).
    void triggerExecution();
    virtual void exec() = 0;

private:
    QString m_text;
};
