/*
 * Checks how GLogStream turns values into the text of a record, and when that record is written. A
 * stream collects what is sent to it and hands over one record once its last copy is gone; a
 * RecordingLogSink set up beforehand catches it. For the value rows, a small function writes into
 * a stream, and the text part of the record is compared. The expected strings include each
 * trailing and doubled blank, so a change in spacing fails here.
 */
#include "framework/core/glogstream.h"
#include "tests/support/recordinglogsink.h"

#include <QDate>
#include <QLineF>
#include <QPolygonF>
#include <QtTest>

#include <functional>

using StreamWriter = std::function<void(GLogStream)>;
// Lets the test framework carry a writer as a column of the data table.
Q_DECLARE_METATYPE(StreamWriter)

class TestGLogStream : public QObject
{
    Q_OBJECT

private:
    // The text part of the one record that `write` produces.
    static QString written(const StreamWriter &write)
    {
        RecordingLogSink sink;
        // The stream is a temporary and the writer gets it by value, so by the end of this
        // statement no copy is left and the record is complete.
        write(GLogStream("StreamTest", GLogServer::Warning));
        const QStringList records = sink.records();
        // A wrong count comes back as text, such as <0 records>, and shows up in the caller's
        // comparison.
        if (records.size() != 1)
            return QStringLiteral("<%1 records>").arg(records.size());
        // Takes everything from the fourth field on, so a text that contains the separator itself
        // stays whole.
        QString text = records.first().section(QStringLiteral(" | "), 3);
        text.chop(1); // the record's line break
        return text;
    }

private Q_SLOTS:
    // The level mask is shared by the whole process and disabledStreamsAreEmpty() narrows it, so
    // it is opened again before each test and row.
    void init() { GLogServer::setLevelMask(0x7fffffff); }

    void values_data();
    void values();
    void disabledStreamsAreEmpty();
    void copiesShareOneRecord();
    void multilineListsIndent();
    void eventTypeNames();
};

void TestGLogStream::values_data()
{
    QTest::addColumn<StreamWriter>("write");
    QTest::addColumn<QString>("expected");
    QTest::newRow("string then integer") << StreamWriter([](GLogStream s) { s << QStringLiteral("abc") << 5; })
                                         << "\"abc\" 5 ";
    QTest::newRow("char pointer without quotes") << StreamWriter([](GLogStream s) { s << "abc"; }) << "abc ";
    QTest::newRow("byte array in quotes") << StreamWriter([](GLogStream s) { s << QByteArray("b"); }) << "\"b\" ";
    QTest::newRow("64-bit numbers") << StreamWriter([](GLogStream s) { s << qint64(-1) << quint64(1) << 3L; })
                                    << "-1 1 3 ";
    // Six significant digits are kept: 1234567 becomes 1.23457e+06.
    QTest::newRow("reals in smart notation") << StreamWriter([](GLogStream s) { s << 0.1 << 1234567.0 << 2.5f; })
                                             << "0.1 1.23457e+06 2.5 ";
    QTest::newRow("character in single quotes") << StreamWriter([](GLogStream s) { s << QChar(u'x'); }) << "'x' ";
    QTest::newRow("booleans") << StreamWriter([](GLogStream s) { s << true << false; }) << "true false ";
    // Without nospace() the result would be "a b ", with a blank after each value.
    QTest::newRow("nospace joins values") << StreamWriter([](GLogStream s) { s.nospace() << "a" << "b"; }) << "ab";
    QTest::newRow("empty string list") << StreamWriter([](GLogStream s) { s << QStringList(); }) << "QList() ";
    QTest::newRow("string list") << StreamWriter([](GLogStream s) { s << QStringList{"a", "b"}; })
                                 << "QList(\"a\", \"b\") ";
    QTest::newRow("date") << StreamWriter([](GLogStream s) { s << QDate(2024, 2, 3); }) << "QDate(\"2024-02-03\") ";
    QTest::newRow("point") << StreamWriter([](GLogStream s) { s << QPointF(1.5, 2); }) << "QPointF(1.5, 2) ";
    QTest::newRow("rectangle") << StreamWriter([](GLogStream s) { s << QRect(1, 2, 3, 4); }) << "QRect(1, 2, 3, 4) ";
    // The nested points add their own trailing blank to that of the line, hence the double blanks.
    QTest::newRow("line holds nested points")
        << StreamWriter([](GLogStream s) { s << QLineF(1, 2, 3, 4); })
        << "QLineF(QPointF(1, 2)  -  QPointF(3, 4) )  ";
    // Coordinates have up to eight significant digits, so a third gives 0.33333333.
    QTest::newRow("polygon")
        << StreamWriter([](GLogStream s) { s << QPolygonF({QPointF(0.5, 1), QPointF(2, 1.0 / 3)}); })
        << "[ (0.5,1) (2,0.33333333) ] ";
    QTest::newRow("variant of an int") << StreamWriter([](GLogStream s) { s << QVariant(5); }) << "QVariant(int, 5) ";
    QTest::newRow("variant of a character uses toString")
        << StreamWriter([](GLogStream s) { s << QVariant::fromValue(QChar(u'x')); }) << "QVariant(QChar, \"x\") ";
    // An invalid variant has no type name, so the place before the comma is empty.
    QTest::newRow("invalid variant") << StreamWriter([](GLogStream s) { s << QVariant(); })
                                     << "QVariant(, unknown) ";
    QTest::newRow("variant map")
        << StreamWriter([](GLogStream s) { s << QVariantMap{{"a", 1}}; })
        << "QMap((\"a\", QVariant(int, 1) ) )  ";
}

void TestGLogStream::values()
{
    QFETCH(StreamWriter, write);
    QFETCH(QString, expected);
    QCOMPARE(written(write), expected);
}

void TestGLogStream::disabledStreamsAreEmpty()
{
    RecordingLogSink sink;
    GLogServer::setLevelMask(GLogServer::Critical);
    QVERIFY(!GLogStream("StreamTest", GLogServer::Warning).isActive());
    GLogStream("StreamTest", GLogServer::Warning) << "masked";
    GLogServer::instance()->setCategoryMask("SilentCategory", 0);
    // Opens the global mask again, so that only the category's zero mask can silence the next
    // stream, which inherits it through its class name.
    GLogServer::setLevelMask(0x7fffffff);
    QVERIFY(!GLogStream("SilentCategory::member", GLogServer::Warning).isActive());
    QVERIFY(sink.records().isEmpty());
}

void TestGLogStream::copiesShareOneRecord()
{
    RecordingLogSink sink;
    {
        GLogStream first("StreamTest", GLogServer::Info);
        GLogStream second = first;
        first << "one";
        second << "two";
        // Both copies are still alive here, so nothing may be written yet.
        QVERIFY(sink.records().isEmpty());
    }
    QCOMPARE(sink.records().size(), 1);
    // Both copies write into one text, in the order of the calls.
    QVERIFY(sink.records().first().endsWith(QLatin1String(" | one two \n")));
}

void TestGLogStream::multilineListsIndent()
{
    RecordingLogSink sink;
    // The temporary stream ends with this statement, which writes the record.
    GLogStream("StreamTest", GLogServer::Warning).setMultiline(true) << QStringList{"a", "b"};
    QCOMPARE(sink.records().size(), 1);
    const QStringList lines = sink.records().first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4); // three lines and the empty rest after the final break
    QVERIFY(lines[0].endsWith(QLatin1String(" | QList(")));
    // Each element has a line of its own: after the plus and its blank come four blanks of
    // indentation.
    QVERIFY(lines[1].endsWith(QLatin1String(" +     \"a\", ")));
    QVERIFY(lines[2].endsWith(QLatin1String(" +     \"b\") ")));
}

void TestGLogStream::eventTypeNames()
{
    QCOMPARE(GLogStream::eventTypeName(QEvent::MouseButtonPress), QStringLiteral("MouseButtonPress"));
    QCOMPARE(GLogStream::eventTypeName(QEvent::None), QStringLiteral("None"));
    // Numbers without a name, negative ones included, give a fixed word and not an empty string.
    QCOMPARE(GLogStream::eventTypeName(215), QStringLiteral("UNKNOWN"));
    QCOMPARE(GLogStream::eventTypeName(-1), QStringLiteral("UNKNOWN"));
}

QTEST_GUILESS_MAIN(TestGLogStream)
#include "tst_glogstream.moc"
