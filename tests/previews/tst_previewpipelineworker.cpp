/*
 * Checks how a preview request becomes a picture, a stored PNG, metadata or a remembered failure.
 * Two tests run a worker thread with a live queue and disk writer; the rest call renderRequest on
 * the test's own thread through render(), with a writer that is not started, so its pending count
 * tells how many PNGs would be stored. A request is keyed by path or by digest, and that key
 * decides much of what comes back and where a failure is filed. Threaded tests close the queue
 * before waiting for the worker, and stop the writer after that.
 */
#include "previews/previewpipelineworker.h"

#include "embroidery/embroideryio.h"
#include "framework/core/gsettings.h"
#include "interop/organization.h"
#include "interop/renderprotocol.h"
#include "previews/diskwriter.h"
#include "previews/previewrenderer.h"
#include "previews/quarantinelist.h"
#include "previews/unreadabledesigns.h"
#include "tests/support/designsamples.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageWriter>
#include <QtTest>

#include <memory>

namespace {

using Request = PreviewRequestQueue::Request;
using Outcome = PreviewPipelineWorker::RenderOutcome;

// The stitch count of 80 asked for here is the lower bound that
// requestByPathGivesMetadataThenImage expects in the metadata.
QByteArray dstDesign()
{
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(80))
        if (sample.suffix == QLatin1String("dst"))
            return sample.bytes;
    // qFatal ends the process, so no test can go on with an empty design, and no return is needed
    // after it.
    qFatal("no DST sample");
}

// The given moves as a PCS file.
QByteArray pcsOf(const QList<DesignSamples::Move> &moves)
{
    for (const DesignSamples::Sample &sample : DesignSamples::formatsOf(moves))
        if (sample.suffix == QLatin1String("pcs"))
            return sample.bytes;
    qFatal("no PCS sample");
}

// Worked out apart from the pipeline, so that expected file names and keys do not come from the
// code under test.
QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// Uses the encoder's default compression, so the bytes serve for planting a stored preview, not
// for comparing with what the writer stores.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// What the process has read through system calls so far (the kernel's
// "rchar"); -1 where the system does not tell.
qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the content is read whole instead of by size. A
    // line such as "rchar: 1234" loses its first six characters and the blank, which leaves 1234.
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Runs the request synchronously and returns its outcome. The request is not put in the queue; the
// queue is passed along to hold the failures, which the tests read back from it.
Outcome render(const Request &request, DiskWriter &writer, PreviewRequestQueue &queue,
              DiskWriter::Origin origin = DiskWriter::Origin::Interactive)
{
    return PreviewPipelineWorker::renderRequest(request, &writer, &queue, origin);
}

} // namespace

class TestPreviewPipelineWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void requestByPathGivesMetadataThenImage();
    void renderMarkerStaysSetFromOneDesignToTheNext();
    void fillPlaceIsFilledOrGivenBack_data();
    void fillPlaceIsFilledOrGivenBack();
    void existingPngIsUsedWithoutReadingTheDesign();
    void undecodablePngIsRenderedAgain();
    void quarantinedDesignIsNeverParsed_data();
    void quarantinedDesignIsNeverParsed();
    void failures_data();
    void failures();
    void requestByDigestReadsTheNextCopyThatOpens();
    void sizeLimit_data();
    void sizeLimit();
    void failureSaysWhyAndIsRemembered_data();
    void failureSaysWhyAndIsRemembered();

private:
    // One sandbox serves the whole run, so settings written by one test are still there for the
    // next.
    std::unique_ptr<SettingsSandbox> m_sandbox;
};

void TestPreviewPipelineWorker::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_sandbox = std::make_unique<SettingsSandbox>();
    // The metadata crosses from the worker's thread to the test's in a queued signal, and Qt can
    // only copy arguments whose type is registered.
    qRegisterMetaType<DesignMetaData>("DesignMetaData");
}

void TestPreviewPipelineWorker::cleanupTestCase()
{
    m_sandbox.reset();
}

// A request by path cannot know the digest beforehand: the file has to be read first, and the
// metadata must arrive ahead of the picture.
void TestPreviewPipelineWorker::requestByPathGivesMetadataThenImage()
{
    TemporaryTree tree;
    const QByteArray design = dstDesign();
    // Whole seconds, because the modification time is compared as a count of seconds further down.
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(1600000000);
    tree.file(QStringLiteral("designs/rose.dst"), design, modified);
    const QString path = tree.path(QStringLiteral("designs/rose.dst"));
    const QString folder = tree.path(QStringLiteral("previews")) + QLatin1Char('/');
    const QByteArray key = PreviewRequestQueue::pathKey(path);

    PreviewRequestQueue queue(10);
    DiskWriter writer;
    writer.start();
    // Declared after the queue and the writer, so it is destroyed before them and its pointers
    // stay valid for its whole life.
    PreviewPipelineWorker worker(&queue, &writer);
    QStringList order;
    DesignMetaData metadata;
    QList<QVariant> loaded;
    QImage image;
    // The worker emits on its own thread while the context object lives on the test's, so both
    // handlers are queued and run here, inside the event loop of QTRY_COMPARE. That is why they
    // can fill plain locals.
    connect(&worker, &PreviewPipelineWorker::metadataReady, this, [&](const DesignMetaData &data) {
        order.append(QStringLiteral("metadata"));
        metadata = data;
    });
    connect(&worker, &PreviewPipelineWorker::previewLoaded, this,
            [&](QByteArray requestKey, QByteArray hash, QImage received, int targetSize, qulonglong fileSize,
                qulonglong modifiedSeconds) {
                order.append(QStringLiteral("image"));
                image = received;
                loaded = {requestKey, hash, targetSize, fileSize, modifiedSeconds};
            });
    worker.start();
    queue.enqueue(key, folder, path, 150);
    // Comparing the whole list checks the order as well as the arrival, and a second picture or
    // metadata signal received by then would fail it too.
    QTRY_COMPARE(order, QStringList({QStringLiteral("metadata"), QStringLiteral("image")}));
    // Closing the queue is what lets the worker's loop end; without it the wait below would run
    // into its ten seconds.
    queue.close();
    QVERIFY(worker.wait(10000));

    QCOMPARE(metadata.path, path);
    QCOMPARE(metadata.requestKey, key);
    QVERIFY(!metadata.readFailed);
    QVERIFY(metadata.stitchCount >= 80);
    QVERIFY(metadata.designSize.width() > 0 && metadata.designSize.height() > 0);
    QVERIFY(!metadata.threads.isEmpty());
    QCOMPARE(metadata.statFileSize, quint64(design.size()));
    QCOMPARE(metadata.statModificationDate, quint64(1600000000));

    const QByteArray digest = md5(design);
    // The casts matter: the values are compared as QVariants, so the sizes and times must have the
    // same type as the signal's arguments. 150 is the size asked for, passed back unchanged.
    QCOMPARE(loaded, QList<QVariant>({key, digest, 150, qulonglong(design.size()), qulonglong(1600000000)}));
    QVERIFY(!image.isNull());
    QCOMPARE(qMax(image.width(), image.height()), 150);

    // The 400-pixel picture reaches the previews folder under the digest.
    const QString png = folder + QString::fromLatin1(digest.toHex()) + QStringLiteral(".png");
    // The picture is delivered without waiting for the disk, so the file may turn up later than
    // the signal.
    QTRY_VERIFY(QFileInfo::exists(png));
    // The writer is joined before the file is opened, so the bytes compared below cannot still be
    // in the middle of being written.
    writer.stop();
    writer.wait();
    const QImage stored(png);
    // The stored picture does not depend on the request: 150 was asked for, yet its longer side is
    // 400.
    QCOMPARE(qMax(stored.width(), stored.height()), 400);

    // Byte for byte the renderer's picture as PNG at compression 11, as
    // previews have always been stored.
    QByteArray reference;
    QBuffer buffer(&reference);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    encoder.setCompression(11);
    // The reference is rendered afresh from the same bytes, so a change in the renderer moves both
    // sides together, while a change of size, format or compression on the writer's side shows up
    // as a difference.
    QVERIFY(encoder.write(PreviewRenderer().render(Embroidery::EmbroideryIO::readByteArray(path, design), 400.0)));
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), reference);
}

void TestPreviewPipelineWorker::fillPlaceIsFilledOrGivenBack_data()
{
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<bool>("pngStored");
    // Expected both as previews waiting at the writer and as fill places still held.
    QTest::addColumn<int>("queued");
    QTest::newRow("a new preview fills it") << dstDesign() << false << 1;
    QTest::newRow("a stored PNG gives it back") << dstDesign() << true << 0;
    QTest::newRow("an unreadable design gives it back") << QByteArray("no design") << false << 0;
}

// The crash marker lives in the settings store, and each write of it syncs
// the store: written around every design, those syncs made the two workers
// take turns. It stays set while a worker goes on to its next design, and is
// cleared once the worker has nothing left to do.
void TestPreviewPipelineWorker::renderMarkerStaysSetFromOneDesignToTheNext()
{
    const QString markerKey = QStringLiteral("diagnostics/renderInProgress");
    TemporaryTree tree;
    const QString folder = tree.path(QStringLiteral("previews")) + QLatin1Char('/');
    PreviewRequestQueue queue(10);
    constexpr int designs = 3;
    // All three requests are queued before the worker starts. Otherwise it could find the queue
    // empty between two designs and clear the marker, which is right when idle but would spoil the
    // check.
    for (int i = 0; i < designs; ++i) {
        const QString name = QStringLiteral("designs/rose-%1.dst").arg(i);
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(80 + i)) {
            if (sample.suffix == QLatin1String("dst"))
                tree.file(name, sample.bytes);
        }
        const QString path = tree.path(name);
        queue.enqueue(PreviewRequestQueue::pathKey(path), folder, path, 0);
    }

    DiskWriter writer;
    writer.start();
    PreviewPipelineWorker worker(&queue, &writer);
    int loaded = 0;
    QVariant markerDuringTheLastDesign;
    // On the worker's thread, between one design and the next: a stand-in
    // value shows whether the marker was written meanwhile.
    connect(
        &worker, &PreviewPipelineWorker::previewLoaded, this,
        [&] {
            GSettings settings;
            // The first two calls plant "untouched" and the third reads it back. Had the worker
            // written the marker in between, the third would find "true" or "false" instead.
            if (++loaded == designs) {
                markerDuringTheLastDesign = settings.value(markerKey);
                return;
            }
            settings.setValue(markerKey, QStringLiteral("untouched"));
            // The value has to reach the store, because other GSettings objects read and write the
            // same key.
            settings.sync();
        },
        Qt::DirectConnection);
    worker.start();

    QTRY_COMPARE(loaded, designs);
    QCOMPARE(markerDuringTheLastDesign.toString(), QStringLiteral("untouched"));
    // Checked while the queue is still open, so it is running out of work that clears the marker,
    // not the closing of the queue.
    QTRY_COMPARE(GSettings().value(markerKey).toString(), QStringLiteral("false"));
    queue.close();
    QVERIFY(worker.wait(10000));
    writer.stop();
    writer.wait();
}

// A fill's request is taken with a place at the writer for its preview; one
// that leaves no preview must give the place back, or the fill would find
// fewer and fewer until it stopped.
void TestPreviewPipelineWorker::fillPlaceIsFilledOrGivenBack()
{
    QFETCH(QByteArray, design);
    QFETCH(bool, pngStored);
    QFETCH(int, queued);
    TemporaryTree tree;
    tree.file(QStringLiteral("rose.dst"), design);
    const QByteArray digest = md5(design);
    // The PNG is planted in the folder the request names, under the design's digest, which is
    // where the pipeline looks before it reads the design.
    if (pngStored) {
        QImage preview(400, 400, QImage::Format_ARGB32);
        preview.fill(qRgb(0, 0, 255));
        tree.file(QString::fromLatin1(digest.toHex()) + QStringLiteral(".png"), pngBytes(preview));
    }
    PreviewRequestQueue queue(10);
    DiskWriter writer; // not started: what is queued stays countable
    // The place is taken before the request is rendered, as a fill does it. Rendering then either
    // turns it into a queued preview or has to hand it back.
    QVERIFY(writer.reserveFillPlace());
    render({digest, tree.root() + QLatin1Char('/'), tree.path(QStringLiteral("rose.dst")), 0}, writer, queue,
           DiskWriter::Origin::Fill);
    // With the writer idle, a new preview stays queued and keeps its place, so both counts are 1.
    // In the other two rows both have to be back at 0.
    QCOMPARE(writer.pendingCount(), queued);
    QCOMPARE(writer.fillPlaceCount(), queued);
}

void TestPreviewPipelineWorker::existingPngIsUsedWithoutReadingTheDesign()
{
    TemporaryTree tree;
    // Sixteen bytes, the length of an MD5 digest, but made up: no design here has it, so the
    // picture can only come from the planted PNG.
    const QByteArray digest(16, '\x11');
    QImage preview(400, 200, QImage::Format_ARGB32);
    preview.fill(qRgb(0, 0, 255));
    tree.file(QString::fromLatin1(digest.toHex()) + QStringLiteral(".png"), pngBytes(preview));
    PreviewRequestQueue queue(10);
    DiskWriter writer; // not started: what is queued stays countable

    // The design file does not even exist.
    const Outcome result = render({digest, tree.root() + QLatin1Char('/'), tree.path(QStringLiteral("gone.dst")), 150},
                                  writer, queue);
    // The longer side, 400, shrinks to 150, a factor of 0.375, which takes 200 to 75.
    QCOMPARE(result.image.size(), QSize(150, 75));
    QCOMPARE(result.contentHash, digest);
    QVERIFY(!result.hasMetadata);
    // File size and time stay 0 because they are taken from the design file, which was not opened.
    QCOMPARE(result.statFileSize, quint64(0));
    QCOMPARE(result.statModificationDate, quint64(0));
    QCOMPARE(writer.pendingCount(), 0);

    // At 400 and above the stored picture comes unchanged, never larger.
    const Outcome full = render({digest, tree.root() + QLatin1Char('/'), QString(), 0}, writer, queue);
    QCOMPARE(full.image.size(), QSize(400, 200));
}

void TestPreviewPipelineWorker::undecodablePngIsRenderedAgain()
{
    TemporaryTree tree;
    const QByteArray design = dstDesign();
    const QByteArray digest = md5(design);
    QImage preview(400, 400, QImage::Format_ARGB32);
    preview.fill(qRgb(0, 0, 255));
    // A preview cut short, as an interrupted write would leave it.
    const QByteArray png = pngBytes(preview);
    tree.file(QString::fromLatin1(digest.toHex()) + QStringLiteral(".png"), png.left(png.size() / 2))
        .file(QStringLiteral("rose.dst"), design);
    PreviewRequestQueue queue(10);
    DiskWriter writer;

    const Outcome result = render({digest, tree.root() + QLatin1Char('/'), tree.path(QStringLiteral("rose.dst")), 0},
                                  writer, queue);
    QVERIFY(result.image != PreviewPipelineWorker::errorTile());
    // The planted preview is blue and the cut leaves its upper rows, so a blue corner would mean
    // that a partly decoded picture had been passed off as the preview.
    QVERIFY(result.image.pixel(0, 0) != qRgb(0, 0, 255));
    // The new rendering is queued for storing, so the broken file gets replaced instead of being
    // met again at the next request.
    QCOMPARE(writer.pendingCount(), 1);
    QVERIFY(!queue.isFailed(digest));
}

void TestPreviewPipelineWorker::quarantinedDesignIsNeverParsed_data()
{
    QTest::addColumn<bool>("byPath");
    QTest::newRow("request by path") << true;
    QTest::newRow("request by digest") << false;
}

void TestPreviewPipelineWorker::quarantinedDesignIsNeverParsed()
{
    QFETCH(bool, byPath);
    TemporaryTree tree;
    // Not a design at all: parsing it would log a failure and mark it
    // unreadable.
    const QByteArray bytes = QByteArray("quarantined ") + (byPath ? "by path" : "by digest");
    // The bytes differ from row to row because the quarantine list is one instance for the
    // process. With equal bytes the second row would find the entry and the path that the first
    // one left behind.
    tree.file(QStringLiteral("bad.pes"), bytes);
    const QString path = tree.path(QStringLiteral("bad.pes"));
    const QByteArray digest = md5(bytes);
    QuarantineList::Entry entry;
    entry.hash = QString::fromLatin1(digest.toHex());
    // Deliberately not the path asked for: the match has to come from the hash alone, and the
    // entry's path must have followed the design by the end of the test.
    entry.path = QStringLiteral("/elsewhere/bad.pes");
    QuarantineList::instance().add(entry);

    RecordingLogSink log;
    PreviewRequestQueue queue(10);
    DiskWriter writer;
    const QByteArray key = byPath ? PreviewRequestQueue::pathKey(path) : digest;
    const Outcome result = render({key, tree.root() + QLatin1Char('/'), path, 0}, writer, queue);

    QCOMPARE(result.image, PreviewPipelineWorker::errorTile());
    QVERIFY(!result.hasMetadata);
    // Held as quarantined, so that no other ask reads it again.
    const QByteArray failedKey = byPath ? PreviewRequestQueue::designKey(digest, path) : key;
    // The comparison covers kind and detail, so a design filed as unreadable, or with a parser's
    // message, fails here.
    QCOMPARE(queue.failure(failedKey), (DesignFailure{DesignFailure::Quarantined, {}}));
    // The failure belongs to the content. Were it filed under the path, a good design saved there
    // later would be held back too.
    QVERIFY(!queue.isFailed(PreviewRequestQueue::pathKey(path)));
    QVERIFY(log.messages(QStringLiteral("PreviewPipelineWorker")).isEmpty());
    QVERIFY(!log.contains(QStringLiteral("parse failed")));
    bool pathUpdated = false;
    // The entry is found by its hash, and its path must now be the one requested, not the one it
    // was added with.
    for (const QuarantineList::Entry &stored : QuarantineList::instance().entries())
        pathUpdated |= stored.hash == entry.hash && stored.path == path;
    QVERIFY(pathUpdated);
}

// A failure is filed under what is known of the design: under its digest once the bytes have been
// read and rejected, under the path when the file could not be opened and so says nothing about
// the content.
void TestPreviewPipelineWorker::failures_data()
{
    QTest::addColumn<bool>("byPath");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("failedKey"); // "path" or "design"
    QTest::addColumn<bool>("metadata");
    QTest::newRow("reader rejects a design by path") << true << true << "design" << true;
    QTest::newRow("missing design by path") << true << false << "path" << false;
    QTest::newRow("reader rejects a design by digest") << false << true << "design" << false;
    // Its failure was kept under the digest, and a copy of the design in
    // another folder showed the error tile too.
    QTest::newRow("missing design by digest") << false << false << "path" << false;
}

void TestPreviewPipelineWorker::failures()
{
    QFETCH(bool, byPath);
    QFETCH(bool, fileExists);
    QFETCH(QString, failedKey);
    QFETCH(bool, metadata);

    TemporaryTree tree;
    const QByteArray bytes = QByteArray("no PES signature here");
    if (fileExists)
        tree.file(QStringLiteral("bad.pes"), bytes);
    const QString path = tree.path(QStringLiteral("bad.pes"));
    // Worked out from the bytes even in the rows where no file is written, since a request by
    // digest needs a key either way.
    const QByteArray digest = md5(bytes);
    const QByteArray pathKey = PreviewRequestQueue::pathKey(path);
    const QByteArray designKey = PreviewRequestQueue::designKey(digest, path);

    RecordingLogSink log;
    PreviewRequestQueue queue(10);
    DiskWriter writer;
    const Outcome result =
        render({byPath ? pathKey : designKey, tree.root() + QLatin1Char('/'), path, 0}, writer, queue);

    // A request by digest whose file is missing has no picture to give: the
    // design's bytes may still be read from another record.
    if (byPath || fileExists) {
        QCOMPARE(result.image.size(), QSize(400, 400));
        QCOMPARE(result.image, PreviewPipelineWorker::errorTile());
    } else {
        QVERIFY(result.image.isNull());
    }
    QVERIFY(queue.isFailed(failedKey == QLatin1String("path") ? pathKey : designKey));
    // One failure leaves one key. Filing it under both path and digest would pass the check above
    // and fail here.
    QCOMPARE(queue.failedKeys().size(), 1);
    QCOMPARE(result.hasMetadata, metadata);
    QCOMPARE(writer.pendingCount(), 0);
    // A path that could not be opened yields no bytes to hash, so its digest comes back empty.
    if (byPath)
        QCOMPARE(result.contentHash, fileExists ? digest : QByteArray());
    // True in just one row: a request by path whose file was read. The metadata then tells the
    // library that the read failed, along with the size of the file.
    if (metadata) {
        QVERIFY(result.metadata.readFailed);
        QCOMPARE(result.metadata.path, path);
        QCOMPARE(result.metadata.requestKey, pathKey);
        QCOMPARE(result.metadata.statFileSize, quint64(bytes.size()));
        // Exactly one message, naming the path; a second one for the same failure would break the
        // comparison.
        QCOMPARE(log.messages(QStringLiteral("PreviewPipelineWorker")),
                 QStringList{QStringLiteral("parse failed, rendering error tile for \"%1\"").arg(path)});
    } else {
        QVERIFY(log.messages(QStringLiteral("PreviewPipelineWorker")).isEmpty());
    }
}

// Copies of one design in several folders make one request; the first one's
// folder was gone, and the design was not read although the next copy was
// there.
void TestPreviewPipelineWorker::requestByDigestReadsTheNextCopyThatOpens()
{
    // The request names a missing copy first, then one that exists, then another missing one, so
    // the read has to move on once and then stop.
    TemporaryTree tree;
    const QByteArray design = dstDesign();
    tree.file(QStringLiteral("here/rose.dst"), design);
    const QString gone = tree.path(QStringLiteral("gone/rose.dst"));
    const QString here = tree.path(QStringLiteral("here/rose.dst"));
    const QString alsoGone = tree.path(QStringLiteral("also-gone/rose.dst"));
    const QString folder = tree.path(QStringLiteral("previews")) + QLatin1Char('/');
    const QByteArray key = PreviewRequestQueue::designKey(md5(design), here);

    PreviewRequestQueue queue(10);
    DiskWriter writer;
    const Outcome result = render({key, folder, gone, 0, {here, alsoGone}}, writer, queue);
    QCOMPARE(qMax(result.image.width(), result.image.height()), 400);
    QVERIFY(result.image != PreviewPipelineWorker::errorTile());
    QCOMPARE(writer.pendingCount(), 1);
    // Size and time have to describe the copy that was read, not the one named first.
    QCOMPARE(result.statFileSize, quint64(design.size()));
    // The first copy is filed as failed under its own path, leaving the digest free. The third is
    // absent from the set because the search ended at the second.
    QCOMPARE(queue.failedKeys(), QSet<QByteArray>{PreviewRequestQueue::pathKey(gone)});
    QCOMPARE(queue.failure(PreviewRequestQueue::pathKey(gone)).text(),
             QStringLiteral("The file could not be opened: No such file or directory"));
}

void TestPreviewPipelineWorker::sizeLimit_data()
{
    QTest::addColumn<bool>("byPath");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // The limit is itself allowed: 67108864 bytes are read, and 67108865 are the first to be
    // refused.
    const qint64 limit = Interop::maxRenderDataBytes;
    QTest::newRow("64 MiB by path is read") << true << limit << true;
    QTest::newRow("a byte over 64 MiB by path is refused unread") << true << limit + 1 << false;
    QTest::newRow("512 MiB by path is refused unread") << true << 8 * limit << false;
    QTest::newRow("a byte over 64 MiB by digest is refused unread") << false << limit + 1 << false;
}

void TestPreviewPipelineWorker::sizeLimit()
{
    QFETCH(bool, byPath);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // Without the kernel's counter, a refused file could not be told from one that was read and
    // then rejected, as both give the error tile.
    if (bytesReadByProcess() < 0)
        QSKIP("the system does not tell how much a process has read");

    // Sparse: large on paper, nothing on disk. Zeros are no PES, so a design
    // that is read fails in the reader, under its digest.
    TemporaryTree tree;
    tree.file(QStringLiteral("huge.pes"), QByteArray());
    const QString path = tree.path(QStringLiteral("huge.pes"));
    QVERIFY(QFile::resize(path, size));
    const QByteArray pathKey = PreviewRequestQueue::pathKey(path);
    // Made up, as the content is not looked at: the file is refused by its size before its digest
    // could matter.
    const QByteArray digest(16, '\x22');

    PreviewRequestQueue queue(10);
    DiskWriter writer;
    // The two readings enclose the request alone, and the writer is not started, so it adds
    // nothing to the difference.
    const qint64 before = bytesReadByProcess();
    const Outcome result = render({byPath ? pathKey : digest, tree.root() + QLatin1Char('/'), path, 0}, writer, queue);
    const qint64 readBytes = bytesReadByProcess() - before;

    QCOMPARE(result.image, PreviewPipelineWorker::errorTile());
    QCOMPARE(writer.pendingCount(), 0);
    QCOMPARE(queue.failedKeys().size(), 1);
    if (read) {
        QVERIFY2(readBytes >= size, qPrintable(QString::number(readBytes)));
        // The digest is taken from the outcome: a file that was read is filed by its content.
        QVERIFY(queue.isFailed(PreviewRequestQueue::designKey(result.contentHash, path)));
        QVERIFY(result.hasMetadata && result.metadata.readFailed);
        QCOMPARE(result.metadata.statFileSize, quint64(size));
    } else {
        // A megabyte leaves room for small reads around the request, those of the counter itself
        // included, and is still far below the smallest refused file.
        QVERIFY2(readBytes < 1024 * 1024, qPrintable(QString::number(readBytes)));
        // Nothing is known of the content, so the failure is filed under the very key the request
        // came with.
        QVERIFY(queue.isFailed(byPath ? pathKey : digest));
        QVERIFY(!result.hasMetadata);
        if (byPath)
            QVERIFY(result.contentHash.isEmpty());
    }
}

void TestPreviewPipelineWorker::failureSaysWhyAndIsRemembered_data()
{
    using Move = DesignSamples::Move;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Held as an int so that the column needs no registered meta type for the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail"); // the start of the reader's message
    // The first 40 bytes of a valid design, so the reader recognises the format and then runs out
    // of data.
    QTest::newRow("cut short") << "cut.pes" << DesignSamples::sampleOf(QStringLiteral("pes")).left(40)
                               << int(DesignFailure::Unreadable) << "Unexpected end of file";
    // Size, stitches and colours read, but only jumps to draw.
    QTest::newRow("jumps only")
        << "jumps.pcs"
        << pcsOf({{Move::Jump, 30, 0}, {Move::Jump, 0, 40}, {Move::ColorChange}, {Move::Jump, -20, 10}})
        << int(DesignFailure::NothingToDraw) << "";
    // Every record of a file of zeros is a stitch that does not move.
    QTest::newRow("zeros") << "zeros.dst" << QByteArray(512 + 3 * 4000, '\0') << int(DesignFailure::NothingToDraw)
                           << "";
}

// A design that reads to nothing to draw goes the way of one the reader
// refuses: the error tile, no metadata, the failure with its reason in the
// queue, and a record that answers the next request without reading the
// file and still says why.
void TestPreviewPipelineWorker::failureSaysWhyAndIsRemembered()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, detail);

    TemporaryTree tree;
    tree.file(name, bytes);
    const QString path = tree.path(name);
    const QString folder = tree.path(QStringLiteral("previews")) + QLatin1Char('/');
    const QByteArray digest = md5(bytes);

    PreviewRequestQueue queue(10);
    DiskWriter writer;
    const Outcome first = render({PreviewRequestQueue::pathKey(path), folder, path, 0}, writer, queue);
    QCOMPARE(first.image, PreviewPipelineWorker::errorTile());
    QCOMPARE(first.contentHash, digest);
    QVERIFY(first.hasMetadata && first.metadata.readFailed);
    // The jumps and zeros rows can be read, yet their stitch count is reported as 0, just like
    // that of a file the reader refuses.
    QCOMPARE(first.metadata.stitchCount, 0);
    QCOMPARE(writer.pendingCount(), 0);
    const QByteArray designKey = PreviewRequestQueue::designKey(digest, path);
    const DesignFailure failure = queue.failure(designKey);
    QCOMPARE(int(failure.kind), kind);
    // An empty expectation demands an empty detail; startsWith alone would accept any text there.
    // Otherwise just the beginning is compared, as the rest of the message is left to the reader.
    QVERIFY2(detail.isEmpty() ? failure.detail.isEmpty() : failure.detail.startsWith(detail),
             qPrintable(failure.detail));
    if (kind == DesignFailure::NothingToDraw)
        QCOMPARE(failure.text(), QStringLiteral("The design has nothing to draw."));
    else
        QVERIFY(failure.text().startsWith(QStringLiteral("The design could not be read: ") + detail));

    // The record is looked up without the queue, by folder, digest and path, and must equal the
    // queue's failure in full, detail included.
    QCOMPARE(UnreadableDesigns::rememberedFailure(folder, digest, path), failure);
    // A new queue knows of no failures, so whatever it holds after the second request must have
    // come from the record kept for the folder.
    PreviewRequestQueue later(10);
    // Asked by design key this time, since the first request has made the digest known.
    const Outcome second = render({designKey, folder, path, 0}, writer, later);
    QCOMPARE(second.image, PreviewPipelineWorker::errorTile());
    QCOMPARE(later.failure(designKey), failure);
}

QTEST_GUILESS_MAIN(TestPreviewPipelineWorker)
#include "tst_previewpipelineworker.moc"
