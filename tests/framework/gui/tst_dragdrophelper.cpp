/*
 * Feeds DragDropHelper hand-built drag and drop events and compares the paths it keeps, the action
 * it answers with and the signal it sends. A drag enter passed to handleDrop() fills paths(); a
 * drop passed to deliverDropLater() leads to filesDropped once the event loop runs. Qt's drop
 * events only point to their mime data, so each of these tests owns the QMimeData for as long as
 * its events are in use.
 */
#include "framework/gui/dragdrophelper.h"
#include "tests/support/temporarytree.h"

#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

// Files and folders dropped from the file manager.
class tst_DragDropHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dragEnter_data();
    void dragEnter();
    void dropDeliversLaterFromTheEventLoop();
    void moveOnlySourceGetsNoActionButThePaths();
    void modalDialogRefusesDrags();

private:
    // Filled once in initTestCase() and only read afterwards, so the tests do not depend on their
    // order.
    TemporaryTree m_tree;
};

namespace {

// An entry containing "://" is taken as a complete URL, anything else as a local path. The caller
// owns the returned object.
QMimeData *urls(const QStringList &entries)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &entry : entries)
        list << (entry.contains(QLatin1String("://")) ? QUrl(entry) : QUrl::fromLocalFile(entry));
    data->setUrls(list);
    return data;
}

} // namespace

void tst_DragDropHelper::initTestCase()
{
    // The two rose names differ only in case, which lets the extension filter be tested; a file
    // system that ignores case would hold just one file.
    m_tree.file(QStringLiteral("rose.pes"), 10).file(QStringLiteral("rose.PES"), 10).folder(QStringLiteral("flowers"));
}

void tst_DragDropHelper::dragEnter_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QStringList>("accepted");

    // gone.pes is never created, so a missing path is left out without the whole drag being
    // refused.
    QTest::newRow("existing file and deleted file")
        << 0 << QStringList{"rose.pes", "gone.pes"} << QStringList{"rose.pes"};
    QTest::newRow("web link is refused") << 0 << QStringList{"https://example.com/rose.pes"} << QStringList{};
    QTest::newRow("folder in folder mode") << 1 << QStringList{"flowers"} << QStringList{"flowers"};
    // An empty accepted list also means that the event itself must stay unaccepted.
    QTest::newRow("file alone in folder mode") << 1 << QStringList{"rose.pes"} << QStringList{};
    QTest::newRow("folder and file in any mode") << 0 << QStringList{"flowers", "rose.pes"}
                                                 << QStringList{"flowers", "rose.pes"};
}

void tst_DragDropHelper::dragEnter()
{
    QFETCH(int, mode);
    QFETCH(QStringList, dragged);
    QFETCH(QStringList, accepted);

    QWidget target;
    DragDropHelper helper(&target, DragDropHelper::Mode(mode));
    QVERIFY(target.acceptDrops());
    QStringList paths;
    // Links stay as they are, while plain names become full paths inside the tree, including names
    // that do not exist there.
    for (const QString &entry : dragged)
        paths << (entry.contains(QLatin1String("://")) ? entry : m_tree.path(entry));
    std::unique_ptr<QMimeData> data(urls(paths));
    // The source offers both copy and move, so the CopyAction expected below is a choice the
    // helper makes.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted state afterwards can only come from handleDrop().
    enter.ignore();
    helper.handleDrop(&enter);

    QStringList expected;
    for (const QString &entry : accepted)
        expected << m_tree.path(entry);
    QCOMPARE(helper.paths(), expected);
    QCOMPARE(enter.isAccepted(), !accepted.isEmpty());
    if (!accepted.isEmpty())
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
}

void tst_DragDropHelper::dropDeliversLaterFromTheEventLoop()
{
    QWidget target;
    DragDropHelper helper(&target, QStringList{QStringLiteral("pes"), QStringLiteral("dst")});
    QSignalSpy dropped(&helper, &DragDropHelper::filesDropped);
    std::unique_ptr<QMimeData> data(urls({m_tree.path(QStringLiteral("rose.pes")), m_tree.path(QStringLiteral("rose.PES"))}));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    helper.handleDrop(&enter);
    // The extension match is case-sensitive.
    QCOMPARE(helper.paths(), QStringList{m_tree.path(QStringLiteral("rose.pes"))});

    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    helper.deliverDropLater(&drop);
    QVERIFY(drop.isAccepted());
    // Nothing may be emitted inside deliverDropLater() itself; wait() then runs the event loop for
    // up to a second until the signal arrives.
    QCOMPARE(dropped.size(), 0);
    QVERIFY(dropped.wait(1000));
    QCOMPARE(dropped.at(0).at(0).toStringList(), QStringList{m_tree.path(QStringLiteral("rose.pes"))});
}

void tst_DragDropHelper::moveOnlySourceGetsNoActionButThePaths()
{
    QWidget target;
    DragDropHelper helper(&target, DragDropHelper::ExistingPath);
    QSignalSpy dropped(&helper, &DragDropHelper::filesDropped);
    std::unique_ptr<QMimeData> data(urls({m_tree.path(QStringLiteral("flowers"))}));
    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    helper.handleDrop(&enter);
    // A source that is told its move succeeded may delete the original, so the helper answers with
    // no action, yet the drop below still has to deliver the paths.
    QCOMPARE(enter.dropAction(), Qt::IgnoreAction);
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    helper.deliverDropLater(&drop);
    QVERIFY(dropped.wait(1000));
}

void tst_DragDropHelper::modalDialogRefusesDrags()
{
    QWidget window;
    window.show();
    DragDropHelper helper(&window, DragDropHelper::ExistingPath);
    QDialog progress(&window);
    progress.setModal(true);
    progress.show();
    // Without an active modal dialog the refusal below would prove nothing.
    QCOMPARE(QApplication::activeModalWidget(), &progress);

    std::unique_ptr<QMimeData> data(urls({m_tree.path(QStringLiteral("rose.pes"))}));
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    helper.handleDrop(&enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(helper.paths().isEmpty());

    // The dialog's own drop target is not blocked by itself.
    DragDropHelper own(&progress, DragDropHelper::ExistingPath);
    // A fresh event is needed because the first already carries its refusal. The same path is now
    // accepted, since this helper's target is the modal dialog itself.
    QDragEnterEvent again(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    own.handleDrop(&again);
    QVERIFY(again.isAccepted());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_DragDropHelper)
#include "tst_dragdrophelper.moc"
