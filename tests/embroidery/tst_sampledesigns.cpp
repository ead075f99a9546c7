#include "embroidery/embroideryio.h"
#include "tests/support/designsamples.h"

#include <QtTest>

using namespace Embroidery;

// The sample designs seed the fuzzer and feed the reading benchmark; every
// one must be a valid design of its format, so the fuzzer starts from inputs
// that reach the stitch decoding.
class TestSampleDesigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySampleReads_data();
    void everySampleReads();
};

void TestSampleDesigns::everySampleReads_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("stitches");
    for (int stitches : {6, 300}) {
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
            if (!EmbroideryIO::createReader(QStringLiteral("x.") + sample.suffix))
                continue; // that format's reader is not built yet
            QTest::addRow("%s, %d stitches, %d bytes", qPrintable(sample.suffix), stitches, int(sample.bytes.size()))
                << sample.suffix << sample.bytes << stitches;
        }
    }
}

void TestSampleDesigns::everySampleReads()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QFETCH(int, stitches);
    const auto pattern = EmbroideryIO::readByteArray(QStringLiteral("/nonexistent/sample.") + suffix, bytes);
    QVERIFY(pattern);
    QCOMPARE(pattern->colorBlockCount(), 3);
    int stitchPoints = 0;
    for (int i = 0; i < pattern->pointCount(); ++i)
        stitchPoints += pattern->flag(i) == Stitch ? 1 : 0;
    QCOMPARE(stitchPoints, stitches);
    QCOMPARE(pattern->flag(pattern->pointCount() - 1), int(End));
}

QTEST_GUILESS_MAIN(TestSampleDesigns)
#include "tst_sampledesigns.moc"
