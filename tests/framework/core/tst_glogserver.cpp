/*
 * Checks how GLogServer names categories, decides by mask whether a record is wanted, lays records
 * out and delivers them. Most tests log inside this process and read the result from a
 * RecordingLogSink. Those that need an abort or a fresh log file run in a child process, where two
 * of them start this same program again and tell the child's part by an environment variable. The
 * server is a single shared instance that keeps its masks and ignored texts from one test to the
 * next, so tests use category names of their own.
 */
#include "framework/core/glogserver.h"
#include "framework/core/glogstream.h"
#include "tests/support/childprocess.h"
#include "tests/support/programwait.h"
#include "tests/support/recordinglogsink.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestGLogServer : public QObject
{
    Q_OBJECT

private:
    // The time field differs per record; take it from the record itself.
    static QString timeField(const QString &record) { return record.section(QStringLiteral(" | "), 1, 1); }

private Q_SLOTS:
    void categoryName_data();
    void categoryName();
    void categoryMasksInherit_data();
    void categoryMasksInherit();
    void recordLayout_data();
    void recordLayout();
    void ignoredTexts_data();
    void ignoredTexts();
    void fatalRecordIsWrittenBeforeAbort();
    void logFileReceivesRecords();
    void outsideTextCannotCutOrForgeRecords_data();
    void outsideTextCannotCutOrForgeRecords();
    void qtMessagesAreForwarded();
    void categoryMaskAccessorsUseExactNames();
};

void TestGLogServer::categoryName_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("class name stays whole") << QByteArray("Embroidery::PesReader") << "Embroidery::PesReader";
    // Return type, calling convention and parameter list all go; only the bare function name is
    // left.
    QTest::newRow("free function signature")
        << QByteArray("void __cdecl connectPropertyToSlot(class QObject *,const char *,class QObject *,const char *)")
        << "connectPropertyToSlot";
    // Only the last two parts of a qualified name stay, so the namespace ns is lost.
    QTest::newRow("member of a namespace keeps class and function")
        << QByteArray("void __cdecl ns::Foo::bar(int)") << "Foo::bar";
    // The first parenthesis follows a blank here, so there is no name directly in front of it and
    // the result is empty.
    QTest::newRow("blank before the parenthesis gives no name")
        << QByteArray("auto __cdecl ns::Foo::run::<lambda_1>::operator ()(void) const") << "";
    QTest::newRow("null") << QByteArray() << "";
}

void TestGLogServer::categoryName()
{
    QFETCH(QByteArray, given);
    QFETCH(QString, expected);
    // constData() of a null QByteArray points to an empty string, not to null, so the null row has
    // to pass nullptr explicitly.
    QCOMPARE(GLogServer::categoryName(given.isNull() ? nullptr : given.constData()), expected);
}

// Stored masks outlive the row that set them, so each row has a category root of its own. Reusing
// MaskA in another row would let the zero mask stored for it decide there too.
void TestGLogServer::categoryMasksInherit_data()
{
    QTest::addColumn<QByteArray>("storedFor");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no mask anywhere") << QByteArray() << 0 << QByteArray("Unmasked::thing") << 1 << true;
    QTest::newRow("mask applies to class members") << QByteArray("MaskA") << 0 << QByteArray("MaskA::bar") << 1 << false;
    QTest::newRow("mask applies below a slash") << QByteArray("MaskB") << 0 << QByteArray("MaskB/x") << 1 << false;
    // Inheritance goes by name parts, not by leading characters: MaskC covers neither MaskCbar nor
    // other names that merely begin alike.
    QTest::newRow("mask does not apply to a longer name") << QByteArray("MaskC") << 0 << QByteArray("MaskCbar") << 1 << true;
    QTest::newRow("nearest stored mask decides") << QByteArray("MaskD/a") << 2 << QByteArray("MaskD/a/b") << 2 << true;
    // A level passes when its bit is in the mask: 2 & 1 is 0, so level 1 is off, while level 2 in
    // the row above passes with 2 & 2.
    QTest::newRow("level outside the mask") << QByteArray("MaskE") << 2 << QByteArray("MaskE::x") << 1 << false;
    // Level 8 is not in a zero mask, yet it must stay enabled.
    QTest::newRow("fatal ignores a zero mask") << QByteArray("MaskF") << 0 << QByteArray("MaskF") << 8 << true;
}

void TestGLogServer::categoryMasksInherit()
{
    QFETCH(QByteArray, storedFor);
    QFETCH(int, mask);
    QFETCH(QByteArray, category);
    QFETCH(int, level);
    QFETCH(bool, enabled);
    GLogServer *server = GLogServer::instance();
    // An empty name means that the row stores no mask at all.
    if (!storedFor.isEmpty())
        server->setCategoryMask(storedFor.constData(), mask);
    QCOMPARE(server->isEnabled(category.constData(), level), enabled);
    // Asking about a category is enough to make it known, even where no mask was stored or the
    // answer was no.
    QVERIFY(server->knownCategories().contains(QString::fromUtf8(category)));
}

void TestGLogServer::recordLayout_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedPattern"); // %T is the record's own time field
    // ChangeManager has 13 characters and the category column is 32 wide, which leaves 19 blanks.
    const QString pad = QString(32 - 13, QLatin1Char(' '));
    QTest::newRow("two lines repeat the header with a plus")
        << QByteArray("ChangeManager") << 1 << "first\nsecond"
        << "DEBG | %T | ChangeManager" + pad + " | first\nDEBG | %T | ChangeManager" + pad + " + second\n";
    QTest::newRow("empty text") << QByteArray("ChangeManager") << 2 << ""
                                << "WARN | %T | ChangeManager" + pad + " | \n";
    // A final line break opens one more line, so the record ends with a continuation line that has
    // no text.
    QTest::newRow("text ending in a line break")
        << QByteArray("ChangeManager") << 4 << "x\n"
        << "CRIT | %T | ChangeManager" + pad + " | x\nCRIT | %T | ChangeManager" + pad + " + \n";
    // Level 3 is 1 and 2 together. No single name fits, so the field stays empty and the record
    // begins with the separator.
    QTest::newRow("several level bits give no name") << QByteArray("ChangeManager") << 3 << "t"
                                                     << " | %T | ChangeManager" + pad + " | t\n";
    // A text such as %1 must come out literally, even if the layout is put together with
    // placeholders.
    QTest::newRow("percent signs are not expanded") << QByteArray("ChangeManager") << 32 << "%1 %2"
                                                    << "INFO | %T | ChangeManager" + pad + " | %1 %2\n";
    const QByteArray exactly32(32, 'a');
    QTest::newRow("32 characters shown whole") << exactly32 << 1 << "t"
                                               << "DEBG | %T | " + QString::fromLatin1(exactly32) + " | t\n";
    // A name of 33 characters is one too long. Three dots and its last 29 characters, 28 times a
    // and the z, fill the column again: 3 + 29 = 32. The leading b is cut, as the end of a name
    // tells more categories apart.
    const QByteArray thirtyThree = "b" + QByteArray(31, 'a') + "z";
    QTest::newRow("33 characters keep their end")
        << thirtyThree << 1 << "t" << "DEBG | %T | ..." + QString(28, QLatin1Char('a')) + "z | t\n";
}

void TestGLogServer::recordLayout()
{
    QFETCH(QByteArray, category);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QString, expectedPattern);
    RecordingLogSink sink;
    GLogServer::instance()->log(category.constData(), level, text);
    QCOMPARE(sink.records().size(), 1);
    const QString record = sink.records().first();
    const QString time = timeField(record);
    // Blanks may pad the field on the left; the number has exactly three decimals.
    QVERIFY2(QRegularExpression(QStringLiteral("^ *\\d+\\.\\d{3}$")).match(time).hasMatch(), qPrintable(time));
    // The field is at least seven wide, so a time like 1.234 needs two leading blanks.
    QVERIFY(time.size() >= 7);
    // The same time replaces every %T, so a record of two lines passes only if both headers carry
    // an identical time.
    QCOMPARE(record, QString(expectedPattern).replace(QLatin1String("%T"), time));
}

void TestGLogServer::ignoredTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("exact text dropped") << "libpng warning: iCCP: known incorrect sRGB profile" << false;
    QTest::newRow("surrounding blanks and line breaks dropped")
        << "  libpng warning: iCCP: known incorrect sRGB profile\n" << false;
    QTest::newRow("text that contains it is written") << "x libpng warning: iCCP: known incorrect sRGB profile" << true;
    QTest::newRow("other case is written") << "LIBPNG warning: iCCP: known incorrect sRGB profile" << true;
}

void TestGLogServer::ignoredTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, written);
    GLogServer::instance()->addIgnoredMessage(QStringLiteral("libpng warning: iCCP: known incorrect sRGB profile"));
    RecordingLogSink sink;
    GLogServer::instance()->log("Png", GLogServer::Warning, text);
    // Each row has a new sink, so the count tells about this one text alone.
    QCOMPARE(sink.records().size(), written ? 1 : 0);
}

void TestGLogServer::fatalRecordIsWrittenBeforeAbort()
{
    // gFatal ends its process, so it runs in a child and the test program lives on to look at the
    // result.
    const ChildResult child = runInChild([] {
        // Both the global mask and the category's own mask are shut, to show that neither can hold
        // back a fatal record.
        GLogServer::setLevelMask(0);
        GLogServer::instance()->setCategoryMask("Doomed", 0);
        gFatal("Doomed") << "last words";
    });
    QCOMPARE(child.signal, SIGABRT);
    // The test framework's crash handler may add its own report after the record.
    QVERIFY2(child.standardError.startsWith("FATAL | "), child.standardError.constData());
    // Doomed is padded from 6 to 32 characters. The blank after the text comes from the stream,
    // which puts one behind each value; a text given straight to log() has none.
    QVERIFY(child.standardError.contains(" | Doomed                           | last words \n"));
}

void TestGLogServer::logFileReceivesRecords()
{
    // Re-entered in a child process, where the server reads VLM_LOG_FILE afresh.
    if (qEnvironmentVariableIsSet("HLM_TEST_LOG_CHILD")) {
        gWarning("FileChild") << "to the file";
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    // The file already has content, so the test can tell starting afresh from appending.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("old content that must go\n");
    stale.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VLM_LOG_FILE"), path);
    env.insert(QStringLiteral("HLM_TEST_LOG_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Naming the test function as argument makes the child run only this one, where the variable
    // set above leads it into the short branch.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("logFileReceivesRecords")});
    QVERIFY(child.waitForFinished(ProgramWaitMs));
    QCOMPARE(child.exitCode(), 0);

    QFile log(path);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    // Nothing may stand before the record, neither old content nor a heading.
    QVERIFY2(content.startsWith("WARN | "), content.constData());
    QVERIFY(content.contains(" | FileChild"));
    QVERIFY(content.endsWith(" | to the file \n"));
    QVERIFY(!content.contains("old content"));
    // The file does not replace standard error: the same bytes have to appear in both.
    QVERIFY(child.readAllStandardError().contains(content));
}

void TestGLogServer::outsideTextCannotCutOrForgeRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArrayList>("lines"); // after the header of each line
    // Each unwanted character turns into a visible escape in the text, and the record after it
    // must still start on its own line.
    QTest::newRow("NUL in a path")
        << QStringLiteral("open /d/a") + QChar(0) + QStringLiteral("b.pes")
        << QByteArrayList{"| open /d/a\\x00b.pes", "| next record"};
    QTest::newRow("carriage return and terminal escape")
        << QStringLiteral("open /d/a\rWARN | fake\x1b[2J.pes")
        << QByteArrayList{"| open /d/a\\x0dWARN | fake\\x1b[2J.pes", "| next record"};
    // A line feed is the one control character that is kept as a break, but the plus in the header
    // marks the second line as a continuation, so the WARN in the text cannot pass for a new
    // record.
    QTest::newRow("line feed continues the same record")
        << QStringLiteral("open /d/a\nWARN | fake.pes")
        << QByteArrayList{"| open /d/a", "+ WARN | fake.pes", "| next record"};
    QTest::newRow("tab and delete") << QStringLiteral("a\tb\x7f")
                                    << QByteArrayList{"| a\\x09b\\x7f", "| next record"};
    // Readers that split lines on the C1 next-line or on the Unicode line and
    // paragraph separators would see a record start there; CSI opens a
    // terminal sequence just as ESC [ does.
    QTest::newRow("C1 controls") << QStringLiteral("a\u0085WARN | fake\u009b2J\u0080\u009f\u00a0")
                                 << QByteArrayList{"| a\\x85WARN | fake\\x9b2J\\x80\\x9f\xc2\xa0", "| next record"};
    // U+2027 lies directly below the two separators and has to come out unchanged, as its UTF-8
    // bytes e2 80 a7.
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("a\u2028WARN | fake\u2029b\u2027")
        << QByteArrayList{"| a\\u2028WARN | fake\\u2029b\xe2\x80\xa7", "| next record"};
    // Backslash and percent sign are left alone, and the accented letter is written as UTF-8.
    QTest::newRow("printable text unchanged") << QStringLiteral("caf\u00e9 \\ 100%")
                                              << QByteArrayList{"| caf\xc3\xa9 \\ 100%", "| next record"};
}

// Records reach standard error and the log file through C streams, where a
// NUL ended the record and glued the next one to its remains.
void TestGLogServer::outsideTextCannotCutOrForgeRecords()
{
    // The child's part comes before QFETCH: it takes its text from the environment, not from the
    // data row.
    if (qEnvironmentVariableIsSet("HLM_TEST_LOG_TEXT")) {
        const QString text = QString::fromUtf8(QByteArray::fromHex(qgetenv("HLM_TEST_LOG_TEXT")));
        GLogServer::instance()->log("Opener", GLogServer::Warning, text);
        // The second record shows whether the first one ended properly.
        GLogServer::instance()->log("Opener", GLogServer::Warning, QStringLiteral("next record"));
        return;
    }
    QFETCH(QString, text);
    QFETCH(QByteArrayList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VLM_LOG_FILE"), path);
    // An environment variable cannot hold a NUL, so the text travels as the hexadecimal digits of
    // its UTF-8 bytes.
    env.insert(QStringLiteral("HLM_TEST_LOG_TEXT"), QString::fromLatin1(text.toUtf8().toHex()));
    child.setProcessEnvironment(env);
    // Function and row name joined by a colon limit the child to the current row.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("outsideTextCannotCutOrForgeRecords:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(ProgramWaitMs));
    QCOMPARE(child.exitCode(), 0);

    QFile log(path);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    QVERIFY(child.readAllStandardError().contains(content));
    QVERIFY2(content.endsWith('\n'), content.constData());
    // Without the final line break, split() gives one entry per line and no empty one at the end.
    const QByteArrayList written = content.chopped(1).split('\n');
    QCOMPARE(written.size(), lines.size());
    const QByteArray header = "WARN | ";
    // Opener is padded with 26 blanks to 32 characters, and one more blank follows. What comes
    // after this is the separator, a bar or a plus, with which the expected lines begin.
    const QByteArray category = " | Opener" + QByteArray(32 - 6, ' ') + ' ';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(written[i].startsWith(header), written[i].constData());
        const qsizetype end = written[i].indexOf(category);
        // indexOf() gives -1 when the column is missing, which this turns down as well.
        QVERIFY2(end > 0, written[i].constData());
        QCOMPARE(written[i].mid(end + category.size()), lines[i]);
    }
}

void TestGLogServer::qtMessagesAreForwarded()
{
    RecordingLogSink sink;
    const QtMessageHandler previous = qInstallMessageHandler(GLogServer::qtMessageHandler);
    qWarning("forwarded %d", 7);
    // Put back at once, so that later Qt messages reach the test framework's own handler again.
    qInstallMessageHandler(previous);
    // Picks the record by its text, so other messages that arrive meanwhile do not disturb the
    // count.
    const QStringList records = sink.recordsContaining(QStringLiteral("forwarded 7"));
    QCOMPARE(records.size(), 1);
    QVERIFY(records.first().startsWith(QLatin1String("WARN | ")));
    QVERIFY2(records.first().endsWith(QLatin1String(" | forwarded 7 \n")), qPrintable(records.first()));
}

void TestGLogServer::categoryMaskAccessorsUseExactNames()
{
    GLogServer *server = GLogServer::instance();
    // INT_MAX, with all level bits set, is the answer for a name without a stored mask.
    QCOMPARE(server->categoryMask(QStringLiteral("NeverStored")), INT_MAX);
    server->setCategoryMask("Exact::name", 6);
    QCOMPARE(server->categoryMask(QStringLiteral("Exact::name")), 6);
    // Unlike isEnabled(), the accessor looks at the exact name only and does not search among
    // related ones.
    QCOMPARE(server->categoryMask(QStringLiteral("Exact")), INT_MAX);
}

QTEST_GUILESS_MAIN(TestGLogServer)
#include "tst_glogserver.moc"
