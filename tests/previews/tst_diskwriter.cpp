#include "previews/diskwriter.h"

#include "tests/previews/heldwrites.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Runs the writer's loop on the test's thread.
class InlineWriter : public DiskWriter
{
public:
    using DiskWriter::run;
};

QImage tile(QRgb color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QStringList pngNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

QString numbered(const QString &prefix, int i)
{
    return QStringLiteral("%1-%2.png").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
}

// Each image is synced to disk before it takes its final name, which the
// disks of busy machines can make take many seconds for a queue of them.
constexpr int drainTimeoutMs = 60000;

} // namespace

class TestDiskWriter : public QObject
{
    Q_OBJECT

private slots:
    void boundDropsOnlyTheOldestInteractiveImages_data();
    void boundDropsOnlyTheOldestInteractiveImages();
    void fillImageWaitsForRoom_data();
    void fillImageWaitsForRoom();
    void stopLeavesQueuedImagesUnwritten();
    void stopBeforeStartDoesNotKeepItStopped();
    void writesIntoNewFoldersUnderTheFinalName();
    void failedWriteIsLoggedAndTheNextWritten();
};

void TestDiskWriter::boundDropsOnlyTheOldestInteractiveImages_data()
{
    QTest::addColumn<int>("fillImages");
    QTest::addColumn<int>("interactiveImages");
    QTest::newRow("interactive only: the oldest goes") << 0 << DiskWriter::maxPending + 1;
    QTest::newRow("the fill's whole share: no fill image goes")
        << DiskWriter::maxFillPending << DiskWriter::maxPending - DiskWriter::maxFillPending + 5;
    QTest::newRow("fill below its share") << 50 << 100;
}

void TestDiskWriter::boundDropsOnlyTheOldestInteractiveImages()
{
    QFETCH(int, fillImages);
    QFETCH(int, interactiveImages);
    TemporaryTree tree;
    InlineWriter writer;
    // Fill images first, so that a drop of the oldest would hit them.
    for (int i = 0; i < fillImages; ++i)
        QVERIFY(writer.enqueue(tree.path(numbered(QStringLiteral("fill"), i)), tile(qRgb(0, i, 0)),
                               DiskWriter::Origin::Fill));
    // On the test's thread: an interactive image that waited would hang it.
    for (int i = 0; i < interactiveImages; ++i)
        QVERIFY(writer.enqueue(tree.path(numbered(QStringLiteral("view"), i)), tile(qRgb(i, 0, 0))));
    QCOMPARE(writer.pendingCount(), DiskWriter::maxPending);

    writer.start();
    const bool drained = QTest::qWaitFor([&writer] { return writer.pendingCount() == 0; }, drainTimeoutMs);
    writer.stop();
    writer.wait();
    QVERIFY(drained);
    QStringList expected;
    for (int i = 0; i < fillImages; ++i)
        expected.append(numbered(QStringLiteral("fill"), i));
    for (int i = fillImages + interactiveImages - DiskWriter::maxPending; i < interactiveImages; ++i)
        expected.append(numbered(QStringLiteral("view"), i));
    QCOMPARE(pngNames(tree.root()), expected);
}

void TestDiskWriter::fillImageWaitsForRoom_data()
{
    QTest::addColumn<bool>("stopInstead");
    QTest::newRow("the writer taking an image lets it in") << false;
    QTest::newRow("stop lets it go unqueued") << true;
}

void TestDiskWriter::fillImageWaitsForRoom()
{
    QFETCH(bool, stopInstead);
    TemporaryTree tree;
    HeldWrites gate;
    DiskWriter writer;
    for (int i = 0; i < DiskWriter::maxFillPending; ++i)
        QVERIFY(writer.enqueue(tree.path(numbered(QStringLiteral("fill"), i)), tile(qRgb(0, i, 0)),
                               DiskWriter::Origin::Fill));
    std::atomic<int> queued{-1};
    std::unique_ptr<QThread> producer(QThread::create([&] {
        queued = writer.enqueue(tree.path(QStringLiteral("late.png")), tile(qRgb(1, 2, 3)), DiskWriter::Origin::Fill);
    }));
    producer->start();
    const auto joinOnExit = qScopeGuard([&] {
        gate.open();
        writer.stop();
        producer->wait();
        writer.wait();
    });
    QTRY_COMPARE(writer.waitingCount(), 1);
    QCOMPARE(writer.pendingCount(), DiskWriter::maxFillPending);

    if (stopInstead) {
        writer.stop();
        QVERIFY(producer->wait(drainTimeoutMs));
        QCOMPARE(queued.load(), 0);
        QCOMPARE(writer.pendingCount(), DiskWriter::maxFillPending);
        QCOMPARE(writer.waitingCount(), 0);
        return;
    }
    // The writer takes the first image and is held at the gate before
    // writing it: the place it left is enough.
    writer.start();
    QVERIFY(producer->wait(drainTimeoutMs));
    QCOMPARE(queued.load(), 1);
    QCOMPARE(writer.pendingCount(), DiskWriter::maxFillPending);
    // The writer reaches the gate just after it let the producer in.
    QTRY_COMPARE(gate.paths(), QStringList{tree.path(numbered(QStringLiteral("fill"), 0))});

    gate.open();
    const bool drained = QTest::qWaitFor([&writer] { return writer.pendingCount() == 0; }, drainTimeoutMs);
    writer.stop();
    writer.wait();
    QVERIFY(drained);
    QCOMPARE(pngNames(tree.root()).size(), DiskWriter::maxFillPending + 1);
    QVERIFY(pngNames(tree.root()).contains(QStringLiteral("late.png")));
}

void TestDiskWriter::stopLeavesQueuedImagesUnwritten()
{
    TemporaryTree tree;
    InlineWriter writer;
    writer.enqueue(tree.path(QStringLiteral("a.png")), tile(qRgb(1, 2, 3)));
    writer.enqueue(tree.path(QStringLiteral("b.png")), tile(qRgb(1, 2, 3)));
    writer.stop();
    writer.run(); // returns at once
    QCOMPARE(writer.pendingCount(), 2);
    QVERIFY(pngNames(tree.root()).isEmpty());
}

void TestDiskWriter::stopBeforeStartDoesNotKeepItStopped()
{
    TemporaryTree tree;
    DiskWriter writer;
    writer.stop();
    writer.start();
    writer.enqueue(tree.path(QStringLiteral("a.png")), tile(qRgb(1, 2, 3)));
    QTRY_COMPARE(pngNames(tree.root()), QStringList{QStringLiteral("a.png")});
    writer.stop();
    QVERIFY(writer.wait(5000));
}

void TestDiskWriter::writesIntoNewFoldersUnderTheFinalName()
{
    TemporaryTree tree;
    const QString path = tree.path(QStringLiteral("data/previews/0123.png"));
    DiskWriter writer;
    writer.start();
    writer.enqueue(path, tile(qRgba(10, 200, 30, 128)));
    QTRY_COMPARE(writer.pendingCount(), 0);
    writer.stop();
    writer.wait();

    const QImage written(path);
    QCOMPARE(written.size(), QSize(8, 8));
    QCOMPARE(written.pixel(3, 3), qRgba(10, 200, 30, 128));
    // Nothing but the finished file is left in the folder.
    QCOMPARE(QDir(tree.path(QStringLiteral("data/previews"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("0123.png")});
}

void TestDiskWriter::failedWriteIsLoggedAndTheNextWritten()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("blocker"), 10);
    const QString blocked = tree.path(QStringLiteral("blocker/a.png"));
    RecordingLogSink log;
    DiskWriter writer;
    writer.start();
    writer.enqueue(blocked, tile(qRgb(1, 2, 3)));
    writer.enqueue(tree.path(QStringLiteral("b.png")), tile(qRgb(1, 2, 3)));
    QTRY_COMPARE(pngNames(tree.root()), QStringList{QStringLiteral("b.png")});
    writer.stop();
    writer.wait();

    const QStringList warnings = log.messages(QStringLiteral("DiskWriter"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("failed to save preview to \"%1\" : \"").arg(blocked)),
             qPrintable(warnings.first()));
}

QTEST_GUILESS_MAIN(TestDiskWriter)
#include "tst_diskwriter.moc"
