/*
 * Checks the help item value class: when an item counts as valid, how it becomes plain text, and
 * how its solutions run their actions. The validity and plain text tests take their rows from
 * _data functions, whose column names and types have to match the QFETCH calls. The other tests
 * trigger solutions directly and look at the effect: a widget property, a counter or an exception.
 */
#include "framework/help/ghelpitem.h"

#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

class TestGHelpItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validity_data();
    void validity();
    void plainText_data();
    void plainText();
    void propertySolutionSetsTargetAndSurvivesItsDeletion();
    void copiedSolutionActsLikeTheOriginal();
    void emptyActionThrows();
};

void TestGHelpItem::validity_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("valid");
    QTest::newRow("id and message") << "a" << "text" << true;
    QTest::newRow("message missing") << "a" << "" << false;
    QTest::newRow("id missing") << "" << "text" << false;
}

void TestGHelpItem::validity()
{
    QFETCH(QString, id);
    QFETCH(QString, message);
    QFETCH(bool, valid);
    QCOMPARE(GHelpItem(GHelpItem::Warning, id, message, {}, GHelpItem::IgnoreGlobally).isValid(), valid);

    // A default-constructed item is invalid, yet its type and ignore action still have defined
    // values that callers can read.
    const GHelpItem empty;
    QCOMPARE(empty.type(), int(GHelpItem::Info));
    QCOMPARE(empty.ignoreAction(), int(GHelpItem::IgnoreGloballyOrInProject));
    QVERIFY(empty.solutions().isEmpty());
    QVERIFY(!empty.isValid());
}

void TestGHelpItem::plainText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("solutions");
    QTest::addColumn<QString>("expected");
    QTest::newRow("warning with break and solution")
        << 1 << "first<br/>second" << QStringList{"Fix"} << "Warning: first\nsecond\n - Solution: Fix";
    QTest::newRow("info") << 0 << "hello" << QStringList() << "Info: hello";
    QTest::newRow("error with two solutions")
        << 2 << "bad" << QStringList{"A", "B"} << "Error: bad\n - Solution: A\n - Solution: B";
    // Only the lower-case break with a slash and no space, as in the first row, turns into a
    // newline. Other spellings pass through as text.
    QTest::newRow("other break spellings stay") << 0 << "a<BR/>b<br>c<br />d" << QStringList()
                                                << "Info: a<BR/>b<br>c<br />d";
    // Types 0 to 2 have a prefix. With 3 the text starts straight with the message, and no error
    // is raised.
    QTest::newRow("unknown type has no prefix") << 3 << "x" << QStringList() << "x";
    QTest::newRow("anchors stay") << 0 << "<a href='https://x'>y</a>" << QStringList()
                                  << "Info: <a href='https://x'>y</a>";
}

void TestGHelpItem::plainText()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QStringList, solutions);
    QFETCH(QString, expected);
    QList<GHelpItem::Solution> list;
    for (const QString &title : solutions)
        list.append(GHelpItem::Solution(title, [] {}));
    QCOMPARE(GHelpItem(type, QStringLiteral("id"), message, list, 0).toPlainText(), expected);
}

void TestGHelpItem::propertySolutionSetsTargetAndSurvivesItsDeletion()
{
    auto widget = std::make_unique<QWidget>();
    const GHelpItem::Solution solution(QStringLiteral("Disable"), widget.get(), QStringLiteral("enabled"), false);
    QVERIFY(widget->isEnabled());
    solution.trigger();
    QVERIFY(!widget->isEnabled());

    // A solution may outlive the object it acts on, so the second trigger must not touch the
    // deleted widget.
    widget.reset();
    solution.trigger(); // the target is gone: nothing happens
}

void TestGHelpItem::copiedSolutionActsLikeTheOriginal()
{
    int runs = 0;
    const GHelpItem item(0, QStringLiteral("id"), QStringLiteral("m"),
                         {GHelpItem::Solution(QStringLiteral("Count"), [&runs] { ++runs; })}, 0);
    // The lambda captures runs by reference, so the copy and the original count into the same
    // variable: one trigger each gives 2.
    const GHelpItem copy = item;
    copy.solutions().first().trigger();
    item.solutions().first().trigger();
    QCOMPARE(runs, 2);
    QCOMPARE(copy.solutions().first().title(), QStringLiteral("Count"));
}

void TestGHelpItem::emptyActionThrows()
{
    // Calling an empty std::function throws std::bad_function_call. The solution accepts one
    // without complaint, and the exception reaches whoever triggers it.
    const GHelpItem::Solution solution(QStringLiteral("Nothing"), std::function<void()>());
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, solution.trigger());
}

QTEST_MAIN(TestGHelpItem)
#include "tst_ghelpitem.moc"
