/*
 * Builds a tree of log categories with a checkable box per level and writes each toggle back to
 * the log server. The constructor adds a root row, then splits the known categories into nested
 * rows, and connects the change signal last. Each box below the root carries its category path and
 * level as item data, which is how onItemChanged knows what to alter.
 */
#include "framework/app/glogsettingswidget.h"

#include "framework/core/glogserver.h"

#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The order must match the header labels after "Facility", since makeRow appends one box per entry
// from column 1 on.
constexpr int levelBits[] = {GLogServer::Debug, GLogServer::Warning, GLogServer::Function};

QList<QStandardItem *> makeRow(const QString &segment, const QString &path)
{
    QList<QStandardItem *> row{new QStandardItem(segment)};
    GLogServer *server = GLogServer::instance();
    for (int level : levelBits) {
        auto *box = new QStandardItem;
        box->setCheckable(true);
        // The root row passes a null path, so its boxes get neither data nor a check state from
        // the server.
        if (!path.isNull()) {
            box->setData(path, GLogSettingsWidget::PathRole);
            box->setData(level, GLogSettingsWidget::LevelRole);
            const bool enabled = server && server->isEnabled(path.toUtf8().constData(), level);
            box->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
        }
        row.append(box);
    }
    return row;
}

} // namespace

GLogSettingsWidget::GLogSettingsWidget()
    : m_model(new QStandardItemModel(0, 4, this))
    , m_view(new QTreeView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    m_model->setHorizontalHeaderLabels(
        {tr("Facility"), QStringLiteral("DEBG"), QStringLiteral("WARN"), QStringLiteral("FUNC")});
    // The root row's boxes carry no category: toggling them changes nothing.
    const QList<QStandardItem *> rootRow = makeRow(QStringLiteral("/"), QString());
    m_root = rootRow.first();
    m_model->appendRow(rootRow);
    if (GLogServer *server = GLogServer::instance()) {
        for (const QString &category : server->knownCategories())
            addCategory(category);
    }
    // Connected after filling, so the initial states change nothing.
    connect(m_model, &QStandardItemModel::itemChanged, this, &GLogSettingsWidget::onItemChanged);
    m_view->setModel(m_model);
    m_view->expandAll();
}

GLogSettingsWidget::~GLogSettingsWidget() = default;

void GLogSettingsWidget::addCategory(const QString &category)
{
    const QString separator = category.contains(QStringLiteral("::")) ? QStringLiteral("::") : QStringLiteral("/");
    const QStringList segments = category.split(separator);
    QStandardItem *node = m_root;
    QString path;
    for (const QString &segment : segments) {
        // Each level of the tree gets the path up to itself: "a/b/c" yields "a", "a/b" and
        // "a/b/c", each with its own boxes. Rows already there are reused, so "a/b" and "a/d"
        // share the row "a".
        path = node == m_root ? segment : path + separator + segment;
        QStandardItem *child = nullptr;
        for (int row = 0; row < node->rowCount() && !child; ++row) {
            if (node->child(row, 0)->text() == segment)
                child = node->child(row, 0);
        }
        if (!child) {
            const QList<QStandardItem *> row = makeRow(segment, path);
            node->appendRow(row);
            child = row.first();
        }
        node = child;
    }
}

// Also called for changes to the segment texts and root boxes, which have no path and are ignored.
// For the others the current mask is read first and a single level set or cleared, so the
// category's other levels stay as they are.
void GLogSettingsWidget::onItemChanged(QStandardItem *item)
{
    const QString path = item->data(PathRole).toString();
    GLogServer *server = GLogServer::instance();
    if (path.isEmpty() || !server)
        return;
    const int level = item->data(LevelRole).toInt();
    const int mask = server->categoryMask(path);
    const int changed = item->checkState() == Qt::Checked ? (mask | level) : (mask & ~level);
    server->setCategoryMask(path.toUtf8().constData(), changed);
}
