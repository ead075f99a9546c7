/*
 * Runs the sweep that finds which designs still lack a preview and checks the report it sends.
 * Each test builds a preview folder and a request queue, hands both to a sweeper along with a list
 * of requests, then starts it and waits for its thread to end. A signal spy, attached before the
 * start, collects the report: the missing keys as a set, the same requests as a list, and the
 * number the sweeper was built with. A finished sweep reports once even when nothing is missing,
 * while a cancelled one reports nothing.
 */
#include "previews/previewsweeper.h"

#include "tests/support/temporarytree.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Request = PreviewRequestQueue::Request;

QByteArray digest(char fill)
{
    return QByteArray(16, fill);
}

// The key's bytes in hex name the file: digest('a') is sixteen bytes of 0x61, so its PNG is "61"
// sixteen times, then ".png".
QString pngName(const QByteArray &key)
{
    return QString::fromLatin1(key.toHex()) + QStringLiteral(".png");
}

} // namespace

class TestPreviewSweeper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsDesignsWithoutPreview();
    void nothingMissingStillReports();
    void cancelledSweepNeverReports();
};

void TestPreviewSweeper::initTestCase()
{
    // The spy can copy the signal's arguments only if their types are known to the meta-object
    // system by these names.
    qRegisterMetaType<QSet<QByteArray>>("QSet<QByteArray>");
    qRegisterMetaType<QList<PreviewRequestQueue::Request>>("QList<PreviewRequestQueue::Request>");
}

void TestPreviewSweeper::reportsDesignsWithoutPreview()
{
    TemporaryTree tree;
    const QString folder = tree.root() + QLatin1Char('/');
    tree.file(pngName(digest('a')), 10)
        .file(QStringLiteral("not-a-digest.png"), 10) // harmless: matches no design
        .folder(pngName(digest('d'))); // a folder is no preview

    const QList<Request> requests = {
        {digest('a'), folder, QStringLiteral("/d/a.dst"), 0}, // has its PNG
        {digest('b'), folder, QStringLiteral("/d/b.dst"), 0}, // failed before
        {digest('c'), folder, QStringLiteral("/d/c.dst"), 0},
        {digest('d'), folder, QStringLiteral("/d/d.dst"), 0},
        {PreviewRequestQueue::pathKey(QStringLiteral("/d/e.dst")), folder, QStringLiteral("/d/e.dst"), 0},
        {PreviewRequestQueue::pathKey(QStringLiteral("/d/f.dst")), folder, QStringLiteral("/d/f.dst"), 0},
    };
    // Declared before the sweeper, which holds a pointer to it, so the queue is destroyed after
    // it.
    PreviewRequestQueue queue(10);
    queue.markFailed(digest('b'));
    queue.markFailed(PreviewRequestQueue::pathKey(QStringLiteral("/d/f.dst")));

    PreviewSweeper sweeper(&queue, requests, folder, 7);
    QSignalSpy reports(&sweeper, &PreviewSweeper::renderTotal);
    sweeper.start();
    QVERIFY(sweeper.wait(10000));
    QCoreApplication::processEvents();

    QCOMPARE(reports.size(), 1);
    const QList<Request> missing = reports[0][1].value<QList<Request>>();
    QList<QByteArray> missingOrder;
    for (const Request &request : missing)
        missingOrder.append(request.key);
    // Of the six, a has its file and b and f are marked failed, which leaves c, d and e (index 4)
    // in request order.
    QCOMPARE(missingOrder, QList<QByteArray>({digest('c'), digest('d'), requests[4].key}));
    QCOMPARE(reports[0][0].value<QSet<QByteArray>>(), QSet<QByteArray>(missingOrder.cbegin(), missingOrder.cend()));
    QCOMPARE(reports[0][2].toInt(), 7);
}

void TestPreviewSweeper::nothingMissingStillReports()
{
    TemporaryTree tree;
    const QString folder = tree.root() + QLatin1Char('/');
    tree.file(pngName(digest('a')), 10);
    PreviewRequestQueue queue(10);
    PreviewSweeper sweeper(&queue, {{digest('a'), folder, QStringLiteral("/d/a.dst"), 0}}, folder, 3);
    QSignalSpy reports(&sweeper, &PreviewSweeper::renderTotal);
    sweeper.start();
    QVERIFY(sweeper.wait(10000));
    QCoreApplication::processEvents();

    QCOMPARE(reports.size(), 1);
    // An empty set and list still come with the number 3, so the receiver can tell which sweep
    // ended.
    QVERIFY(reports[0][0].value<QSet<QByteArray>>().isEmpty());
    QVERIFY(reports[0][1].value<QList<Request>>().isEmpty());
    QCOMPARE(reports[0][2].toInt(), 3);
}

void TestPreviewSweeper::cancelledSweepNeverReports()
{
    TemporaryTree tree;
    PreviewRequestQueue queue(10);
    // Cancelled before it runs: the listing is cut short at its first check.
    PreviewSweeper sweeper(&queue, {{digest('a'), tree.root() + QLatin1Char('/'), QStringLiteral("/d/a.dst"), 0}},
                           tree.root() + QLatin1Char('/'), 1);
    QSignalSpy reports(&sweeper, &PreviewSweeper::renderTotal);
    sweeper.cancel();
    sweeper.start();
    QVERIFY(sweeper.wait(10000));
    QCoreApplication::processEvents();
    // The thread has ended by now, so a count of zero cannot just mean that the report is late.
    QCOMPARE(reports.size(), 0);
}

QTEST_GUILESS_MAIN(TestPreviewSweeper)
#include "tst_previewsweeper.moc"
