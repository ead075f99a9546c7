#include "previews/diskwriter.h"

#include "tests/previews/heldwrites.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/temporarytree.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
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

// An 8-pixel square of one colour as PNG bytes, as the renderers hand them
// over.
QByteArray tile(QRgb color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return png;
}

// Fills a place reserved for it, as a worker does with a fill's preview.
void enqueueFill(DiskWriter &writer, const QString &path, const QByteArray &png)
{
    QVERIFY(writer.reserveFillPlace());
    writer.enqueue(path, png, DiskWriter::Origin::Fill);
}

QStringList pngNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

QString numbered(const QString &prefix, int i)
{
    return QStringLiteral("%1-%2.png").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
}

// Each image goes to a temporary file renamed to its final name, which the
// disks of busy machines can make take many seconds for a queue of them.
constexpr int drainTimeoutMs = 60000;

} // namespace

class TestDiskWriter : public QObject
{
    Q_OBJECT

private slots:
    void boundDropsOnlyTheOldestInteractiveImages_data();
    void boundDropsOnlyTheOldestInteractiveImages();
    void fillPlacesCountAgainstTheBound();
    void takingAPreviewFreesItsPlaceAndSaysSo();
    void stopLeavesQueuedImagesUnwritten();
    void stopBeforeStartDoesNotKeepItStopped();
    void writesTheBytesIntoNewFoldersUnderTheFinalName();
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
        enqueueFill(writer, tree.path(numbered(QStringLiteral("fill"), i)), tile(qRgb(0, i, 0)));
    // On the test's thread: an interactive image that waited would hang it.
    for (int i = 0; i < interactiveImages; ++i)
        writer.enqueue(tree.path(numbered(QStringLiteral("view"), i)), tile(qRgb(i, 0, 0)));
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

// A place counts from its reservation on, before its preview is there: the
// renderers are never handed more fill requests than the queue can take
// previews of, and interactive previews never push one out.
void TestDiskWriter::fillPlacesCountAgainstTheBound()
{
    TemporaryTree tree;
    InlineWriter writer;
    for (int i = 0; i < DiskWriter::maxFillPending; ++i)
        QVERIFY(writer.reserveFillPlace());
    QVERIFY(!writer.reserveFillPlace());
    QCOMPARE(writer.pendingCount(), 0);

    // Interactive previews get the places left; the newest stay.
    const int left = DiskWriter::maxPending - DiskWriter::maxFillPending;
    for (int i = 0; i < left + 3; ++i)
        writer.enqueue(tree.path(numbered(QStringLiteral("view"), i)), tile(qRgb(i, 0, 0)));
    QCOMPARE(writer.pendingCount(), left);

    // A request on screen as well goes past the fill's share, where the
    // oldest interactive preview gives way; the fill alone does not.
    QVERIFY(writer.reserveFillPlace(true));
    QCOMPARE(writer.pendingCount(), left - 1);
    QVERIFY(!writer.reserveFillPlace());
    writer.releaseFillPlace();
    QVERIFY(!writer.reserveFillPlace());
    writer.releaseFillPlace();
    QVERIFY(writer.reserveFillPlace());
    QCOMPARE(writer.fillPlaceCount(), DiskWriter::maxFillPending);

    // Until fill previews take every place: then an interactive one is lost
    // itself.
    for (int i = DiskWriter::maxFillPending; i < DiskWriter::maxPending; ++i)
        QVERIFY(writer.reserveFillPlace(true));
    QVERIFY(!writer.reserveFillPlace(true));
    QCOMPARE(writer.pendingCount(), 0);
    writer.enqueue(tree.path(QStringLiteral("lost.png")), tile(qRgb(1, 2, 3)));
    QCOMPARE(writer.pendingCount(), 0);

    // Every place is filled without waiting (on the test's thread).
    for (int i = 0; i < DiskWriter::maxPending; ++i)
        writer.enqueue(tree.path(numbered(QStringLiteral("fill"), i)), tile(qRgb(0, i, 0)), DiskWriter::Origin::Fill);
    QCOMPARE(writer.pendingCount(), DiskWriter::maxPending);
    QCOMPARE(writer.fillPlaceCount(), DiskWriter::maxPending);
    QVERIFY(!writer.reserveFillPlace(true));
}

// Each preview the writer takes off its queue frees a place, and it says so,
// before the write (which a slow disk may hold).
void TestDiskWriter::takingAPreviewFreesItsPlaceAndSaysSo()
{
    TemporaryTree tree;
    HeldWrites gate;
    DiskWriter writer;
    std::atomic<int> told{0};
    writer.setRoomListener([&told] { ++told; });
    for (int i = 0; i < DiskWriter::maxFillPending; ++i)
        enqueueFill(writer, tree.path(numbered(QStringLiteral("fill"), i)), tile(qRgb(0, i, 0)));
    QVERIFY(!writer.reserveFillPlace());
    writer.start();
    const auto joinOnExit = qScopeGuard([&] {
        gate.open();
        writer.stop();
        writer.wait();
    });
    QTRY_COMPARE_WITH_TIMEOUT(gate.paths(), QStringList{tree.path(numbered(QStringLiteral("fill"), 0))},
                              drainTimeoutMs);
    QCOMPARE(told.load(), 1);
    QVERIFY(writer.reserveFillPlace());
    QVERIFY(!writer.reserveFillPlace());

    // A place given back unused is told too.
    writer.releaseFillPlace();
    QCOMPARE(told.load(), 2);
}

void TestDiskWriter::stopLeavesQueuedImagesUnwritten()
{
    TemporaryTree tree;
    InlineWriter writer;
    writer.enqueue(tree.path(QStringLiteral("a.png")), tile(qRgb(1, 2, 3)));
    enqueueFill(writer, tree.path(QStringLiteral("b.png")), tile(qRgb(1, 2, 3)));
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

void TestDiskWriter::writesTheBytesIntoNewFoldersUnderTheFinalName()
{
    TemporaryTree tree;
    const QString path = tree.path(QStringLiteral("data/previews/0123.png"));
    const QByteArray png = tile(qRgba(10, 200, 30, 128));
    DiskWriter writer;
    writer.start();
    writer.enqueue(path, png);
    QTRY_COMPARE(writer.pendingCount(), 0);
    writer.stop();
    writer.wait();

    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), png);
    written.close();

    // A preview that did not decode is replaced the same way.
    const QByteArray another = tile(qRgb(200, 10, 30));
    writer.start();
    writer.enqueue(path, another);
    QTRY_COMPARE(writer.pendingCount(), 0);
    writer.stop();
    writer.wait();
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), another);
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
