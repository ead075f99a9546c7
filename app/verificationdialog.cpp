/*
 * Builds a single window that serves two views in turn and switches between them by hiding and
 * showing widgets. While the scan runs, the controller's signals feed the file label and the
 * progress bar, and Cancel goes straight back to the controller. showCulprits() then swaps in the
 * list, the consent text and the two closing buttons. Both of those end in accept(), and reject()
 * is overridden to end there too once no scan is running.
 */
#include "app/verificationdialog.h"

#include "framework/core/gsettings.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/widgethelpers.h"
#include "previews/verificationscancontroller.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

VerificationDialog::VerificationDialog(VerificationScanController *controller, int designCount, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
    , m_headerLabel(new QLabel(this))
    , m_currentFileLabel(new QLabel(this))
    , m_consentLabel(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
    , m_culpritList(new QListWidget(this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_submitButton(new QPushButton(tr("Submit files"), this))
    , m_continueButton(new QPushButton(tr("Continue"), this))
{
    setWindowTitle(tr("Verifying design files"));
    setModal(true);

    m_headerLabel->setText(tr("hemloomZidididaz closed unexpectedly while generating previews.\n"
                              "Your design files are being checked — this happens only once."));
    // File names come from the user's disk, so one that contains markup is shown literally.
    m_currentFileLabel->setTextFormat(Qt::PlainText);
    m_currentFileLabel->setObjectName(QStringLiteral("currentFileLabel"));
    m_consentLabel->setWordWrap(true);
    GLinkDispatcher::takeLinksOf(m_consentLabel);
    m_consentLabel->setTextFormat(Qt::RichText);
    // The address is escaped because it lands inside an href attribute. Both placeholders are
    // filled by one arg() call, so a percent sequence within the address is not taken for a
    // placeholder.
    m_consentLabel->setText(
        tr("Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. "
           "We do not use them for any other purpose. The files are transmitted through an encrypted connection "
           "and processed according to our ")
        + QStringLiteral("<a href=\"%1\">%2</a>.")
              .arg(GSettings().privacyPolicyAddress().toHtmlEscaped(), tr("privacy policy")));
    m_consentLabel->hide();
    m_progressBar->setRange(0, designCount);
    m_progressBar->setValue(0);
    m_culpritList->setSelectionMode(QAbstractItemView::NoSelection);
    m_culpritList->setFocusPolicy(Qt::NoFocus);
    m_culpritList->hide();
    m_submitButton->hide();
    m_continueButton->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_continueButton);
    buttons->addWidget(m_submitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_headerLabel);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_currentFileLabel);
    layout->addWidget(m_culpritList);
    layout->addWidget(m_consentLabel);
    layout->addLayout(buttons);

    connect(controller, &VerificationScanController::fileStarted, this,
            [this](const QString &path) { m_currentFileLabel->setText(QFileInfo(path).fileName()); });
    // The total reported by the controller replaces the count given to the constructor.
    connect(controller, &VerificationScanController::progress, this, [this](int done, int total) {
        m_progressBar->setRange(0, total);
        m_progressBar->setValue(done);
    });
    connect(m_cancelButton, &QPushButton::clicked, controller, &VerificationScanController::cancel);
    // The signal goes out before accept(), so a directly connected receiver has run by the time
    // the dialog closes.
    connect(m_submitButton, &QPushButton::clicked, this, [this] {
        emit submitRequested();
        accept();
    });
    connect(m_continueButton, &QPushButton::clicked, this, &QDialog::accept);
}

void VerificationDialog::showCulprits(const QStringList &paths)
{
    // The count fills %n and lets a translation pick its plural form.
    m_headerLabel->setText(tr("%n design file(s) crashed preview generation and were skipped.", nullptr,
                              int(paths.size())));
    m_currentFileLabel->clear();
    m_progressBar->hide();
    m_cancelButton->hide();
    for (const QString &path : paths) {
        auto *item = new QListWidgetItem(QFileInfo(path).fileName(), m_culpritList);
        // Rows show bare file names, so the full path in the tooltip tells apart equal names from
        // different folders.
        item->setToolTip(plainTextToolTip(path));
        // Enabled alone keeps the row from being greyed out, yet neither selectable nor editable.
        item->setFlags(Qt::ItemIsEnabled);
    }
    m_culpritList->show();
    m_consentLabel->show();
    m_continueButton->show();
    m_submitButton->show();
    m_submitButton->setDefault(true);

    // The window still has the checking view's size, which leaves the
    // wrapped consent text a line or two: it grows to show the result whole.
    resize(width(), std::max(height(), heightForWidth(width())));
}

void VerificationDialog::reject()
{
    // QDialog routes Escape and the close button here. Any status other than Running closes with
    // Accepted.
    if (m_controller->scanState().snapshot().status != VerificationScanState::Running) {
        accept();
        return;
    }
    // This only asks the scan to stop; the dialog stays open.
    m_controller->cancel();
}
