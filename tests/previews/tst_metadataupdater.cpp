/*
 * Hands MetaDataUpdater the results that preview workers report and checks what reaches the
 * library's records, whether the library then counts as changed, and when it is saved.
 * applyMetadata brings a design's details, onDesignProcessed its digest, and the two preview work
 * calls open and close a sweep. Each test gets a fresh library with one record and steers the
 * updater through members that its callbacks read: the busy flag, the fill flag and the clock. A
 * clean undo stack is the sign that nothing was written. The last test takes its results from a
 * real PreviewCache instead.
 */
#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/ithread.h"
#include "library/project.h"
#include "previews/metadataupdater.h"
#include "previews/previewcache.h"
#include "tests/support/designsamples.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// The updater over a library of records that match what the workers saw.
class TestMetaDataUpdater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void metadataReachesTheRecord();
    void staleOrFailedResultsWriteNothing_data();
    void staleOrFailedResultsWriteNothing();
    void digestReachesTheRecord_data();
    void digestReachesTheRecord();
    void readOfARewrittenFile_data();
    void readOfARewrittenFile();
    void busyLibraryQueuesUntilFlush();
    void indexIsKeptUntilForgotten();
    void autosaveDuringSweep();
    void changesOutsideSweepNeverSave();
    void sweepEndSavesAndReports();
    void sweepResultsReachTheRecords();

private:
    DesignMetaData metadataFor(const QString &path) const;
    std::unique_ptr<MetaDataUpdater> makeUpdater();

    std::unique_ptr<LibraryFixture> m_library;
    bool m_busy = false;
    bool m_fillActive = true;
    int m_saves = 0;
    // Milliseconds, moved by hand, so that the minute between saves passes without waiting.
    qint64 m_now = 0;
};

void TestMetaDataUpdater::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_library->addRecord("/d/rose.pes", 1200, 1700000000);
    // Adding the record is part of the setting. From here on, an unclean stack means that
    // something in the test itself changed the library.
    m_library->project->undoStack()->setClean();
    m_busy = false;
    m_fillActive = true;
    m_saves = 0;
    m_now = 1000;
}

// Runs once the test function has returned, so the updater it held is gone before the project that
// updater was given.
void TestMetaDataUpdater::cleanup()
{
    m_library.reset();
}

// Gives a result that the updater accepts as current, with the same details for each path. Tests
// of refusal change single fields of it afterwards, so that the one changed field explains the
// outcome.
DesignMetaData TestMetaDataUpdater::metadataFor(const QString &path) const
{
    DesignMetaData metadata;
    metadata.path = path;
    metadata.requestKey = "path:" + path.toUtf8();
    metadata.name = QStringLiteral("Rose");
    metadata.designSize = QSizeF(100.5, 80);
    metadata.stitchCount = 4321;
    // Three entries but two different threads: the third repeats the first, which lets
    // metadataReachesTheRecord check that equal entries share an id.
    metadata.threads = {{qRgb(255, 0, 0), "Red", "Madeira"}, {qRgb(0, 0, 255), "Blue", ""},
                        {qRgb(255, 0, 0), "Red", "Madeira"}};
    // Size and time come from the record, because a result that disagrees with them is treated as
    // stale. For a path without a record they keep their defaults.
    if (const QSharedPointer<IFile> file = m_library->record(path)) {
        metadata.statFileSize = file->fileSize();
        metadata.statModificationDate = file->modificationDate();
    }
    return metadata;
}

std::unique_ptr<MetaDataUpdater> TestMetaDataUpdater::makeUpdater()
{
    // The callbacks capture the test object and read its members at each call, so setting m_busy
    // or m_fillActive later takes effect on an updater already made. The save callback just counts
    // and reports success.
    auto updater = std::make_unique<MetaDataUpdater>(
        m_library->project, [this] { return m_busy; },
        [this] {
            ++m_saves;
            return true;
        },
        [this] { return m_fillActive; });
    updater->setClock([this] { return m_now; });
    return updater;
}

void TestMetaDataUpdater::metadataReachesTheRecord()
{
    auto updater = makeUpdater();
    updater->applyMetadata(metadataFor("/d/rose.pes"));
    const QSharedPointer<IFile> rose = m_library->record("/d/rose.pes");
    QCOMPARE(rose->name(), QStringLiteral("Rose"));
    QCOMPARE(rose->designSize(), QSizeF(100.5, 80));
    QCOMPARE(rose->stitchCount(), 4321);
    const QList<QSharedPointer<IThread>> threads = rose->threads();
    QCOMPARE(threads.size(), 3);
    QCOMPARE(threads.at(0)->color(), QColor(255, 0, 0));
    QCOMPARE(threads.at(1)->colorName(), QStringLiteral("Blue"));
    QCOMPARE(threads.at(0)->chart(), QStringLiteral("Madeira"));
    // The same entry twice is one pool thread, named twice.
    const QList<int> ids = rose.staticCast<File>()->threadIds();
    QCOMPARE(ids.at(2), ids.at(0));
    QVERIFY(ids.at(1) != ids.at(0));
    // Written without undo, yet the library must be saved.
    QCOMPARE(m_library->project->undoStack()->count(), 0);
    QVERIFY(!m_library->project->undoStack()->isClean());
    // The count is of results applied, not of threads or fields written.
    QCOMPARE(updater->processedCount(), 1);
}

void TestMetaDataUpdater::staleOrFailedResultsWriteNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<quint64>("sizeDelta");
    QTest::addColumn<quint64>("timeDelta");
    QTest::addColumn<bool>("readFailed");
    QTest::addColumn<int>("formatErrors");
    QTest::newRow("size changed since read") << "/d/rose.pes" << quint64(1) << quint64(0) << false << 0;
    QTest::newRow("time changed since read") << "/d/rose.pes" << quint64(0) << quint64(1) << false << 0;
    QTest::newRow("not in the library") << "/d/gone.pes" << quint64(0) << quint64(0) << false << 0;
    // Record paths are matched with case, so this finds no record even though size and time agree
    // with the rose's.
    QTest::newRow("path differs in case") << "/d/Rose.pes" << quint64(0) << quint64(0) << false << 0;
    // A design that could not be read adds to the format errors and not to the processed count;
    // the stale rows add to neither.
    QTest::newRow("unreadable design") << "/d/rose.pes" << quint64(0) << quint64(0) << true << 1;
}

void TestMetaDataUpdater::staleOrFailedResultsWriteNothing()
{
    QFETCH(QString, path);
    QFETCH(quint64, sizeDelta);
    QFETCH(quint64, timeDelta);
    QFETCH(bool, readFailed);
    QFETCH(int, formatErrors);
    auto updater = makeUpdater();
    DesignMetaData metadata = metadataFor("/d/rose.pes");
    // Replaced after the size and time were copied from the rose, so in the rows with another path
    // the lookup alone can fail.
    metadata.path = path;
    // With a delta of 1 the result says 1201 bytes where the record says 1200. The test writes no
    // such file, unlike readOfARewrittenFile, where the file on disk backs up the newer values.
    metadata.statFileSize += sizeDelta;
    metadata.statModificationDate += timeDelta;
    metadata.readFailed = readFailed;
    updater->applyMetadata(metadata);
    const QSharedPointer<IFile> rose = m_library->record("/d/rose.pes");
    QCOMPARE(rose->stitchCount(), 0);
    QVERIFY(rose->threads().isEmpty());
    QVERIFY(m_library->project->undoStack()->isClean());
    QCOMPARE(updater->processedCount(), 0);
    QCOMPARE(updater->formatErrorCount(), formatErrors);
}

void TestMetaDataUpdater::digestReachesTheRecord_data()
{
    const QByteArray digest = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("held"); // the record holds the digest already
    QTest::newRow("path key") << QByteArray("path:/d/rose.pes") << digest << quint64(1200) << digest << false;
    // A request keyed by the digest brings nothing new: the record is left as it is and no signal
    // is sent.
    QTest::newRow("keyed by the digest already") << digest << digest << quint64(1200) << QByteArray() << false;
    QTest::newRow("no digest found") << QByteArray("path:/d/rose.pes") << QByteArray() << quint64(1200)
                                     << QByteArray() << false;
    QTest::newRow("file changed since read") << QByteArray("path:/d/rose.pes") << digest << quint64(1201)
                                             << QByteArray() << false;
    // Read by its path for the details it lacks: the library stays as it
    // was, and is not saved for it.
    QTest::newRow("path key, the record's own digest") << QByteArray("path:/d/rose.pes") << digest << quint64(1200)
                                                        << digest << true;
}

void TestMetaDataUpdater::digestReachesTheRecord()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, digest);
    QFETCH(quint64, size);
    QFETCH(QByteArray, stored);
    QFETCH(bool, held);
    if (held) {
        m_library->record("/d/rose.pes")->setContentHash(digest);
        // Setting the digest belongs to the preparation, so the stack is marked clean again;
        // otherwise the check below could not tell whether the updater wrote.
        m_library->project->undoStack()->setClean();
    }
    auto updater = makeUpdater();
    QSignalSpy storedSignals(updater.get(), &MetaDataUpdater::digestStored);
    updater->onDesignProcessed(key, digest, size, 1700000000);
    QCOMPARE(m_library->record("/d/rose.pes")->contentHash(), stored);
    QCOMPARE(m_library->project->undoStack()->isClean(), stored.isEmpty() || held);
    // The signal also comes in the row where the record held the digest already: the library stays
    // clean, yet digestStored is sent once.
    QCOMPARE(storedSignals.size(), stored.isEmpty() ? 0 : 1);
    // Digests do not count as processed; that number grows with applied metadata.
    QCOMPARE(updater->processedCount(), 0);
}

void TestMetaDataUpdater::readOfARewrittenFile_data()
{
    QTest::addColumn<bool>("readFailed");
    QTest::addColumn<bool>("changedAgain"); // rewritten once more after the read
    QTest::addColumn<bool>("taken");
    QTest::newRow("read well") << false << false << true;
    QTest::newRow("read well, rewritten again since") << false << true << false;
    // The session keeps why its bytes hold no design.
    QTest::newRow("held no design") << true << false << false;
}

// The record keeps the size and time the scan saw until a rescan. A design
// rewritten since and read well was dropped as a stale result, read after
// read: its record never took the design it now holds.
void TestMetaDataUpdater::readOfARewrittenFile()
{
    QFETCH(bool, readFailed);
    QFETCH(bool, changedAgain);
    QFETCH(bool, taken);
    TemporaryTree tree;
    // Ten minutes back, so that the rewrites 60 and 120 seconds later still carry times in the
    // past.
    const QDateTime scanned = QDateTime::currentDateTime().addSecs(-600);
    tree.file("d/star.pes", QByteArray(2000, 'x'), scanned);
    const QString path = tree.path("d/star.pes");
    const QByteArray oldDigest = QByteArray(16, '\1');
    // The record matches the first version of the file: 2000 bytes, the scan's time and a digest
    // that differs from the new content's.
    m_library->addRecord(path, 2000, quint64(scanned.toSecsSinceEpoch()), oldDigest);
    m_library->project->undoStack()->setClean();
    const QByteArray now = DesignSamples::sampleOf(QStringLiteral("pes"));
    tree.file("d/star.pes", now, scanned.addSecs(60));
    DesignMetaData metadata = metadataFor(path);
    metadata.contentHash = QCryptographicHash::hash(now, QCryptographicHash::Md5);
    // metadataFor copied the record's old size and time. The result has to carry those of the
    // rewritten file, as a worker reading it now would see them.
    metadata.statFileSize = quint64(now.size());
    metadata.statModificationDate = quint64(scanned.addSecs(60).toSecsSinceEpoch());
    metadata.readFailed = readFailed;
    // The third version is four bytes longer and a minute newer, so the disk no longer agrees with
    // the result either, and nothing vouches for what was read.
    if (changedAgain)
        tree.file("d/star.pes", now + "more", scanned.addSecs(120));

    auto updater = makeUpdater();
    QSignalSpy stored(updater.get(), &MetaDataUpdater::digestStored);
    // Both halves of one read, details first. When the read is taken, the record must end up with
    // size, time, digest and details of the same version; when it is not, all of them stay old.
    updater->applyMetadata(metadata);
    updater->onDesignProcessed(metadata.requestKey, metadata.contentHash, metadata.statFileSize,
                               metadata.statModificationDate);
    const QSharedPointer<IFile> star = m_library->record(path);
    QCOMPARE(star->contentHash(), taken ? metadata.contentHash : oldDigest);
    QCOMPARE(star->fileSize(), taken ? metadata.statFileSize : quint64(2000));
    QCOMPARE(star->modificationDate(),
             quint64((taken ? scanned.addSecs(60) : scanned).toSecsSinceEpoch()));
    QCOMPARE(star->stitchCount(), taken ? 4321 : 0);
    QCOMPARE(star->threads().size(), taken ? 3 : 0);
    QCOMPARE(m_library->project->undoStack()->isClean(), !taken);
    QCOMPARE(m_library->project->undoStack()->count(), 0);
    // Two calls were made for the read, but the digest may be announced just once.
    QCOMPARE(stored.size(), taken ? 1 : 0);
}

void TestMetaDataUpdater::busyLibraryQueuesUntilFlush()
{
    auto updater = makeUpdater();
    updater->applyMetadata(metadataFor("/d/rose.pes")); // builds the index
    m_busy = true;
    // The operation adds a design and a result for it arrives meanwhile.
    m_library->addRecord("/d/new.pes", 10, 20);
    DesignMetaData first = metadataFor("/d/new.pes");
    first.stitchCount = 1;
    // Same design, different stitch count, to show which of two queued results wins.
    DesignMetaData second = first;
    second.stitchCount = 2;
    updater->applyMetadata(first);
    updater->onDesignProcessed("path:/d/new.pes", QByteArray(16, 'x'), 10, 20);
    updater->applyMetadata(second);
    // Details and digests wait in line together, and a second result for the same design does not
    // replace the first.
    QCOMPARE(updater->pendingCount(), 3);
    QCOMPARE(m_library->record("/d/new.pes")->stitchCount(), 0);

    // Flushing ignores isBusy: the operation ends by calling it.
    updater->flush();
    QCOMPARE(updater->pendingCount(), 0);
    // Queued results are applied in the order they came, so the later count of 2 stays. The record
    // was added after the index was built, so the flush must also find records newer than that
    // index.
    QCOMPARE(m_library->record("/d/new.pes")->stitchCount(), 2);
    QCOMPARE(m_library->record("/d/new.pes")->contentHash(), QByteArray(16, 'x'));
    // One for the rose before the library was busy and two for the new design; the digest adds
    // none.
    QCOMPARE(updater->processedCount(), 3);
}

void TestMetaDataUpdater::indexIsKeptUntilForgotten()
{
    auto updater = makeUpdater();
    updater->applyMetadata(metadataFor("/d/rose.pes"));
    // Added behind the updater's back: the index built by the call before does not know this path,
    // so the next result is dropped although its size and time match.
    m_library->addRecord("/d/late.pes", 10, 20);
    updater->applyMetadata(metadataFor("/d/late.pes"));
    QCOMPARE(m_library->record("/d/late.pes")->stitchCount(), 0);
    updater->forgetFileIndex();
    // The dropped result was not kept for later. Forgetting the index makes the record findable,
    // but the result has to be handed in again.
    updater->applyMetadata(metadataFor("/d/late.pes"));
    QCOMPARE(m_library->record("/d/late.pes")->stitchCount(), 4321);
}

void TestMetaDataUpdater::autosaveDuringSweep()
{
    auto updater = makeUpdater();
    const DesignMetaData metadata = metadataFor("/d/rose.pes");
    updater->onPreviewWorkStarted();
    // Well over a minute since the sweep began, so from here the number of changes alone holds the
    // save back.
    m_now += 120000;
    // Applying the same result again counts as a change each time, so one record is enough to
    // reach the limit: 499 save nothing, the 500th does.
    for (int i = 0; i < 499; ++i)
        updater->applyMetadata(metadata);
    QCOMPARE(m_saves, 0);
    updater->applyMetadata(metadata);
    QCOMPARE(m_saves, 1);
    QCOMPARE(updater->changesSinceSave(), 0);

    // The next save needs another 500 changes and another minute.
    for (int i = 0; i < 600; ++i)
        updater->applyMetadata(metadata);
    // Enough changes, but the clock has not moved since the last save.
    QCOMPARE(m_saves, 1);
    // One millisecond short of the minute; the next step completes exactly 60000, which is enough.
    m_now += 59999;
    updater->applyMetadata(metadata);
    QCOMPARE(m_saves, 1);
    m_now += 1;
    // A stored digest is a change too and can set off the save, just as metadata does.
    updater->onDesignProcessed("path:/d/rose.pes", QByteArray(16, 'y'), 1200, 1700000000);
    QCOMPARE(m_saves, 2);

    // Not while the cache runs no fill.
    m_fillActive = false;
    // Time and changes would both suffice here, which leaves the inactive fill as the reason for
    // no save.
    m_now += 120000;
    for (int i = 0; i < 600; ++i)
        updater->applyMetadata(metadata);
    QCOMPARE(m_saves, 2);
}

void TestMetaDataUpdater::changesOutsideSweepNeverSave()
{
    auto updater = makeUpdater();
    const DesignMetaData metadata = metadataFor("/d/rose.pes");
    for (int i = 0; i < 600; ++i)
        updater->applyMetadata(metadata);
    // Both limits of the autosave are now passed, yet without a started sweep nothing is saved.
    m_now += 120000;
    updater->applyMetadata(metadata);
    QCOMPARE(m_saves, 0);

    // A finished sweep leaves the updater idle again.
    updater->onPreviewWorkStarted();
    updater->onPreviewWorkFinished();
    // The end of a sweep saves without asking for 500 changes or a minute.
    QCOMPARE(m_saves, 1);
    m_now += 120000;
    for (int i = 0; i < 600; ++i)
        updater->applyMetadata(metadata);
    QCOMPARE(m_saves, 1);
}

void TestMetaDataUpdater::sweepEndSavesAndReports()
{
    RecordingMetricsSink metrics;
    m_library->addRecord("/d/broken.pes", 5, 6);
    auto updater = makeUpdater();
    updater->onPreviewWorkStarted();
    updater->applyMetadata(metadataFor("/d/rose.pes"));
    // The same record again: the report counts results, so the rose makes two.
    updater->applyMetadata(metadataFor("/d/rose.pes"));
    DesignMetaData broken = metadataFor("/d/broken.pes");
    broken.readFailed = true;
    updater->applyMetadata(broken);
    // The fill is already over when the end is announced. The final save must not depend on this
    // flag, though the autosave does.
    m_fillActive = false;
    updater->onPreviewWorkFinished();
    QCOMPARE(m_saves, 1);

    updater->onPreviewWorkStarted();
    updater->onPreviewWorkFinished();
    // This sweep brought no result at all and is still saved and reported.
    QCOMPARE(m_saves, 2);
    const QList<QJsonObject> reports = metrics.propertiesOf("hlm sweep finished");
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0), (QJsonObject{{"num processed", 2}, {"num format errors", 1}}));
    // The counts start afresh with each sweep; otherwise the 2 and 1 of the first would show up
    // here again.
    QCOMPARE(reports.at(1), (QJsonObject{{"num processed", 0}, {"num format errors", 0}}));
}

void TestMetaDataUpdater::sweepResultsReachTheRecords()
{
    // Real designs through the real pipeline, connected as the library
    // controller connects them.
    TemporaryTree tree;
    QByteArray vp3;
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(40)) {
        if (sample.suffix == QLatin1String("vp3"))
            vp3 = sample.bytes;
    }
    tree.file("a/flower.vp3", vp3).file("a/broken.vp3", QByteArray("not a design"));
    const QSharedPointer<IFile> flower = m_library->addRecordOf(tree.path("a/flower.vp3"));
    m_library->addRecordOf(tree.path("a/broken.vp3"));
    RecordingMetricsSink metrics;
    PreviewCache cache;
    auto updater = makeUpdater();
    connect(&cache, &PreviewCache::metadataReady, updater.get(), &MetaDataUpdater::applyMetadata);
    connect(&cache, &PreviewCache::designProcessed, updater.get(), &MetaDataUpdater::onDesignProcessed);
    connect(&cache, &PreviewCache::previewWorkStarted, updater.get(), &MetaDataUpdater::onPreviewWorkStarted);
    connect(&cache, &PreviewCache::previewWorkFinished, updater.get(), &MetaDataUpdater::onPreviewWorkFinished);
    // Both spies are set before the sweep starts, so no early signal is missed.
    QSignalSpy results(&cache, &PreviewCache::metadataReady);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);

    cache.startSweep(m_library->project->files());
    // Handles events while it waits, so signals queued from other threads arrive; a plain QCOMPARE
    // would look once, straight after the start.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(flower->contentHash(), QCryptographicHash::hash(vp3, QCryptographicHash::Md5));
    QVERIFY(flower->stitchCount() > 0);
    QVERIFY(flower->designSize().width() > 0);
    QList<QColor> colors;
    for (const QSharedPointer<IThread> &thread : flower->threads())
        colors.append(thread->color());
    QVERIFY(!colors.isEmpty());
    // Compares the record with what the cache reported for the flower, skipping the broken
    // design's result. The loop would pass without a matching result, but the checks above have
    // shown that details reached the record.
    for (const QVariantList &result : std::as_const(results)) {
        const DesignMetaData metadata = result.at(0).value<DesignMetaData>();
        if (metadata.path != flower->path())
            continue;
        QCOMPARE(metadata.stitchCount, flower->stitchCount());
        QCOMPARE(colors.size(), metadata.threads.size());
        QCOMPARE(colors.first(), QColor::fromRgb(metadata.threads.first().color));
    }
    // The digest is taken from the bytes, so the broken file gets its 16 bytes too, although no
    // design could be read from it.
    QVERIFY(m_library->record(tree.path("a/broken.vp3"))->contentHash().size() == 16);
    // Two designs are far from 500 changes and the test's clock stands still, so this one save is
    // the one at the sweep's end.
    QCOMPARE(m_saves, 1);
    QCOMPARE(metrics.propertiesOf("hlm sweep finished"),
             QList<QJsonObject>{(QJsonObject{{"num processed", 1}, {"num format errors", 1}})});
}

QTEST_GUILESS_MAIN(TestMetaDataUpdater)
#include "tst_metadataupdater.moc"
