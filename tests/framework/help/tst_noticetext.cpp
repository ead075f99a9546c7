/*
 * Runs table rows of notice markup through sanitizedNoticeText and compares the result as exact
 * text, so the rows fix the output format as well as the filtering. QtTest calls sanitize_data
 * once and then sanitize for every row it filled. Together the rows describe an allow list: a few
 * plain tags survive without attributes, and a link keeps its address for https and mailto.
 */
#include "framework/help/noticetext.h"

#include <QtTest>

class TestNoticeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sanitize_data();
    void sanitize();
};

void TestNoticeText::sanitize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text") << "New version 2.1" << "New version 2.1";
    QTest::newRow("simple markup stays") << "<b>Bold</b> and<br/>more<BR>" << "<b>Bold</b> and<br/>more<br/>";
    QTest::newRow("https link keeps its address")
        << "See <a href=\"https://example.com/a?b=1&amp;c=2\">here</a>"
        << "See <a href=\"https://example.com/a?b=1&c=2\">here</a>";
    QTest::newRow("mailto link in single quotes") << "<a href='mailto:help@example.com'>mail</a>"
                                                  << "<a href=\"mailto:help@example.com\">mail</a>";
    QTest::newRow("file link loses its address") << "<a href=\"file:///etc/passwd\">x</a>" << "<a>x</a>";
    QTest::newRow("javascript link loses its address") << "<a href=javascript:alert(1)>x</a>" << "<a>x</a>";
    QTest::newRow("plain http link loses its address") << "<a href=\"http://example.com\">x</a>" << "<a>x</a>";
    QTest::newRow("image dropped") << "a<img src=\"file:///home/u/secret.png\">b" << "ab";
    QTest::newRow("attributes dropped") << "<p style=\"background:url(file:///x)\" onclick=\"y\">t</p>"
                                        << "<p>t</p>";
    // Addresses are written back in double quotes, so a quote inside one would end the attribute
    // early.
    QTest::newRow("quote in an address drops the link") << "<a href='https://e.com/\"x'>t</a>" << "<a>t</a>";
    // The tag ends at the first bracket, even inside quotes. What follows is read afresh: the img
    // tag goes, and '> stays as escaped text.
    QTest::newRow("bracket inside an address ends the tag without a link")
        << "<a href='https://e.com/\"><img src=x>'>t</a>" << "<a>'&gt;t</a>";
    QTest::newRow("comment and stray bracket") << "a<!-- <img src=x> -->b < c" << "ab &lt; c";
    QTest::newRow("unknown tags keep their text") << "<font color=red>red</font><script>s</script>"
                                                  << "reds";
}

void TestNoticeText::sanitize()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(sanitizedNoticeText(input), expected);
}

QTEST_GUILESS_MAIN(TestNoticeText)
#include "tst_noticetext.moc"
