/*
 * Checks how an error turns its message, file name and line into plain text and into rich text
 * with a link to the file, and how its subclasses behave when handled as the base type. Link tests
 * feed the produced markup to Qt's own rich-text parser and compare the address that comes out
 * with the file's URL, so they test what a click delivers and not just how the markup is spelled.
 */
#include "framework/core/error.h"
#include "framework/core/erroralreadyexists.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/core/errortypeconflict.h"
#include "framework/core/outofmemoryerror.h"
#include "framework/core/warning.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// The link addresses of a rich text as Qt's rich-text parser reads them: what
// a click on the shown text hands over.
QStringList parsedLinks(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Text is split into fragments wherever its format changes, so one link can show up in
            // several fragments with the same address. Removing duplicates below folds them into
            // one entry, and would also fold two separate links to the same address.
            if (it.fragment().charFormat().isAnchor())
                links.append(it.fragment().charFormat().anchorHref());
        }
    }
    links.removeDuplicates();
    return links;
}

} // namespace

class TestError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void fileNameCannotInjectMarkup();
    void linkDeliversTheFileUrl_data();
    void linkDeliversTheFileUrl();
    void subclassesCarryMessageOnly_data();
    void subclassesCarryMessageOnly();
    void caughtAsBase();
};

void TestError::texts_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    // Without a file name the line number is left out as well, although 12 is given.
    QTest::newRow("no file name") << "M" << QString() << 12 << "M" << "M";
    QTest::newRow("file and line") << "M" << "/d/f.txt" << 12 << "/d/f.txt:12: M"
                                   << "<a href=\"file:///d/f.txt\">/d/f.txt</a><br> Line 12: M";
    QTest::newRow("file without line") << "M" << "/d/f.txt" << -1 << "/d/f.txt: M"
                                       << "<a href=\"file:///d/f.txt\">/d/f.txt</a><br> M";
    QTest::newRow("line 0 counts as no line") << "M" << "/f" << 0 << "/f: M" << "<a href=\"file:///f\">/f</a><br> M";
    // A null name means no file, while an empty one still produces the separator and an empty
    // link. The two must not be treated alike.
    QTest::newRow("empty but not null file name") << "M" << QString("") << -1 << ": M" << "<a href=\"\"></a><br> M";
    QTest::newRow("line feed becomes a break in rich text") << "a\nb" << QString() << -1 << "a\nb" << "a<br>b";
    // "%2" and "%3" look like QString::arg placeholders, so filling in the name first and the
    // other values afterwards would damage it. In the URL each "%" is encoded as "%25", which
    // turns "%2b" into "%252b".
    QTest::newRow("file name with placeholders stays intact")
        << "M" << "/a%2b%3" << 5 << "/a%2b%3:5: M" << "<a href=\"file:///a%252b%253\">/a%2b%3</a><br> Line 5: M";
}

void TestError::texts()
{
    QFETCH(QString, message);
    QFETCH(QString, fileName);
    QFETCH(int, line);
    const Error error(message, fileName, line);
    QTEST(error.text(), "text");
    QTEST(error.htmlText(), "html");
    // Comparing the strings would not do: QString treats a null and an empty string as equal.
    QCOMPARE(error.fileName().isNull(), fileName.isNull());
    QCOMPARE(error.line(), line);
    QVERIFY(!error.isWarning());
    // what() does not carry the message, so code that reports an error has to use text() or
    // htmlText().
    QVERIFY(!QString::fromLatin1(error.what()).contains(message));
}

void TestError::fileNameCannotInjectMarkup()
{
    const Error error(QStringLiteral("M"), QStringLiteral("/x/a' onclick='x<b>&\".pes"), 3);
    const QString html = error.htmlText();
    // Cuts at the first ">", so a raw ">" or double quote from the file name inside the address
    // would change what is counted below.
    const QString openingTag = html.left(html.indexOf(QLatin1Char('>')) + 1);
    QCOMPARE(openingTag.count(QLatin1Char('"')), 2); // only the quotes around href
    QVERIFY(!html.contains(QLatin1String("<b>")));
    QVERIFY(html.contains(QLatin1String("&lt;b&gt;&amp;&quot;.pes</a>")));
    const QStringList links = parsedLinks(html);
    QCOMPARE(links.size(), 1);
    QCOMPARE(QUrl(links.first()).toLocalFile(), error.fileName());
}

void TestError::linkDeliversTheFileUrl_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "/designs/rose.pes";
    QTest::newRow("ampersand") << "/designs/rose & leaf.pes";
    QTest::newRow("apostrophe") << "/designs/anna's rose.pes";
    // The name itself contains "&amp;" and "&lt;". Put into the markup without escaping, it would
    // be read back as "a&b<.pes", a different file.
    QTest::newRow("entity-like text") << "/designs/a&amp;b&lt;.pes";
}

// The address a click on the link hands over, as Qt reads the markup, is the
// file's URL exactly: single quotes around it kept "&amp;" in it.
void TestError::linkDeliversTheFileUrl()
{
    QFETCH(QString, fileName);
    const Error error(QStringLiteral("M"), fileName, 3);
    const QString built = QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded);
    QCOMPARE(parsedLinks(error.htmlText()), QStringList{built});
    QCOMPARE(QUrl(built).toLocalFile(), fileName);
}

void TestError::subclassesCarryMessageOnly_data()
{
    // The rows hold pointers to the base class, so the subclass objects stay whole and the test
    // calls them the way general error handling would.
    QTest::addColumn<QSharedPointer<Error>>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("warning");
    QTest::newRow("already exists") << QSharedPointer<Error>(new ErrorAlreadyExists("a")) << "a" << false;
    QTest::newRow("does not exist") << QSharedPointer<Error>(new ErrorDoesNotExist("b")) << "b" << false;
    QTest::newRow("type conflict") << QSharedPointer<Error>(new ErrorTypeConflict("c")) << "c" << false;
    QTest::newRow("warning") << QSharedPointer<Error>(new Warning("d")) << "d" << true;
    QTest::newRow("out of memory") << QSharedPointer<Error>(new OutOfMemoryError) << "Out of memory" << false;
}

void TestError::subclassesCarryMessageOnly()
{
    QFETCH(QSharedPointer<Error>, error);
    QFETCH(QString, message);
    QCOMPARE(error->message(), message);
    QCOMPARE(error->text(), message);
    QCOMPARE(error->htmlText(), message);
    QVERIFY(error->fileName().isNull());
    QCOMPARE(error->line(), -1);
    QTEST(error->isWarning(), "warning");
}

void TestError::caughtAsBase()
{
    try {
        throw ErrorTypeConflict(QStringLiteral("wrong"));
    } catch (const ErrorDoesNotExist &) {
        QFAIL("caught by the wrong kind");
    } catch (const Error &error) {
        // Copying into the base type drops the subclass part; the message has to survive that.
        const Error copy = error;
        QCOMPARE(copy.text(), QStringLiteral("wrong"));
        return;
    }
    QFAIL("not caught");
}

QTEST_GUILESS_MAIN(TestError)
#include "tst_error.moc"
