#include "previews/diskwriter.h"

#include "tests/support/recordinglogsink.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QImage>
#include <QtTest>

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

} // namespace

class TestDiskWriter : public QObject
{
    Q_OBJECT

private slots:
    void oldestImagesDropBeyondTheCap();
    void stopLeavesQueuedImagesUnwritten();
    void stopBeforeStartDoesNotKeepItStopped();
    void writesIntoNewFoldersUnderTheFinalName();
    void failedWriteIsLoggedAndTheNextWritten();
};

void TestDiskWriter::oldestImagesDropBeyondTheCap()
{
    TemporaryTree tree;
    InlineWriter writer;
    for (int i = 0; i <= DiskWriter::maxPending; ++i)
        writer.enqueue(tree.path(QStringLiteral("%1.png").arg(i, 3, 10, QLatin1Char('0'))), tile(qRgb(i, 0, 0)));
    QCOMPARE(writer.pendingCount(), DiskWriter::maxPending);

    writer.start();
    // Each image is synced to disk before it takes its final name, which
    // the disks of busy machines can make take many seconds for the lot.
    const bool drained = QTest::qWaitFor([&writer] { return writer.pendingCount() == 0; }, 60000);
    writer.stop();
    writer.wait();
    QVERIFY(drained);
    const QStringList written = pngNames(tree.root());
    QCOMPARE(written.size(), DiskWriter::maxPending);
    QCOMPARE(written.first(), QStringLiteral("001.png"));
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
