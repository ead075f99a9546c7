#include "framework/core/error.h"

#include <QtTest>

class TestError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void whatDoesNotCarryTheMessage();
};

void TestError::texts_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("htmlText");
    QTest::newRow("no file") << "M" << QString() << 12 << "M" << "M";
    QTest::newRow("file and line") << "M" << "/d/lib.hlml" << 12 << "/d/lib.hlml:12: M"
                                   << "<a href=\"file:///d/lib.hlml\">/d/lib.hlml</a><br> Line 12: M";
    QTest::newRow("line 0 is no line") << "M" << "/d/f" << 0 << "/d/f: M"
                                       << "<a href=\"file:///d/f\">/d/f</a><br> M";
    QTest::newRow("empty but not null file name") << "M" << QString("") << -1 << ": M"
                                                  << "<a href=\"\"></a><br> M";
    QTest::newRow("line feed becomes a break only in rich text")
        << "two\nwords" << QString() << -1 << "two\nwords" << "two<br>words";
    QTest::newRow("placeholders in the file name are filled one at a time")
        << "M" << "/d/%2" << 5 << "/d/5:5: M" << "<a href=\"file:///d/%252\">/d/%2</a><br> Line 5: M";
    QTest::newRow("markup in file name and message is shown, not used")
        << "a <b>bold</b> & claim" << "/d/x'><script>.pes" << 3
        << "/d/x'><script>.pes:3: a <b>bold</b> & claim"
        << "<a href=\"file:///d/x'%3E%3Cscript%3E.pes\">/d/x'&gt;&lt;script&gt;.pes</a><br> Line 3: "
           "a &lt;b&gt;bold&lt;/b&gt; &amp; claim";
}

void TestError::texts()
{
    QFETCH(QString, message);
    QFETCH(QString, fileName);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, htmlText);
    const Error error(message, fileName, line);
    QCOMPARE(error.text(), text);
    QCOMPARE(error.htmlText(), htmlText);
    QCOMPARE(error.message(), message);
    QCOMPARE(error.fileName().isNull(), fileName.isNull());
    QCOMPARE(error.line(), line);
    QVERIFY(!error.isWarning());
}

void TestError::whatDoesNotCarryTheMessage()
{
    try {
        throw Error(QStringLiteral("distinctive message"), QString(), -1);
    } catch (const std::exception &caught) {
        QVERIFY(!QString::fromUtf8(caught.what()).contains(QLatin1String("distinctive")));
        const Error *error = dynamic_cast<const Error *>(&caught);
        QVERIFY(error);
        QCOMPARE(error->text(), QStringLiteral("distinctive message"));
    }
}

QTEST_GUILESS_MAIN(TestError)
#include "tst_error.moc"
