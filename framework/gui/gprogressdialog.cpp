/*
 * Puts a label, a progress bar and a Cancel button into a dialog whose range and value live in the
 * progress bar alone; the accessors and slots pass straight through to it. The Cancel click is
 * forwarded as a signal and changes nothing here. Closing by Escape is blocked in keyPressEvent,
 * and resizeEvent keeps the bar's width in step with the dialog.
 */
#include "framework/gui/gprogressdialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

GProgressDialog::GProgressDialog(const QString &labelText, int minimum, int maximum, QWidget *parent,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setMinimumWidth(200);
    // Takes the close button from the title bar, so the user is led to Cancel, which the owner
    // hears about.
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    m_layout = new QVBoxLayout(this);
    m_label = new QLabel(labelText, this);
    // The steps name the files they work on: shown as written, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_progressBar = new QProgressBar(this);
    // QProgressBar shows a busy indicator instead of steps when minimum and maximum are both 0.
    m_progressBar->setRange(minimum, maximum);
    m_progressBar->setTextVisible(false);
    m_cancelButton = new QPushButton(tr("Cancel"), this);

    m_layout->addWidget(m_label, 0, Qt::AlignCenter);
    m_layout->addWidget(m_progressBar, 100, Qt::AlignCenter);
    m_layout->addWidget(m_cancelButton, 0, Qt::AlignRight);

    connect(m_cancelButton, &QPushButton::clicked, this, &GProgressDialog::cancelClicked);
}

GProgressDialog::~GProgressDialog() = default;

int GProgressDialog::minimum() const
{
    return m_progressBar->minimum();
}

int GProgressDialog::maximum() const
{
    return m_progressBar->maximum();
}

int GProgressDialog::value() const
{
    return m_progressBar->value();
}

void GProgressDialog::setCancelButtonEnabled(bool enabled)
{
    m_cancelButton->setEnabled(enabled);
}

void GProgressDialog::setCancelButtonText(const QString &text)
{
    m_cancelButton->setText(text);
}

void GProgressDialog::setMinimum(int minimum)
{
    // QProgressBar keeps its range in order: a minimum above the present maximum raises the
    // maximum with it.
    m_progressBar->setMinimum(minimum);
}

void GProgressDialog::setMaximum(int maximum)
{
    m_progressBar->setMaximum(maximum);
}

void GProgressDialog::setValue(int progress)
{
    // QProgressBar ignores a value outside its range, so set the range first.
    m_progressBar->setValue(progress);
}

void GProgressDialog::keyPressEvent(QKeyEvent *event)
{
    // The work goes on until the owner stops it; Escape would only hide it.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void GProgressDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QMargins margins = m_layout->contentsMargins();
    // The centred layout item would otherwise keep the bar at its preferred width. A dialog 400
    // wide with margins of 9 on both sides gives a bar of 382.
    m_progressBar->setFixedWidth(width() - margins.left() - margins.right());
}
