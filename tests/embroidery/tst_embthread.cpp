/*
 * Checks that a thread reports a fully opaque colour whichever constructor made it, and gives back
 * its four texts unchanged. Qt Test pairs the colour test with the function of the same name
 * ending in _data and runs it once per row, so QFETCH names and types must match the columns.
 */
#include "embroidery/embthread.h"

#include <QtTest>

using Embroidery::EmbThread;

class TestEmbThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourIsAlwaysOpaque_data();
    void colourIsAlwaysOpaque();
    void textsAreKept();
};

void TestEmbThread::colourIsAlwaysOpaque_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain components") << 0x12 << 0xAB << 0x0F << QRgb(0xFF12AB0F) << "#12ab0f";
    // Each component is cut to its low byte: 256 becomes 0x00, 257 becomes 0x01 and -1 becomes
    // 0xFF, hence 0xFF0001FF.
    QTest::newRow("components keep their low 8 bits") << 256 << 257 << -1 << QRgb(0xFF0001FF) << "#0001ff";
}

void TestEmbThread::colourIsAlwaysOpaque()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QRgb, expected);
    QFETCH(QString, name);
    const EmbThread fromComponents(red, green, blue, {}, {}, {}, {});
    QCOMPARE(fromComponents.color(), expected);
    QCOMPARE(fromComponents.colorName(), name);
    // The mask clears the alpha byte, so 0x0012AB0F goes in and 0xFF12AB0F must come out.
    const EmbThread fromTransparent(expected & 0x00FFFFFF, {}, {}, {}, {});
    QCOMPARE(fromTransparent.color(), expected);
}

void TestEmbThread::textsAreKept()
{
    EmbThread thread(qRgb(1, 2, 3), QStringLiteral("Prussian Blue"), QStringLiteral("002"),
                     QStringLiteral("Brother"), QStringLiteral("Embroidery"));
    QCOMPARE(thread.description(), QStringLiteral("Prussian Blue"));
    QCOMPARE(thread.catalogNumber(), QStringLiteral("002"));
    QCOMPARE(thread.brand(), QStringLiteral("Brother"));
    QCOMPARE(thread.chart(), QStringLiteral("Embroidery"));
    const EmbThread empty(0, 0, 0, {}, {}, {}, {});
    QVERIFY(empty.description().isEmpty() && empty.catalogNumber().isEmpty() && empty.brand().isEmpty()
            && empty.chart().isEmpty());
}

QTEST_GUILESS_MAIN(TestEmbThread)
#include "tst_embthread.moc"
