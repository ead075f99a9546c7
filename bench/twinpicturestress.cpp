// A stress run of one design with two records, asked for at once through the
// two pipeline workers: a twin in a folder that is gone, and a copy that is
// there. Whichever record's read ends first, the twin is to show the
// design's picture once the copy has given it, as the designs of an
// unplugged stick show theirs. Each round is a design of its own, without a
// stored preview; the rounds go through the twin under the copy's suffix or
// another, the copy with its digest known or not (as after Reload all), and
// either asked first. Counts twins left with the error tile, copies without
// their picture, and rounds that did not settle within 30 s.
// Target: all three 0.
//
//   bench_twinpicturestress [rounds]      (default 400)

#include "bench/distinctdesigns.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

constexpr int tileSize = 100;
constexpr int settleLimitMs = 30000;

class IgnoringListener : public PreviewCacheListener
{
public:
    void previewAvailable(const QSharedPointer<IFile> &) override {}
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
    int unsettled = 0;
};

// Asks for both as a grid repainting them would, until neither is loading;
// then a moment more for what may still be on its way. False on the limit.
bool settle(PreviewCache &cache, const QSharedPointer<IFile> &twin, const QSharedPointer<IFile> &copy,
            PreviewCacheListener *listener)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const bool loading = cache.preview(twin, tileSize, listener) == cache.loadingImage()
                             || cache.preview(copy, tileSize, listener) == cache.loadingImage();
        if (!loading)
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
        PreviewCache cache;
        IgnoringListener listener;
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

            if (variant.twinFirst) {
                cache.preview(twinRecord, tileSize, &listener);
                cache.preview(copyRecord, tileSize, &listener);
            } else {
                cache.preview(copyRecord, tileSize, &listener);
                cache.preview(twinRecord, tileSize, &listener);
            }
            Tally &tally = tallies[round % Variant::count];
            ++tally.rounds;
            if (!settle(cache, twinRecord, copyRecord, &listener)) {
                ++tally.unsettled;
                continue;
            }
            if (cache.preview(twinRecord, tileSize, &listener) == cache.errorImage()
                || !cache.failure(twinRecord).isNull())
                ++tally.twinErrors;
            if (cache.preview(copyRecord, tileSize, &listener) == cache.errorImage())
                ++tally.copyErrors;
        }
        cache.shutdown();
    }

    std::printf("\n%-48s %7s %12s %12s %10s\n", "variant", "rounds", "twin errors", "copy errors", "unsettled");
    Tally sum;
    for (int index = 0; index < Variant::count; ++index) {
        const Tally &tally = tallies.at(index);
        std::printf("%-48s %7d %12d %12d %10d\n", qPrintable(Variant(index).name()), tally.rounds,
                    tally.twinErrors, tally.copyErrors, tally.unsettled);
        sum.rounds += tally.rounds;
        sum.twinErrors += tally.twinErrors;
        sum.copyErrors += tally.copyErrors;
        sum.unsettled += tally.unsettled;
    }
    std::printf("%-48s %7d %12d %12d %10d\n", "all", sum.rounds, sum.twinErrors, sum.copyErrors, sum.unsettled);
    std::printf("\ntarget: 0 twin errors, 0 copy errors, 0 unsettled\n");
    return sum.twinErrors == 0 && sum.copyErrors == 0 && sum.unsettled == 0 ? 0 : 1;
}
