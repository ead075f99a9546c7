#include "app/statisticsconsentdialog.h"

#include "framework/app/translations.h"
#include "framework/core/error.h"
#include "framework/core/glogstream.h"
#include "framework/gui/glinkdispatcher.h"
#include "tracking/consentpage.h"
#include "tracking/metrics.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StatisticsConsentDialog::StatisticsConsentDialog(QWidget *parent)
    : QDialog(parent)
    , m_textLabel(new QLabel(this))
{
    setWindowTitle(tr("Usage statistics"));
    setModal(true);

    QString text;
    try {
        text = statisticsConsentPage(currentLanguage(translationState()));
    } catch (const Error &error) {
        gWarning("HemloomApplication") << "the usage-statistics consent text cannot be read:" << error.text();
    }
    m_hasText = !text.trimmed().isEmpty();
    m_textLabel->setObjectName(QStringLiteral("consentText"));
    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setText(text);
    // Links go through the dispatcher, which hands the desktop only the
    // schemes it allows.
    GLinkDispatcher::takeLinksOf(m_textLabel);
    m_textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto *buttons = new QDialogButtonBox(this);
    m_acceptButton = buttons->addButton(tr("Accept"), QDialogButtonBox::AcceptRole);
    m_declineButton = buttons->addButton(tr("Decline"), QDialogButtonBox::RejectRole);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_declineButton->setObjectName(QStringLiteral("declineButton"));
    // A focused auto-default button would take Return itself.
    m_acceptButton->setAutoDefault(false);
    m_declineButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textLabel);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

void StatisticsConsentDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The button box has just made Accept the default button, as it does
    // for its first accept button whenever it is shown; undone, so that
    // Accept is not drawn as the answer Enter would give.
    m_acceptButton->setDefault(false);
    m_declineButton->setDefault(false);
    if (m_hasText)
        Metrics::markTrackingAgreementPresented();
}

void StatisticsConsentDialog::keyPressEvent(QKeyEvent *event)
{
    // Taken here, whichever button has the focus: pressing Enter without
    // reading is no answer.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool askStatisticsConsent(QWidget *parent)
{
    StatisticsConsentDialog dialog(parent);
    if (!dialog.hasText())
        return false;
    return dialog.exec() == QDialog::Accepted;
}
