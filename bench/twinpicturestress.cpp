// A stress run of one design with two records, asked for at once through the
// two pipeline workers: a twin in a folder that is gone, and a copy that is
// there. Whichever record's read ends first, the twin is to show the
// design's picture once the copy has given it, as the designs of an
// unplugged stick show theirs. Each round is a design of its own, without a
// stored preview; the rounds go through the twin under the copy's suffix or
// another, the copy with its digest known or not (as after Reload all), and
// either asked first. Then the design's PNG goes, as on a full disk that
// keeps none, and both tiles zoom, as the grid does. Counts twins left with
// the error tile, copies without their picture, twins whose file was read
// more than once (nothing changed that could let it open), call backs that
// brought a tile nothing new, and rounds that did not settle within 30 s.
// Target: all five 0.
//
//   bench_twinpicturestress [rounds]      (default 400)

#include "bench/distinctdesigns.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "tests/support/designreadcounter.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cstdio>

namespace {

constexpr int tileSize = 100;
constexpr int zoomedTileSize = 150;
constexpr int settleLimitMs = 30000;

// The grid's tiles: each asks again when called back, at the size they
// show, and remembers what it showed. A call back after which a tile shows
// what it showed before brought it nothing new.
class Tiles : public PreviewCacheListener
{
public:
    explicit Tiles(PreviewCache &cache)
        : m_cache(cache)
    {
    }

    QImage ask(const QSharedPointer<IFile> &file)
    {
        const QImage image = m_cache.preview(file, size, this);
        m_shown.insert(file.data(), image);
        return image;
    }
    void previewAvailable(const QSharedPointer<IFile> &file) override
    {
        const QImage before = m_shown.value(file.data());
        if (ask(file) == before)
            ++callBacksWithoutNews;
    }

    int size = tileSize;
    int callBacksWithoutNews = 0;

private:
    PreviewCache &m_cache;
    QHash<const IFile *, QImage> m_shown;
};

struct Variant
{
    bool sameSuffix = false;
    bool copyDigestKnown = false;
    bool twinFirst = false;

    explicit Variant(int round)
        : sameSuffix(round % 2 == 0)
        , copyDigestKnown(round / 2 % 2 == 0)
        , twinFirst(round / 4 % 2 == 0)
    {
    }
    static constexpr int count = 8;
    QString name() const
    {
        return QStringLiteral("%1 suffix, copy %2, %3 asked first")
            .arg(sameSuffix ? QStringLiteral("same") : QStringLiteral("other"),
                 copyDigestKnown ? QStringLiteral("by digest") : QStringLiteral("by path"),
                 twinFirst ? QStringLiteral("twin") : QStringLiteral("copy"));
    }
};

struct Tally
{
    int rounds = 0;
    int twinErrors = 0;
    int copyErrors = 0;
    int twinRereads = 0;
    int callBacksWithoutNews = 0;
    int unsettled = 0;
};

// Asks for both as a grid repainting them would, until neither is loading
// and nothing is left to do; then a moment more for what may still be on its
// way. False on the limit: a tile that asks again at every call back never
// lets the queue go idle.
bool settle(PreviewCache &cache, const QSharedPointer<IFile> &twin, const QSharedPointer<IFile> &copy, Tiles &tiles)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const bool loading = tiles.ask(twin) == cache.loadingImage() || tiles.ask(copy) == cache.loadingImage();
        if (!loading && cache.queue().isIdle())
            break;
        if (timer.elapsed() > settleLimitMs)
            return false;
        QThread::usleep(200);
    }
    QElapsedTimer grace;
    grace.start();
    while (grace.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return true;
}

// Waits for the disk writer to store the design's PNG, then deletes it.
void dropStoredPreview(const QByteArray &digest)
{
    const QString png = GlobalSettings().previewFilePath(digest);
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(png) && timer.elapsed() < settleLimitMs)
        QThread::msleep(1);
    QFile::remove(png);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 400;
    SettingsSandbox sandbox;
    TemporaryTree tree;
    const QList<BenchDesign> designs = generateDistinctDesigns(tree, QStringLiteral("designs"), rounds, 8);
    GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    const auto project = QSharedPointer<Project>::create();
    const QString away = tree.path(QStringLiteral("away"));

    QList<Tally> tallies(Variant::count);
    {
        DesignReadCounter reads;
        PreviewCache cache;
        for (int round = 0; round < rounds; ++round) {
            const Variant variant(round);
            const BenchDesign &design = designs.at(round);
            auto *copy = new File(project.data());
            copy->setPath(design.path);
            if (variant.copyDigestKnown)
                copy->setContentHash(design.digest);
            auto *twin = new File(project.data());
            twin->setPath(QStringLiteral("%1/%2.%3")
                              .arg(away, QFileInfo(design.path).completeBaseName(),
                                   variant.sameSuffix ? QStringLiteral("dst") : QStringLiteral("exp")));
            twin->setContentHash(design.digest);
            const QSharedPointer<IFile> twinRecord(twin);
            const QSharedPointer<IFile> copyRecord(copy);

            Tiles tiles(cache);
            if (variant.twinFirst) {
                tiles.ask(twinRecord);
                tiles.ask(copyRecord);
            } else {
                tiles.ask(copyRecord);
                tiles.ask(twinRecord);
            }
            Tally &tally = tallies[round % Variant::count];
            ++tally.rounds;
            bool settled = settle(cache, twinRecord, copyRecord, tiles);
            if (settled) {
                dropStoredPreview(design.digest);
                tiles.size = zoomedTileSize;
                settled = settle(cache, twinRecord, copyRecord, tiles);
            }
            tally.callBacksWithoutNews += tiles.callBacksWithoutNews;
            if (reads.reads(twinRecord->path()) > 1)
                ++tally.twinRereads;
            if (!settled) {
                ++tally.unsettled;
                continue;
            }
            if (tiles.ask(twinRecord) == cache.errorImage() || !cache.failure(twinRecord).isNull())
                ++tally.twinErrors;
            if (tiles.ask(copyRecord) == cache.errorImage())
                ++tally.copyErrors;
        }
        cache.shutdown();
    }

    const auto printRow = [](const char *name, const Tally &tally) {
        std::printf("%-48s %7d %12d %12d %13d %15d %10d\n", name, tally.rounds, tally.twinErrors, tally.copyErrors,
                    tally.twinRereads, tally.callBacksWithoutNews, tally.unsettled);
    };
    std::printf("\n%-48s %7s %12s %12s %13s %15s %10s\n", "variant", "rounds", "twin errors", "copy errors",
                "twin rereads", "stale callbacks", "unsettled");
    Tally sum;
    for (int index = 0; index < Variant::count; ++index) {
        const Tally &tally = tallies.at(index);
        printRow(qPrintable(Variant(index).name()), tally);
        sum.rounds += tally.rounds;
        sum.twinErrors += tally.twinErrors;
        sum.copyErrors += tally.copyErrors;
        sum.twinRereads += tally.twinRereads;
        sum.callBacksWithoutNews += tally.callBacksWithoutNews;
        sum.unsettled += tally.unsettled;
    }
    printRow("all", sum);
    std::printf("\ntarget: 0 in every column but rounds\n");
    return sum.twinErrors == 0 && sum.copyErrors == 0 && sum.twinRereads == 0 && sum.callBacksWithoutNews == 0
                   && sum.unsettled == 0
               ? 0
               : 1;
}
