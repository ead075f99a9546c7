/*
 * Shows recorded onboarding actions as table rows. The constructor picks one of two forms: while
 * recording is enabled it builds the table, subscribes to the recorder and then replays what was
 * recorded before, both through appendAction; otherwise it shows only a label with the reason, and
 * the table and the timer stay null. Added rows share one short timer whose timeout refits the
 * columns, so a burst of actions does not cost a refit per row.
 */
#include "tracking/gui/onboardingmonitorwindow.h"

#include "tracking/onboardingrecorder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lower bounds in pixels, in the order ms, context, action, details. The column loops run to a
// literal 4, so a new column needs an entry here as well as a header label and a cell in
// appendAction.
constexpr int MinimumColumnWidths[] = {100, 150, 350, 300};
const QColor MetricsRowColor(136, 136, 136);

} // namespace

QString detailsText(const QMap<QString, QString> &details)
{
    QStringList entries;
    for (auto it = details.cbegin(); it != details.cend(); ++it)
        entries.append(it.key() + QLatin1Char('=') + it.value());
    return entries.join(QStringLiteral(", "));
}

OnboardingMonitorWindow::OnboardingMonitorWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Onboarding Monitor"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(1000, 800);

    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    if (!OnboardingRecorder::isEnabled()) {
        // Leaves m_table null, which appendAction and clearActions test before they touch it.
        buildInactiveForm();
        return;
    }

    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("ms"), QStringLiteral("context"), QStringLiteral("action"), QStringLiteral("details")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < 4; ++column)
        m_table->setColumnWidth(column, MinimumColumnWidths[column]);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();

    // Must exist before the replay at the end of the constructor, because appendAction uses it
    // without a null test.
    m_columnTimer = new QTimer(this);
    m_columnTimer->setSingleShot(true);
    m_columnTimer->setInterval(250);
    connect(m_columnTimer, &QTimer::timeout, this, &OnboardingMonitorWindow::fitColumns);

    auto *clearButton = new QPushButton(tr("Clear"), this);
    connect(clearButton, &QPushButton::clicked, this, &OnboardingMonitorWindow::clearActions);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clearButton);
    layout->addLayout(buttons);

    // Connected before the copy, so nothing recorded meanwhile is missed.
    connect(recorder, &OnboardingRecorder::actionRecorded, this, &OnboardingMonitorWindow::appendAction,
            Qt::QueuedConnection);
    for (const TrackedAction &action : recorder->actions())
        appendAction(action);
}

void OnboardingMonitorWindow::buildInactiveForm()
{
    const OnboardingRecorder *recorder = OnboardingRecorder::instance();
    const QString reason = recorder ? recorder->disabledReason() : QStringLiteral("onboarding tracking has not started");
    auto *label = new QLabel(tr("Onboarding tracking is disabled this session.\n\nReason: %1").arg(reason), this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

void OnboardingMonitorWindow::appendAction(const TrackedAction &action)
{
    if (!m_table)
        return;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const QStringList cells{QString::number(action.t), action.context, action.action, detailsText(action.details)};
    for (int column = 0; column < 4; ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        if (action.context == QLatin1String("Metrics"))
            item->setForeground(MetricsRowColor);
        m_table->setItem(row, column, item);
    }
    // Not restarted while it runs: rows added at 0, 100 and 200 ms share one fit at about 250 ms.
    // Restarting it for each row would put the fit off for as long as actions kept coming.
    if (!m_columnTimer->isActive())
        m_columnTimer->start();
    m_table->scrollToBottom();
}

void OnboardingMonitorWindow::clearActions()
{
    if (m_table)
        m_table->setRowCount(0);
}

void OnboardingMonitorWindow::fitColumns()
{
    // Fits to the contents first and then raises to the minimum: a first column that needs 60
    // pixels ends at 100, one that needs 180 stays at 180. A width the user dragged is lost at the
    // next fit.
    for (int column = 0; column < 4; ++column) {
        m_table->resizeColumnToContents(column);
        if (m_table->columnWidth(column) < MinimumColumnWidths[column])
            m_table->setColumnWidth(column, MinimumColumnWidths[column]);
    }
}
