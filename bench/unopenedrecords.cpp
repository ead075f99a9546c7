// Preview results against records whose file could not be opened (a folder
// that is away, with no PNG for its designs). Every result asks the request
// queue to release the records of its digest; its cost must not grow with
// how many records are unopened. U records are marked unopened, then U
// results arrive: for designs of their own (the heal of the present
// designs), and for the unopened records' own designs (a copy elsewhere gave
// the picture). With --check, exits 1 when a result at the largest U costs
// more than four times one at the smallest.

#include "bench/runtimes.h"
#include "previews/previewrequestqueue.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstdio>
#include <cstring>

namespace {

constexpr int Runs = 5;
constexpr int Counts[] = {2000, 20000};

QByteArray digestOf(const char *kind, int i)
{
    return QCryptographicHash::hash(QByteArray(kind) + QByteArray::number(i), QCryptographicHash::Md5);
}

void markAway(PreviewRequestQueue &queue, int count)
{
    const DesignFailure notOpened{DesignFailure::NotOpened, QStringLiteral("No such file or directory")};
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/media/stick/folder %1/design %2.pes").arg(i % 100).arg(i);
        queue.markUnopened(PreviewRequestQueue::pathKey(path), notOpened, digestOf("away", i));
    }
}

// Microseconds a result, median of the runs.
double perResult(int unopened, const char *resultKind)
{
    PreviewRequestQueue queue(512);
    int released = 0;
    const RunTimes timing = timeRuns(
        Runs, [&] { queue.clear(); markAway(queue, unopened); },
        [&] {
            for (int i = 0; i < unopened; ++i)
                released += int(queue.forgetUnopened(digestOf(resultKind, i)).size());
        });
    if (std::strcmp(resultKind, "away") == 0 && released != unopened * Runs)
        std::printf("unexpected: %d records released\n", released);
    return timing.medianMs * 1000 / unopened;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;

    std::printf("\n%-44s %12s %12s\n", "results against U unopened records", "U", "us / result");
    bool flat = true;
    for (const char *kind : {"present", "away"}) {
        const double smallest = perResult(Counts[0], kind);
        const double largest = perResult(Counts[1], kind);
        const char *label = std::strcmp(kind, "away") == 0 ? "of the unopened records' designs"
                                                            : "of designs of their own";
        std::printf("%-44s %12d %12.3f\n", label, Counts[0], smallest);
        std::printf("%-44s %12d %12.3f\n", label, Counts[1], largest);
        flat = flat && largest <= 4 * smallest;
    }
    if (check && !flat) {
        std::printf("a result costs more with more unopened records\n");
        return 1;
    }
    return 0;
}
