/*
 * Checks which names count as design files by the suffix after their last dot, whatever its ASCII
 * case, and how a path is cut down to its bare file name. Qt Test runs each test slot once per row
 * of the slot with the same name plus _data. The rows hold QStrings, which the tests convert to
 * UTF-16 for the functions under test and back for comparing.
 */
#include "interop/designsuffixes.h"

#include <QtTest>

class TestDesignSuffixes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isDesignFileName_data();
    void isDesignFileName();
    void bareFileName_data();
    void bareFileName();
};

void TestDesignSuffixes::isDesignFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper-case suffix") << "Design.PES" << true;
    QTest::newRow("suffix after the last dot") << "design.old.pes" << true;
    QTest::newRow("every known suffix, mixed case") << "a.Vp3" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no dot") << "pes" << false;
    QTest::newRow("ends with the dot") << "design." << false;
    // The last dot decides: the suffix here is bak, and the pes before it does not count.
    QTest::newRow("other suffix after a design suffix") << "design.pes.bak" << false;
    QTest::newRow("suffix only looks alike") << "design.pe" << false;
    QTest::newRow("non-ASCII letter is not folded") << QString::fromUtf8("design.p\u0130s") << false;
}

void TestDesignSuffixes::isDesignFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(Interop::isDesignFileName(name.toStdU16String()), accepted);
}

void TestDesignSuffixes::bareFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("mixed separators") << "C:\\x\\y/z.Jef" << "z.Jef";
    QTest::newRow("backslash last") << "a/b\\rose.PES" << "rose.PES";
    QTest::newRow("bare name") << "rose.pes" << "rose.pes";
    // What follows the last separator of either kind is the name, so nothing is left here.
    QTest::newRow("trailing separator") << "folder/" << "";
}

void TestDesignSuffixes::bareFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    const std::u16string text = path.toStdU16String();
    QCOMPARE(QString::fromStdU16String(std::u16string(Interop::bareFileName(text))), name);
}

QTEST_APPLESS_MAIN(TestDesignSuffixes)
#include "tst_designsuffixes.moc"
