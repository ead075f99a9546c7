/*
 * Checks a tree of log categories whose tick boxes switch single levels on and off in the log
 * server. Categories are split at "/" and "::" into nested nodes below a root "/", and each row
 * has a name followed by debug, warning and function boxes. Tests build a fresh widget but share
 * one server, whose categories are set up once in initTestCase. Masks changed by one test are
 * therefore visible to the next, so the tests that clear a box tick it again before they end.
 */
#include "framework/app/glogsettingswidget.h"
#include "framework/core/glogserver.h"

#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

namespace {

// Column positions, not log levels: the Function column is 3 while its level is 16. The server's
// levels are written with the GLogServer prefix.
enum Column { Name = 0, Debug = 1, Warning = 2, Function = 3 };

// The row of the node reached by the segments from the root "/".
QList<QStandardItem *> rowOf(const GLogSettingsWidget &widget, const QStringList &segments)
{
    // Walks down one level per segment, comparing the text in column 0, since child rows hang from
    // the first item of a row. For {"a", "c"} it finds "a" below "/", then "c" below "a". No
    // segments at all gives the root row, and an unknown segment gives an empty list. The items
    // belong to the widget's model, so the result must not be used after the widget is gone.
    QStandardItem *node = widget.model()->item(0, 0);
    QStandardItem *parent = widget.model()->invisibleRootItem();
    int found = 0;
    for (const QString &segment : segments) {
        parent = node;
        node = nullptr;
        for (int row = 0; row < parent->rowCount(); ++row) {
            if (parent->child(row, 0)->text() == segment) {
                node = parent->child(row, 0);
                found = row;
                break;
            }
        }
        if (!node)
            return {};
    }
    QList<QStandardItem *> row;
    for (int column = 0; column < 4; ++column)
        row.append(parent->child(found, column));
    return row;
}

int childCount(const GLogSettingsWidget &widget, const QStringList &segments)
{
    return rowOf(widget, segments).value(0)->rowCount();
}

} // namespace

class TestGLogSettingsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void header();
    void categoriesShareTheirLeadingSegments();
    void boxesActOnTheFullPath_data();
    void boxesActOnTheFullPath();
    void clearingAndTickingTheDebugBox();
    void initialStatesFollowTheServer();
    void rootBoxesChangeNothing();

private:
    // The shared server instance, fetched in initTestCase and not owned by the test.
    GLogServer *m_server = nullptr;
};

void TestGLogSettingsWidget::initTestCase()
{
    m_server = GLogServer::instance();
    QVERIFY(m_server);
    // Asking about a category is enough to make it known to the server, which is how these names
    // get into the trees built later. The answers themselves do not matter here.
    for (const char *category : {"Embroidery::PesReader", "Embroidery::DstReader", "a/b", "a::c", "Quiet/Worker"})
        m_server->isEnabled(category, GLogServer::Debug);
    // Set on the parent only, so that "Quiet/Worker" can show inheritance.
    m_server->setCategoryMask("Quiet", GLogServer::Warning);
}

void TestGLogSettingsWidget::header()
{
    GLogSettingsWidget widget;
    QStandardItemModel *model = widget.model();
    QCOMPARE(model->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{"Facility", "DEBG", "WARN", "FUNC"}));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("/"));
    QCOMPARE(widget.view()->model(), model);
    QVERIFY(widget.view()->isExpanded(model->index(0, 0)));
}

void TestGLogSettingsWidget::categoriesShareTheirLeadingSegments()
{
    GLogSettingsWidget widget;
    QCOMPARE(childCount(widget, {"Embroidery"}), 2);
    QVERIFY(!rowOf(widget, {"Embroidery", "PesReader"}).isEmpty());
    QVERIFY(!rowOf(widget, {"Embroidery", "DstReader"}).isEmpty());
    // "a/b" and "a::c" use different separators but meet in one "a" node with two children.
    QCOMPARE(childCount(widget, {"a"}), 2);
    QVERIFY(!rowOf(widget, {"a", "b"}).isEmpty());
    QVERIFY(!rowOf(widget, {"a", "c"}).isEmpty());
}

void TestGLogSettingsWidget::boxesActOnTheFullPath_data()
{
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("path");

    QTest::newRow("child of a :: category") << QStringList{"Embroidery", "PesReader"} << "Embroidery::PesReader";
    QTest::newRow("parent node") << QStringList{"Embroidery"} << "Embroidery";
    QTest::newRow("child by /") << QStringList{"a", "b"} << "a/b";
    // The node "a" is shared with "a/b", yet this row must keep its own "::" spelling, because the
    // path is what the server is asked about.
    QTest::newRow("child by :: under a shared node") << QStringList{"a", "c"} << "a::c";
}

void TestGLogSettingsWidget::boxesActOnTheFullPath()
{
    QFETCH(QStringList, segments);
    QFETCH(QString, path);
    GLogSettingsWidget widget;
    const QList<QStandardItem *> row = rowOf(widget, segments);
    QCOMPARE(row.size(), 4);
    QCOMPARE(row[Warning]->data(GLogSettingsWidget::PathRole).toString(), path);
    // Each box carries the level bit it controls, which here is 1, 2 or 16.
    QCOMPARE(row[Debug]->data(GLogSettingsWidget::LevelRole).toInt(), 1);
    QCOMPARE(row[Warning]->data(GLogSettingsWidget::LevelRole).toInt(), 2);
    QCOMPARE(row[Function]->data(GLogSettingsWidget::LevelRole).toInt(), 16);

    // Changing the check state in the model is what a click on the box amounts to, and the server
    // must follow at once.
    row[Warning]->setCheckState(Qt::Unchecked);
    QCOMPARE(m_server->categoryMask(path), 0x7FFFFFFF & ~GLogServer::Warning);
    QVERIFY(!m_server->isEnabled(path.toUtf8().constData(), GLogServer::Warning));
    // Ticking again restores the full mask, which later tests on the same server rely on.
    row[Warning]->setCheckState(Qt::Checked);
    QCOMPARE(m_server->categoryMask(path), 0x7FFFFFFF);
    QVERIFY(m_server->isEnabled(path.toUtf8().constData(), GLogServer::Warning));
}

void TestGLogSettingsWidget::clearingAndTickingTheDebugBox()
{
    GLogSettingsWidget widget;
    const QList<QStandardItem *> row = rowOf(widget, {"Embroidery", "DstReader"});
    QCOMPARE(row[Debug]->checkState(), Qt::Checked);
    row[Debug]->setCheckState(Qt::Unchecked);
    // The full mask 0x7FFFFFFF without the debug bit 1 is 0x7FFFFFFE.
    QCOMPARE(m_server->categoryMask(QStringLiteral("Embroidery::DstReader")), 0x7FFFFFFE);
    // The sibling keeps logging.
    QVERIFY(m_server->isEnabled("Embroidery::PesReader", GLogServer::Debug));
    row[Debug]->setCheckState(Qt::Checked);
    QCOMPARE(m_server->categoryMask(QStringLiteral("Embroidery::DstReader")), 0x7FFFFFFF);
}

void TestGLogSettingsWidget::initialStatesFollowTheServer()
{
    GLogSettingsWidget widget;
    // "Quiet" logs warnings only, and its child inherits that.
    const QList<QStandardItem *> parent = rowOf(widget, {"Quiet"});
    QCOMPARE(parent[Debug]->checkState(), Qt::Unchecked);
    QCOMPARE(parent[Warning]->checkState(), Qt::Checked);
    QCOMPARE(parent[Function]->checkState(), Qt::Unchecked);
    // The child's boxes show what is in effect, not its own mask: debug is unticked because
    // "Quiet" blocks it.
    const QList<QStandardItem *> child = rowOf(widget, {"Quiet", "Worker"});
    QCOMPARE(child[Debug]->checkState(), Qt::Unchecked);
    QCOMPARE(child[Warning]->checkState(), Qt::Checked);
    // Building the tree changed no mask.
    QCOMPARE(m_server->categoryMask(QStringLiteral("Quiet/Worker")), 0x7FFFFFFF);
}

void TestGLogSettingsWidget::rootBoxesChangeNothing()
{
    GLogSettingsWidget widget;
    QStandardItem *rootDebug = widget.model()->item(0, Debug);
    QVERIFY(rootDebug->isCheckable());
    const int before = m_server->categoryMask(QStringLiteral("/"));
    // Setting both states in turn guarantees at least one real change, whatever the box showed at
    // first.
    rootDebug->setCheckState(Qt::Checked);
    rootDebug->setCheckState(Qt::Unchecked);
    QCOMPARE(m_server->categoryMask(QStringLiteral("/")), before);
    // The root's debug box is now unticked, and a category below it must still log debug messages.
    QVERIFY(m_server->isEnabled("Embroidery::PesReader", GLogServer::Debug));
}

QTEST_MAIN(TestGLogSettingsWidget)
#include "tst_glogsettingswidget.moc"
