#include "framework/gui/gspinner.h"

#include <QtTest>

// The busy indicator.
class tst_GSpinner : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStops();
    void framesTurnTheArc();
};

namespace {

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 200;
    return count;
}

} // namespace

void tst_GSpinner::startsAndStops()
{
    QWidget window;
    window.setAutoFillBackground(true);
    auto *spinner = new GSpinner(&window);
    QCOMPARE(spinner->size(), QSize(18, 18));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage idle = spinner->grab().toImage();
    QCOMPARE(spinner->frameIndex(), -1);

    spinner->start();
    QVERIFY(spinner->isRunning());
    QCOMPARE(spinner->frameIndex(), 0);
    QVERIFY(spinner->grab().toImage() != idle);
    // Every paint advances one frame; starting again keeps the phase.
    QCOMPARE(spinner->frameIndex(), 1);
    spinner->start();
    QCOMPARE(spinner->frameIndex(), 1);
    QTRY_VERIFY(spinner->frameIndex() > 2);

    spinner->stop();
    QVERIFY(!spinner->isRunning());
    QCOMPARE(spinner->grab().toImage(), idle);
    spinner->stop();
    QCOMPARE(spinner->frameIndex(), -1);
}

void tst_GSpinner::framesTurnTheArc()
{
    GSpinner spinner;
    QCOMPARE(spinner.frames().size(), 24);
    const QImage first = spinner.frames().at(0).toImage();
    QCOMPARE(first.size(), QSize(18, 18) * spinner.frames().at(0).devicePixelRatio());
    // The opaque arc starts over the upper-right quarter (never reaching the
    // lower-left one) and a quarter turn later lies over the lower-right one
    // (never reaching the upper-left one).
    const QImage quarter = spinner.frames().at(6).toImage();
    const int half = first.width() / 2;
    QVERIFY(opaquePixels(first.copy(half, 0, half, half)) > 0);
    QCOMPARE(opaquePixels(first.copy(0, half, half, half)), 0);
    QVERIFY(opaquePixels(quarter.copy(half, half, half, half)) > 0);
    QCOMPARE(opaquePixels(quarter.copy(0, 0, half, half)), 0);
}

QTEST_MAIN(tst_GSpinner)
#include "tst_gspinner.moc"
