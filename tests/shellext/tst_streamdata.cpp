/*
 * Feeds readDesignStream with streams whose name, stated size, read sizes and failures are
 * scripted, then checks the result code, the record and the log lines. A recording log is set up
 * ahead of the call whose messages it is to catch. The settings file decides whether reading is
 * allowed at all, so it is removed before each test. The last test uses a real memory stream,
 * because the scripted one supplies no bytes to compare.
 */
#include "recordinglog.h"
#include "shellext/memorystream.h"
#include "shellext/streamdata.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stream whose reads hand out a fixed list of piece sizes, then fail or
// end; the bytes are never looked at.
class ScriptedStream final : public Com::IStream
{
public:
    // Each entry of pieces answers one Read. Once they are used up, endResult is returned: S_FALSE
    // for a normal end, or an error code to play a failing medium.
    ScriptedStream(std::u16string name, std::uint64_t statedSize, std::vector<Com::ULONG> pieces,
                   Com::HRESULT endResult = Com::S_FALSE)
        : m_name(std::move(name)), m_statedSize(statedSize), m_pieces(std::move(pieces)), m_endResult(endResult)
    {
    }
    bool statFails = false;
    int reads = 0;

    Com::HRESULT QueryInterface(Com::REFIID, void **) override { return Com::E_NOINTERFACE; }
    // The tests keep these streams on the stack, so the reference count is a constant and Release
    // frees nothing.
    Com::ULONG AddRef() override { return 1; }
    Com::ULONG Release() override { return 1; }
    // The buffer is left untouched and read must not be null. A piece larger than size is cut to
    // size and its rest dropped, so the expected totals hold only for a reader that asks for at
    // least a whole piece at a time.
    Com::HRESULT Read(void *, Com::ULONG size, Com::ULONG *read) override
    {
        // Counts the calls that end or fail as well, so zero proves that no read was tried.
        ++reads;
        if (m_pieces.empty()) {
            *read = 0;
            return m_endResult;
        }
        *read = std::min(size, m_pieces.front());
        m_pieces.erase(m_pieces.begin());
        return Com::S_OK;
    }
    Com::HRESULT Stat(Com::STATSTG *statistics, Com::DWORD) override
    {
        if (statFails)
            return Com::E_NOTIMPL;
        // The caller takes over the name and frees it, hence the COM task allocator. The size is
        // in bytes with the terminating zero included: "a.pes" takes (5 + 1) * 2 = 12.
        statistics->pwcsName = static_cast<char16_t *>(Com::taskMemAlloc((m_name.size() + 1) * 2));
        std::memcpy(statistics->pwcsName, m_name.c_str(), (m_name.size() + 1) * 2);
        statistics->cbSize = m_statedSize;
        return Com::S_OK;
    }

private:
    std::u16string m_name;
    std::uint64_t m_statedSize;
    std::vector<Com::ULONG> m_pieces;
    Com::HRESULT m_endResult;
};

// 67108864 bytes, which is 1024 times the piece size below.
constexpr std::uint64_t limit = 64u * 1024 * 1024;
constexpr Com::ULONG piece = 65536;

} // namespace

// Lets a test data column hold the vector; it has to stand outside the namespaces and before the
// first use as a column.
Q_DECLARE_METATYPE(std::vector<Com::ULONG>)

class TestStreamData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readDesignStream_data();
    void readDesignStream();
    void switchedOffRefusesBeforeReading();
    void secondStreamIsRefusedOnlyAfterSuccess();
    void keepsTheBytesOfAMemoryStream();

private:
    QTemporaryDir m_config;
};

// Qt Test runs this before every test function and every data row.
void TestStreamData::init()
{
    setenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()).constData(), 1);
    // The folder is shared by all tests. Without this, the switch stored by
    // switchedOffRefusesBeforeReading would make the tests after it fail with a refusal.
    QFile::remove(m_config.path() + "/Hemloom/hemloomZidididaz.conf");
}

void TestStreamData::readDesignStream_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qulonglong>("statedSize");
    QTest::addColumn<std::vector<Com::ULONG>>("pieces");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<qulonglong>("kept");
    // The codes travel through the table as int and are turned back into HRESULT for the
    // comparison.
    const int ok = Com::S_OK, fail = Com::E_FAIL;
    QTest::newRow("upper-case suffix") << "Design.PES" << 3ull << std::vector<Com::ULONG>{3} << ok << "" << 3ull;
    QTest::newRow("folders cut at either separator") << "C:\\x\\y/z.Jef" << 3ull << std::vector<Com::ULONG>{3} << ok << "" << 3ull;
    QTest::newRow("no suffix") << "pes" << 3ull << std::vector<Com::ULONG>{3} << fail
                               << "refused: unsupported or missing stream name" << 0ull;
    QTest::newRow("name ends with the dot") << "design." << 3ull << std::vector<Com::ULONG>{3} << fail
                                            << "refused: unsupported or missing stream name" << 0ull;
    // Just the part after the last dot counts, so the earlier ".pes" does not help.
    QTest::newRow("other suffix last") << "design.pes.bak" << 3ull << std::vector<Com::ULONG>{3} << fail
                                       << "refused: unsupported or missing stream name" << 0ull;
    QTest::newRow("no name") << "" << 3ull << std::vector<Com::ULONG>{3} << fail
                             << "refused: unsupported or missing stream name" << 0ull;
    QTest::newRow("stated size 0") << "a.dst" << 0ull << std::vector<Com::ULONG>{} << fail << "refused: file size 0" << 0ull;
    QTest::newRow("stated size over 64 MiB") << "a.dst" << qulonglong(limit + 1) << std::vector<Com::ULONG>{} << fail
                                             << "refused: file size 67108865" << 0ull;
    // The stated size is not binding in either direction: here 40 of 100 bytes arrive and are
    // kept, in the next row 131072 arrive where 10 were stated.
    QTest::newRow("fewer bytes than stated are kept") << "a.dst" << 100ull << std::vector<Com::ULONG>{40} << ok << "" << 40ull;
    QTest::newRow("more bytes than stated, within the limit")
        << "a.dst" << 10ull << std::vector<Com::ULONG>{piece, piece} << ok << "" << 2ull * piece;
    // 1024 full pieces reach the limit exactly; one byte more is refused.
    QTest::newRow("more than the limit")
        << "a.dst" << 10ull << [] { auto v = std::vector<Com::ULONG>(1024, piece); v.push_back(1); return v; }()
        << fail << "refused: file larger than its stated size" << 0ull;
}

void TestStreamData::readDesignStream()
{
    QFETCH(QString, name);
    QFETCH(qulonglong, statedSize);
    QFETCH(std::vector<Com::ULONG>, pieces);
    QFETCH(int, result);
    QFETCH(QString, logLine);
    QFETCH(qulonglong, kept);
    RecordingLog log;
    ScriptedStream stream(name.toStdU16String(), statedSize, pieces);
    ShellExt::StreamData record;
    QCOMPARE(ShellExt::readDesignStream(record, &stream), Com::HRESULT(result));
    // The record counts as initialized exactly when the call succeeded; the refused rows also
    // expect it to hold no bytes.
    QCOMPARE(record.initialized, result == Com::S_OK);
    QCOMPARE(qulonglong(record.bytes.size()), kept);
    // An empty logLine demands that nothing at all was logged.
    QCOMPARE(log.lines, logLine.isEmpty() ? QStringList() : QStringList{"[hemloomShellExt] " + logLine + "\n"});
}

void TestStreamData::switchedOffRefusesBeforeReading()
{
    {
        QSettings settings(m_config.path() + "/Hemloom/hemloomZidididaz.conf", QSettings::IniFormat);
        settings.setValue("shellext/disabled", "TRUE");
    }
    RecordingLog log;
    // Name and size would be accepted, so the refusal can come only from the switch.
    ScriptedStream stream(u"a.pes", 3, {3});
    ShellExt::StreamData record;
    QCOMPARE(ShellExt::readDesignStream(record, &stream), Com::E_FAIL);
    QCOMPARE(stream.reads, 0);
    QCOMPARE(log.lines, QStringList{"[hemloomShellExt] refused: switched off (shellext\\disabled)\n"});
}

// One record goes through three failed calls, then a success, then a refusal. A failure must leave
// it usable for another try.
void TestStreamData::secondStreamIsRefusedOnlyAfterSuccess()
{
    ShellExt::StreamData record;
    QCOMPARE(ShellExt::readDesignStream(record, nullptr), Com::E_INVALIDARG);
    // With no pieces the first Read already returns this code, which must reach the caller
    // unchanged.
    ScriptedStream failing(u"a.pes", 3, {}, Com::HRESULT(0x8007001Eu));
    {
        RecordingLog log;
        QCOMPARE(ShellExt::readDesignStream(record, &failing), Com::HRESULT(0x8007001Eu));
        QCOMPARE(log.lines, QStringList{"[hemloomShellExt] refused: stream read failed 0x8007001e\n"});
    }
    ScriptedStream noStat(u"a.pes", 3, {3});
    noStat.statFails = true;
    // The stream's own E_NOTIMPL is not passed on; a failed Stat gives E_FAIL.
    QCOMPARE(ShellExt::readDesignStream(record, &noStat), Com::E_FAIL);
    QVERIFY(!record.initialized);

    ScriptedStream good(u"a.pes", 3, {3});
    QCOMPARE(ShellExt::readDesignStream(record, &good), Com::S_OK);
    ScriptedStream again(u"b.pes", 3, {3});
    RecordingLog log;
    QCOMPARE(ShellExt::readDesignStream(record, &again), Com::E_ALREADY_INITIALIZED);
    QVERIFY(log.lines.isEmpty());
    // The refused second stream must not replace what the first one left.
    QVERIFY(record.name == u"a.pes");
}

void TestStreamData::keepsTheBytesOfAMemoryStream()
{
    // The zero in the middle shows that the data is handled by length, not as a terminated string.
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
    auto *stream = new ShellExt::MemoryStream(u"/designs/rose.Vp3", bytes);
    ShellExt::StreamData record;
    QCOMPARE(ShellExt::readDesignStream(record, stream), Com::S_OK);
    // Gives up the test's reference before the record is checked, so the record must not depend on
    // the stream for its name and bytes.
    stream->Release();
    QVERIFY(record.name == u"rose.Vp3");
    QCOMPARE(record.bytes, bytes);
    record.clear();
    QVERIFY(!record.initialized && record.bytes.empty() && record.name.empty());
}

QTEST_APPLESS_MAIN(TestStreamData)
#include "tst_streamdata.moc"
