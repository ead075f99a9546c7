/*
 * Checks the built-in thread charts of four embroidery brands: their size, numbering, colours and
 * names, the class of a sample entry, and that repeated calls give the same thread objects. Each
 * chart is reached through a plain function pointer, so one test body serves every brand and the
 * data rows choose the chart. The charts outlive a single test function within the process, so the
 * order of the slots matters: the concurrency check has to make the first calls. The later tests
 * only read the charts.
 */
#include "embroidery/embthreadhus.h"
#include "embroidery/embthreadjanome.h"
#include "embroidery/embthreadpec.h"
#include "embroidery/embthreadshv.h"

#include <QtConcurrent>
#include <QtTest>

using namespace Embroidery;

using Palette = QList<QSharedPointer<EmbThread>>;
using PaletteFunction = Palette (*)();
// QTest::addColumn and QFETCH store values by meta type, so a function pointer can be a data
// column only once its type is declared here.
Q_DECLARE_METATYPE(PaletteFunction)

class TestBrandPalettes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, so that it sees the charts being built.
    void concurrentFirstCallsShareOneChart();
    // QtTest calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row it added.
    void chartShape_data();
    void chartShape();
    void entries_data();
    void entries();
    void entriesAreOfTheChartsClass();
};

// Starts eight calls of the same palette function on the global thread pool and compares what they
// return. Comparing two QSharedPointers compares addresses, so a second chart with equal colours
// and names would still fail. How far the calls overlap depends on the number of threads in the
// pool.
void TestBrandPalettes::concurrentFirstCallsShareOneChart()
{
    const PaletteFunction functions[] = {&EmbThreadPec::palette, &EmbThreadJanome::palette, &EmbThreadHus::palette,
                                         &EmbThreadShv::palette};
    for (PaletteFunction function : functions) {
        QList<QFuture<Palette>> calls;
        for (int i = 0; i < 8; ++i)
            calls.append(QtConcurrent::run(function));
        // result() blocks until that call has finished, so the loop below needs no other waiting.
        const Palette first = calls.first().result();
        for (auto &call : calls) {
            const Palette other = call.result();
            // QCOMPARE leaves the test function on a mismatch, which keeps other[i] below within
            // range.
            QCOMPARE(other.size(), first.size());
            for (qsizetype i = 0; i < first.size(); ++i)
                QVERIFY(other[i] == first[i]);
        }
    }
}

void TestBrandPalettes::chartShape_data()
{
    QTest::addColumn<PaletteFunction>("palette");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<int>("size");
    // Catalogue number of entry i: "index" (i in decimal), "empty", or "codes".
    QTest::addColumn<QString>("numbering");
    // The address of a static member function is an ordinary function pointer and so has exactly
    // the column's type; the string literals are stored as QString.
    QTest::newRow("brother") << &EmbThreadPec::palette << "Brother" << 65 << "index";
    QTest::newRow("janome") << &EmbThreadJanome::palette << "Janome" << 79 << "codes";
    QTest::newRow("husqvarna") << &EmbThreadHus::palette << "Husqvarna" << 29 << "empty";
    QTest::newRow("shv") << &EmbThreadShv::palette << "Shv" << 43 << "index";
}

void TestBrandPalettes::chartShape()
{
    QFETCH(PaletteFunction, palette);
    QFETCH(QString, brand);
    QFETCH(int, size);
    QFETCH(QString, numbering);
    const Palette chart = palette();
    QCOMPARE(chart.size(), size);
    const Palette again = palette();
    // Holds addresses, not values: entries that repeat a name or colour still count separately, as
    // long as each is an object of its own.
    QSet<const EmbThread *> distinct;
    for (qsizetype i = 0; i < chart.size(); ++i) {
        const auto &thread = chart[i];
        QVERIFY(thread == again[i]);
        distinct.insert(thread.data());
        QCOMPARE(thread->brand(), brand);
        QCOMPARE(thread->chart(), brand);
        QCOMPARE(qAlpha(thread->color()), 0xFF);
        QVERIFY(!thread->description().isEmpty());
        // With "index", entry 12 must read "12", without padding. With "codes", entry 0 is exempt,
        // because the Janome chart numbers its unknown thread "0"; from entry 1 on, three
        // characters are required, as in "002".
        if (numbering == QLatin1String("index"))
            QCOMPARE(thread->catalogNumber(), QString::number(i));
        else if (numbering == QLatin1String("empty"))
            QVERIFY(thread->catalogNumber().isEmpty());
        else if (i > 0)
            QVERIFY2(thread->catalogNumber().size() == 3, qPrintable(thread->catalogNumber()));
    }
    // Fails if two positions share one thread object: Brother's 65 entries must give 65 addresses.
    QCOMPARE(distinct.size(), size);
}

void TestBrandPalettes::entries_data()
{
    QTest::addColumn<PaletteFunction>("palette");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("catalogNumber");
    // Typed variables keep the rows below short and give each the column's type.
    const PaletteFunction pec = &EmbThreadPec::palette;
    const PaletteFunction janome = &EmbThreadJanome::palette;
    const PaletteFunction hus = &EmbThreadHus::palette;
    const PaletteFunction shv = &EmbThreadShv::palette;
    // qRgb() sets the alpha to 255, so comparing with these values also checks that the entry is
    // opaque.
    QTest::newRow("brother unknown") << pec << 0 << qRgb(0, 0, 0) << "Unknown" << "0";
    QTest::newRow("brother prussian blue") << pec << 1 << qRgb(14, 31, 124) << "Prussian Blue" << "1";
    QTest::newRow("brother red") << pec << 5 << qRgb(237, 23, 31) << "Red" << "5";
    QTest::newRow("brother orange") << pec << 12 << qRgb(254, 186, 53) << "Orange" << "12";
    QTest::newRow("brother black") << pec << 20 << qRgb(0, 0, 0) << "Black" << "20";
    QTest::newRow("brother cream yellow") << pec << 34 << qRgb(255, 243, 107) << "Cream Yellow" << "34";
    QTest::newRow("brother flesh pink") << pec << 42 << qRgb(253, 217, 222) << "Flesh Pink" << "42";
    QTest::newRow("brother dark fuschia") << pec << 51 << qRgb(199, 1, 86) << "Dark Fuschia" << "51";
    // Names repeat within a chart: Flesh Pink is entry 42 and entry 57, in different colours, so a
    // name alone does not identify a thread.
    QTest::newRow("brother second flesh pink") << pec << 57 << qRgb(255, 204, 204) << "Flesh Pink" << "57";
    QTest::newRow("brother lemon yellow") << pec << 60 << qRgb(240, 249, 112) << "Lemon Yellow" << "60";
    QTest::newRow("brother second orange") << pec << 62 << qRgb(255, 153, 0) << "Orange" << "62";
    QTest::newRow("brother second cream yellow") << pec << 63 << qRgb(255, 240, 141) << "Cream Yellow" << "63";
    QTest::newRow("brother applique") << pec << 64 << qRgb(255, 200, 200) << "Applique" << "64";
    QTest::newRow("janome unknown") << janome << 0 << qRgb(0, 0, 0) << "Unknown" << "0";
    // Janome codes do not follow the position: entry 1 is "002", while "003" belongs to entry 13.
    QTest::newRow("janome black") << janome << 1 << qRgb(0, 0, 0) << "Black" << "002";
    QTest::newRow("janome olive green") << janome << 5 << qRgb(47, 89, 51) << "Olive Green" << "219";
    QTest::newRow("janome gold") << janome << 13 << qRgb(228, 195, 93) << "Gold" << "003";
    QTest::newRow("janome crimson") << janome << 63 << qRgb(243, 54, 137) << "Crimson" << "265";
    QTest::newRow("janome canary yellow") << janome << 73 << qRgb(255, 229, 5) << "Canary Yellow" << "275";
    QTest::newRow("janome vermilion") << janome << 74 << qRgb(240, 51, 31) << "Vermilion" << "202";
    QTest::newRow("janome bamboo") << janome << 78 << qRgb(227, 172, 129) << "Bamboo" << "224";
    QTest::newRow("husqvarna black") << hus << 0 << qRgb(0, 0, 0) << "Black" << "";
    QTest::newRow("husqvarna light green") << hus << 2 << qRgb(0, 255, 0) << "Light Green" << "";
    QTest::newRow("husqvarna dark orange") << hus << 23 << qRgb(232, 63, 0) << "Dark Orange" << "";
    QTest::newRow("husqvarna light brown") << hus << 28 << qRgb(175, 90, 10) << "Light Brown" << "";
    QTest::newRow("shv black") << shv << 0 << qRgb(0, 0, 0) << "Black" << "0";
    QTest::newRow("shv green") << shv << 2 << qRgb(51, 204, 102) << "Green" << "2";
    QTest::newRow("shv light green") << shv << 8 << qRgb(0, 255, 0) << "Light Green" << "8";
    QTest::newRow("shv black 28") << shv << 28 << qRgb(0, 0, 0) << "Black" << "28";
    QTest::newRow("shv light orange") << shv << 25 << qRgb(255, 165, 65) << "Light Orange" << "25";
    QTest::newRow("shv dark pink") << shv << 42 << qRgb(255, 102, 122) << "Dark Pink" << "42";
}

void TestBrandPalettes::entries()
{
    QFETCH(PaletteFunction, palette);
    QFETCH(int, index);
    QFETCH(QRgb, color);
    QFETCH(QString, description);
    QFETCH(QString, catalogNumber);
    // Copies the shared pointer, so the thread stays valid after the temporary list is gone.
    const auto thread = palette().at(index);
    QCOMPARE(thread->color(), color);
    QCOMPARE(thread->description(), description);
    QCOMPARE(thread->catalogNumber(), catalogNumber);
}

void TestBrandPalettes::entriesAreOfTheChartsClass()
{
    // The cast gives null unless the object really is of the brand's class, so an entry built as a
    // plain EmbThread fails. Index 3 exists in all four charts, the shortest having 29 entries.
    QVERIFY(dynamic_cast<EmbThreadPec *>(EmbThreadPec::palette().at(3).data()));
    QVERIFY(dynamic_cast<EmbThreadJanome *>(EmbThreadJanome::palette().at(3).data()));
    QVERIFY(dynamic_cast<EmbThreadHus *>(EmbThreadHus::palette().at(3).data()));
    QVERIFY(dynamic_cast<EmbThreadShv *>(EmbThreadShv::palette().at(3).data()));

    // The black entries of the SHV chart, wherever the chart repeats them.
    QList<int> blacks;
    const Palette shv = EmbThreadShv::palette();
    for (int i = 0; i < shv.size(); ++i) {
        // Selects by name, then checks the colour; a black entry under another name would not be
        // collected.
        if (shv[i]->description() == QLatin1String("Black")) {
            QCOMPARE(shv[i]->color(), qRgb(0, 0, 0));
            blacks.append(i);
        }
    }
    // The positions were gathered in ascending order, so the lists must match exactly. The
    // parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(blacks, (QList<int>{0, 13, 14, 15, 16, 17, 18, 23, 24, 28, 29, 30, 31, 32, 39, 40}));
}

// A QCoreApplication is enough, as colours are compared as plain QRgb numbers and nothing is
// drawn.
QTEST_GUILESS_MAIN(TestBrandPalettes)
#include "tst_brandpalettes.moc"
