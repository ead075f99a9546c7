/*
 * Checks EmbPattern as a store of points and threads: how it counts colour blocks, fits the thread
 * list to them, splits points into stitch runs and keeps its bounding box. patternFrom builds a
 * pattern from a short script, colouredThread makes threads that can be told apart, and describe
 * turns a thread list back into text, so a table row can hold both input and result. Several tests
 * ask for the box, change or add points and ask again, since the box has to follow changes made
 * after a query.
 */
#include "embroidery/embpattern.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// A design written as text: one letter per point (S stitch, J jump, T trim,
// C colour change, E end), each at the given coordinates, e.g. "J5,5 S6,6".
QSharedPointer<EmbPattern> patternFrom(const QString &script)
{
    auto pattern = EmbPattern::create();
    // Empty parts are skipped, so an empty script gives a pattern without points.
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = token.mid(1).split(QLatin1Char(','));
        // value() gives an empty string for a missing part and toFloat() turns that into 0, so a
        // letter without coordinates lands at 0,0.
        const float x = xy.value(0).toFloat();
        const float y = xy.value(1).toFloat();
        // 'E' stands at index 4 of the string, so it alone gives End. A letter that none of the
        // tests here matches, 'C' among them, becomes a colour change.
        const int flag = QStringLiteral("SJTxECxx").indexOf(token[0]) == 4 ? End
                         : token[0] == u'S'                               ? Stitch
                         : token[0] == u'J'                               ? Jump
                         : token[0] == u'T'                               ? Trim
                                                                          : ColorChange;
        pattern->addAbsolute(x, y, flag);
    }
    return pattern;
}

// The red channel serves as the thread's number and has to stay within 0 to 255. The description
// "given" is what describe() uses to tell such a thread from a placeholder.
QSharedPointer<EmbThread> colouredThread(int value)
{
    return QSharedPointer<EmbThread>::create(qRgb(value, 0, 0), QStringLiteral("given"), QString(), QString(),
                                             QString());
}

// Threads as text: "r<red>" for a given thread, "g<grey>" for a placeholder.
QStringList describe(const QList<QSharedPointer<EmbThread>> &threads)
{
    // Placeholder greys have equal channels, so the red one is enough to name them; a thread with
    // red 2 becomes "r2", a grey of 32 becomes "g32".
    QStringList out;
    for (const auto &t : threads) {
        if (t->description() == QLatin1String("given"))
            out << QStringLiteral("r%1").arg(qRed(t->color()));
        else
            out << QStringLiteral("g%1").arg(qRed(t->color()));
    }
    return out;
}

} // namespace

class TestEmbPattern : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normaliseThreads_data();
    void normaliseThreads();
    void colourBlocksOfLongPatterns_data();
    void colourBlocksOfLongPatterns();
    void nullThreadIsReplacedAndLogged();
    void stitchRuns_data();
    void stitchRuns();
    void emptyPattern();
    void boundingBoxCoversEveryPoint();
    void replacedPointShrinksTheBox();
    void boxTakesInPointsAddedAfterAQuery();
    void appenderAddsAsTheAddFunctions();
    void relativeAndInPlaceOperations();
    void metadata();
};

// The expected list is as long as the block count in each row: missing threads are filled up with
// greys and surplus ones go.
void TestEmbPattern::normaliseThreads_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("givenThreads");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty pattern drops every thread") << "" << 2 << 0 << QStringList();
    QTest::newRow("stitches only get one grey") << "S1,1 S2,2" << 0 << 1 << QStringList{"g32"};
    // With three threads missing, the greys start at 32 and rise by 65: 32, 97, 162.
    QTest::newRow("three blocks get a ramp of greys")
        << "S0,0 C0,0 S1,1 C1,1 S2,2" << 0 << 3 << QStringList{"g32", "g97", "g162"};
    // Given threads keep their places and only the gap is filled. The ramp spans the two missing
    // threads, so it rises by 98, from 32 to 130, instead of by 65.
    QTest::newRow("five blocks, three threads")
        << "S0,0 C0,0 S0,0 C0,0 S0,0 C0,0 S0,0 C0,0 S0,0" << 3 << 5
        << QStringList{"r1", "r2", "r3", "g32", "g130"};
    QTest::newRow("surplus threads are dropped") << "S0,0 C0,0 S0,0" << 4 << 2 << QStringList{"r1", "r2"};
    // No block is open yet when the change comes, so it and the stitches after it share one block.
    QTest::newRow("colour change before the first stitch opens block 0")
        << "C0,0 S1,1 S2,2" << 1 << 1 << QStringList{"r1"};
    // Once a stitch has opened a block, a change starts the next one even if no stitch follows, so
    // a second thread is needed here.
    QTest::newRow("trailing colour change adds a block") << "S1,1 C1,1" << 1 << 2 << QStringList{"r1", "g32"};
    QTest::newRow("jumps and trims alone make no block") << "J1,1 T1,1" << 1 << 0 << QStringList();
}

void TestEmbPattern::normaliseThreads()
{
    QFETCH(QString, script);
    QFETCH(int, givenThreads);
    QFETCH(int, blocks);
    QFETCH(QStringList, expected);
    auto pattern = patternFrom(script);
    for (int i = 1; i <= givenThreads; ++i)
        pattern->addThread(colouredThread(i));
    // Counted before normalising, because the thread list is then fitted to this number.
    QCOMPARE(pattern->colorBlockCount(), blocks);
    pattern->normaliseThreads();
    QCOMPARE(describe(pattern->threads()), expected);
}

void TestEmbPattern::colourBlocksOfLongPatterns_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("stitchesBetween");
    // Hundreds of points in a row, changes among them or one after another.
    QTest::newRow("600 changes in a row") << 600 << 0;
    // 255 is the largest value one byte holds, so a count kept in a byte would come out right for
    // fewer changes and wrong from here on.
    QTest::newRow("255 changes in a row") << 255 << 0;
    QTest::newRow("256 changes in a row") << 256 << 0;
    QTest::newRow("300 changes, each after two stitches") << 300 << 2;
}

void TestEmbPattern::colourBlocksOfLongPatterns()
{
    QFETCH(int, changes);
    QFETCH(int, stitchesBetween);
    // The leading stitch opens block 0, so each change after it adds exactly one block; without it
    // the first change would open block 0 itself and the total would be one lower. With 300
    // changes and two stitches after each, the script has 1 + 300 * 3 = 901 points.
    QStringList script{QStringLiteral("S0,0")};
    for (int i = 0; i < changes; ++i) {
        script << QStringLiteral("C0,0");
        for (int k = 0; k < stitchesBetween; ++k)
            script << QStringLiteral("S1,1");
    }
    QCOMPARE(patternFrom(script.join(QLatin1Char(' ')))->colorBlockCount(), changes + 1);
}

void TestEmbPattern::nullThreadIsReplacedAndLogged()
{
    // The sink has to exist before normaliseThreads() runs, or the warning would not be recorded.
    RecordingLogSink sink;
    auto pattern = patternFrom(QStringLiteral("S0,0 C0,0 S1,1"));
    pattern->setPath(QStringLiteral("/designs/rose.jef"));
    pattern->addThread(QSharedPointer<EmbThread>());
    pattern->addThread(colouredThread(7));
    pattern->normaliseThreads();
    const auto threads = pattern->threads();
    // The null entry is replaced where it stands, not removed, so the thread behind it keeps index
    // 1 and with it its colour block.
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads[0]->color(), qRgb(255, 0, 255));
    QCOMPARE(threads[0]->description(), QStringLiteral("fatal error"));
    QCOMPARE(threads[0]->catalogNumber(), QStringLiteral("internal"));
    QCOMPARE(qRed(threads[1]->color()), 7);
    const QStringList warnings = sink.recordsContaining(QStringLiteral("null thread replaced by placeholder in"));
    // One warning for one null thread, although the list is fitted to two blocks.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QLatin1String("WARN | ")));
    QVERIFY(warnings.first().contains(QLatin1String("| EmbPattern ")));
    // The quotes around the path, the blank after it and the line end belong to the recorded text,
    // so a change in how the message is written shows up here.
    QVERIFY(warnings.first().endsWith(QLatin1String("null thread replaced by placeholder in \"/designs/rose.jef\" \n")));
}

// A run carries its own start point ahead of its stitches, so even a single stitch gives a run of
// two points.
void TestEmbPattern::stitchRuns_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expectedRuns"); // "thread index: x,y x,y ..."
    // The origin is not a point of the pattern; the run gets it as its start because nothing comes
    // before the first stitch.
    QTest::newRow("first run starts at the origin") << "S1,1 S2,2" << QStringList{"0: 0,0 1,1 2,2"};
    QTest::newRow("single stitch after a jump") << "J5,5 S6,6" << QStringList{"0: 5,5 6,6"};
    QTest::newRow("colour change continues from the last stitch")
        << "S1,1 C1,1 S2,2" << QStringList{"0: 0,0 1,1", "1: 1,1 2,2"};
    QTest::newRow("colour change before the first stitch uses thread 0")
        << "C0,0 S1,1" << QStringList{"0: 0,0 1,1"};
    // The trim at 9,9 ends the run, but the next one starts at the last stitch, 1,1, and keeps the
    // same thread.
    QTest::newRow("trim does not move the start") << "S1,1 T9,9 S2,2" << QStringList{"0: 0,0 1,1", "0: 1,1 2,2"};
    // Of the two jumps only the later one, at 4,4, becomes the start. The end point closes the
    // last run without adding a point to it.
    QTest::newRow("last jump before a run is its start")
        << "S1,1 J3,3 J4,4 S5,5 E5,5" << QStringList{"0: 0,0 1,1", "0: 4,4 5,5"};
    QTest::newRow("no stitches, no runs") << "J1,1 C1,1 T1,1" << QStringList();
}

void TestEmbPattern::stitchRuns()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expectedRuns);
    auto pattern = patternFrom(script);
    // Red values 10 and 11 let the test get the thread index back by subtracting 10. A placeholder
    // grey of 32 would show up as index 22.
    pattern->addThread(colouredThread(10));
    pattern->addThread(colouredThread(11));
    QStringList runs;
    for (const StitchRun &run : pattern->stitchRuns()) {
        QStringList points;
        for (const QPointF &p : run.points)
            points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        runs << QStringLiteral("%1: %2").arg(qRed(run.thread->color()) - 10).arg(points.join(QLatin1Char(' ')));
    }
    QCOMPARE(runs, expectedRuns);
}

void TestEmbPattern::emptyPattern()
{
    auto pattern = EmbPattern::create();
    QVERIFY(pattern->isEmpty());
    QCOMPARE(pattern->pointCount(), 0);
    QCOMPARE(pattern->colorBlockCount(), 0);
    // With no points the box is inside out: its minimum is the largest float and its maximum the
    // most negative one. Code that uses the box has to expect this negative size instead of an
    // empty box at the origin.
    const QRectF box = pattern->boundingRect();
    QCOMPARE(box.left(), double(3.4028235e38f));
    QCOMPARE(box.bottom(), double(-3.4028235e38f));
    QVERIFY(box.width() < 0 && box.height() < 0);
    QVERIFY(pattern->stitchRuns().isEmpty());
    // Nobody added a thread, yet after the calls above the pattern holds one placeholder, a random
    // grey between 31 and 222.
    QCOMPARE(pattern->threads().size(), 1);
    QCOMPARE(pattern->threads().first()->description(), QStringLiteral("Random"));
    const int grey = qRed(pattern->threads().first()->color());
    QVERIFY(grey >= 31 && grey <= 222);
    QCOMPARE(qGreen(pattern->threads().first()->color()), grey);
    // The same pattern was empty at the start of the test; the placeholder thread alone is enough
    // to change the answer.
    QVERIFY(!pattern->isEmpty());
}

void TestEmbPattern::boundingBoxCoversEveryPoint()
{
    // Each side of the box comes from another kind of point: left -5 from the jump, bottom 20 from
    // the trim, right 30 from the colour change and top -7 from the end. Leaving out any of these
    // kinds would shrink it.
    auto pattern = patternFrom(QStringLiteral("J-5,0 S1,1 T0,20 C30,0 E0,-7"));
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(-5, -7), QPointF(30, 20)));
    QCOMPARE(pattern->width(), 35.0f);
    QCOMPARE(pattern->height(), 27.0f);
    // Indexes past either end give 0 instead of failing, so a caller can't tell them from a real 0
    // without checking pointCount().
    QCOMPARE(pattern->x(pattern->pointCount()), 0.0f);
    QCOMPARE(pattern->y(-1), 0.0f);
    QCOMPARE(pattern->x(0), -5.0f);
}

void TestEmbPattern::replacedPointShrinksTheBox()
{
    auto pattern = patternFrom(QStringLiteral("S0,0 S10,10 S100,5"));
    // The point replaced here held the right edge at 100. No box has been asked for yet, so the
    // first query must already leave the old value out.
    pattern->setPoint(2, 5, 5);
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(0, 0), QPointF(10, 10)));
    pattern->setPoint(0, -1, 0);
    QCOMPARE(pattern->minX(), -1.0f);
    // A point replaced after the box was taken, on its edge and inside it.
    pattern->setPoint(0, 3, 3);
    // The old point 0 at -1,0 held the left and top edges. With it gone the points are 3,3, 10,10
    // and 5,5, so both edges move in to 3.
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(3, 3), QPointF(10, 10)));
    // The new point lies inside the current box while the old one was its far corner. A box that
    // is only ever widened would stay at 10,10 instead of shrinking to 5,5.
    pattern->setPoint(1, 4, 4);
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(3, 3), QPointF(5, 5)));
}

void TestEmbPattern::boxTakesInPointsAddedAfterAQuery()
{
    auto pattern = patternFrom(QStringLiteral("S0,0 S10,10"));
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(0, 0), QPointF(10, 10)));
    // Past the room reserved so far: the store grows.
    for (int i = 0; i < 1000; ++i)
        pattern->addStitchRelative(0, 1);
    // The stitches have climbed from 10,10 to 10,1010, so this jump lands at -10,1010 and moves
    // only the left edge.
    pattern->addJumpRelative(-20, 0);
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(-10, 0), QPointF(10, 1010)));
    QCOMPARE(pattern->pointCount(), 1003);
    // Two scripted points and 1000 stitches take indexes 0 to 1001, so 1001 is the last stitch and
    // 1002 the jump.
    QCOMPARE(pattern->y(1001), 1010.0f);
    QCOMPARE(pattern->flag(1002), int(Jump));
}

void TestEmbPattern::appenderAddsAsTheAddFunctions()
{
    auto expected = EmbPattern::create();
    auto pattern = EmbPattern::create();
    expected->addStitchRelative(1, 2);
    pattern->addStitchRelative(1, 2);
    // Asking for the box here makes the pattern work it out before the appender runs, so the final
    // box is right only if appended points are taken in afterwards. A single point gives a box of
    // size zero.
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(1, 2), QPointF(1, 2)));
    expected->addJumpRelative(-4, 1);
    expected->addTrim();
    for (int i = 0; i < 300; ++i)
        expected->addStitchRelative(1, -1);
    expected->addEndRelative(0, 0);
    {
        // Room for more than it adds.
        EmbPattern::PointAppender points(*pattern, 400);
        // The appender adds 302 points into room for 400. It lives only inside these braces, and
        // the pattern isn't used directly until it is gone.
        points.addRelative(-4, 1, Jump);
        points.addInPlace(Trim);
        for (int i = 0; i < 300; ++i)
            points.addRelative(1, -1, Stitch);
    }
    // The position carries on after the appender, and the store grows past
    // its room.
    pattern->addEndRelative(0, 0);
    // Direct adding must go on from 297,-297, where the appender stopped. The total comes to 505
    // points, beyond the 401 that the first stitch and the reserved room make up.
    expected->addStitchRelative(5, 5);
    pattern->addStitchRelative(5, 5);
    for (int i = 0; i < 200; ++i) {
        expected->addStitchRelative(0, 1);
        pattern->addStitchRelative(0, 1);
    }
    QCOMPARE(pattern->pointCount(), expected->pointCount());
    for (int i = 0; i < expected->pointCount(); ++i) {
        QCOMPARE(pattern->flag(i), expected->flag(i));
        QCOMPARE(QPointF(pattern->x(i), pattern->y(i)), QPointF(expected->x(i), expected->y(i)));
    }
    QCOMPARE(pattern->boundingRect(), expected->boundingRect());
    // A check against fixed numbers, since both patterns could be wrong in the same way. The jump
    // gives -3 and 3, the 300 diagonal stitches reach y -297, and the 5,5 stitch after them
    // reaches x 302.
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(-3, -297), QPointF(302, 3)));
}

void TestEmbPattern::relativeAndInPlaceOperations()
{
    auto pattern = EmbPattern::create();
    pattern->addStitchRelative(2, 3);
    pattern->addJumpRelative(1, 1);
    pattern->addTrim();
    pattern->addColorChange();
    pattern->addStitchAbsolute(10, 10);
    pattern->addEndRelative(-1, 0);
    QCOMPARE(pattern->pointCount(), 6);
    // Each point counts as two coordinates.
    QCOMPARE(pattern->coordinateCount(), 12);
    const QList<int> flags{Stitch, Jump, Trim, ColorChange, Stitch, End};
    // The trim and the colour change repeat the jump's position 3,4. The absolute stitch then sets
    // a new base, from which the end moves by -1,0 to 9,10.
    const QList<QPointF> points{{2, 3}, {3, 4}, {3, 4}, {3, 4}, {10, 10}, {9, 10}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(pattern->flag(i), flags[i]);
        QCOMPARE(QPointF(pattern->x(i), pattern->y(i)), points[i]);
    }
}

void TestEmbPattern::metadata()
{
    auto pattern = EmbPattern::create();
    pattern->setName(QStringLiteral("Rose"));
    pattern->setAuthor(QStringLiteral("A"));
    QCOMPARE(pattern->name(), QStringLiteral("Rose"));
    // Setting an empty author removes the key instead of storing an empty value.
    pattern->setAuthor(QString());
    QVERIFY(!pattern->metadata().contains(QStringLiteral("author")));
    QCOMPARE(pattern->metadataValue(QStringLiteral("missing"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(EmbPattern::create()->name().isEmpty());
}

QTEST_GUILESS_MAIN(TestEmbPattern)
#include "tst_embpattern.moc"
