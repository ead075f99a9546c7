/*
 * Runs a child program that crashes in a chosen way, then checks the dump it leaves and the report
 * process it starts. The child learns its folders and a marker path from the environment that
 * crash sets up; the dump is read with Minidump, and the marker with reportArguments. Each test
 * starts in a new temporary folder, so the dumps found there come from its own run.
 */
#include "tests/support/programwait.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <cstring>
#include <unistd.h>

namespace {

// Reads a dump back by the minidump layout.
class Minidump
{
public:
    // Eight bytes in the dump, size first; rva is an offset from the start of the file.
    struct Location
    {
        quint32 size = 0;
        quint32 rva = 0;
    };
    struct Memory
    {
        quint64 start = 0;
        Location location;
    };
    struct Module
    {
        quint64 base = 0;
        quint32 size = 0;
        QString name;
    };

    explicit Minidump(const QByteArray &data)
        : m_data(data)
    {
    }

    // Adds in 64 bits, so two 32-bit values taken from the dump cannot wrap around.
    bool inBounds(quint64 offset, quint64 size) const { return offset + size <= quint64(m_data.size()); }
    quint16 u16(quint64 offset) const { return read<quint16>(offset); }
    quint32 u32(quint64 offset) const { return read<quint32>(offset); }
    quint64 u64(quint64 offset) const { return read<quint64>(offset); }
    Location location(quint64 offset) const { return {u32(offset), u32(offset + 4)}; }
    Memory memory(quint64 offset) const { return {u64(offset), location(offset + 8)}; }
    // The text is stored as a length in bytes followed by UTF-16, hence the division by 2. A
    // length that runs past the end gives an empty string.
    QString string(quint32 rva) const
    {
        const quint32 bytes = u32(rva);
        if (!inBounds(rva + 4, bytes))
            return QString();
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(m_data.constData() + rva + 4), bytes / 2);
    }

    // The stream of a type, or an empty location.
    Location stream(quint32 type) const
    {
        // The header holds the stream count at 8 and the directory's offset at 12. Directory
        // entries take 12 bytes, type first: entry 2 starts at directory + 24 and its location at
        // directory + 28.
        const quint32 count = u32(8);
        const quint32 directory = u32(12);
        for (quint32 i = 0; i < count; ++i) {
            if (u32(directory + 12 * i) == type)
                return location(directory + 12 * i + 4);
        }
        return {};
    }

    QList<Module> modules() const
    {
        QList<Module> modules;
        // Relies on stream 4 being there, which the test checks before it calls this.
        const Location list = stream(4);
        const quint32 count = u32(list.rva);
        for (quint32 i = 0; i < count; ++i) {
            // Records of 108 bytes follow the 4-byte count, so the second starts at rva + 112.
            // Within a record the base is at 0, the size at 8 and the offset of the name at 20.
            const quint64 at = list.rva + 4 + 108 * quint64(i);
            modules.append({u64(at), u32(at + 8), string(u32(at + 20))});
        }
        return modules;
    }

private:
    template<typename T>
    T read(quint64 offset) const
    {
        // Stays zero when the read would pass the end of the data. The bytes are copied because an
        // offset need not be aligned for T.
        T value{};
        if (inBounds(offset, sizeof value))
            std::memcpy(&value, m_data.constData() + offset, sizeof value);
        return value;
    }

    QByteArray m_data;
};

struct CrashRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    QStringList dumps;
};

} // namespace

class TestCrashReporting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void crashLeavesDumpAndStartsReport_data();
    void crashLeavesDumpAndStartsReport();
    void unwrittenDumpStartsNothing();

private:
    QString crashFolder() const;
    CrashRun crash(const QString &mode);
    QStringList reportArguments() const;

    std::optional<QTemporaryDir> m_temp;
};

void TestCrashReporting::init()
{
    // Replaces the folder of the previous row, which is deleted along with its dump and marker.
    m_temp.emplace();
    QVERIFY(m_temp->isValid());
}

QString TestCrashReporting::crashFolder() const
{
    // For user id 1000 this ends in hemloom-1000/hemloomzidididaz-crashlogs; it must match the
    // path the child works out for itself.
    return m_temp->path() + QStringLiteral("/hemloom-%1/hemloomzidididaz-crashlogs").arg(geteuid());
}

CrashRun TestCrashReporting::crash(const QString &mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child gets these values; the environment of the test program stays as it was.
    environment.insert(QStringLiteral("TMPDIR"), m_temp->path());
    environment.insert(QStringLiteral("HOME"), m_temp->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_temp->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HLM_CRASH_MARKER"), m_temp->filePath(QStringLiteral("report")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(CRASH_CHILD_PATH), {mode});
    if (!child.waitForFinished(ProgramWaitMs))
        qFatal("the crashing child did not end");
    CrashRun run;
    run.status = child.exitStatus();
    // Gives no names when the folder is absent or is really a file, which
    // unwrittenDumpStartsNothing depends on.
    for (const QString &name : QDir(crashFolder()).entryList({QStringLiteral("*.dmp")}, QDir::Files))
        run.dumps.append(QDir(crashFolder()).filePath(name));
    return run;
}

QStringList TestCrashReporting::reportArguments() const
{
    QFile marker(m_temp->filePath(QStringLiteral("report")));
    // No marker yet counts as no arguments, so the caller can poll until the report process has
    // written it.
    if (!marker.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(marker.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestCrashReporting::crashLeavesDumpAndStartsReport_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");
    QTest::newRow("null write") << "null-write" << SIGSEGV;
    QTest::newRow("abort") << "abort" << SIGABRT;
    QTest::newRow("worker thread") << "thread" << SIGSEGV;
    QTest::newRow("About box asked to crash") << "about" << SIGSEGV;
}

void TestCrashReporting::crashLeavesDumpAndStartsReport()
{
    QFETCH(QString, mode);
    QFETCH(int, signal);
    const CrashRun run = crash(mode);
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.dumps.size(), 1);
    QFile file(run.dumps.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const Minidump dump(file.readAll());

    // The bytes M, D, M, P read as one little-endian number.
    QCOMPARE(dump.u32(0), 0x504d444du);
    // Only the low 16 bits hold the format version; the upper half is left to the writer.
    QCOMPARE(dump.u32(4) & 0xffff, 0xa793u);
    // In order: threads, modules, memory, exception and system information.
    for (quint32 type : {3u, 4u, 5u, 6u, 7u}) {
        const Minidump::Location stream = dump.stream(type);
        QVERIFY2(stream.size > 0 && dump.inBounds(stream.rva, stream.size), qPrintable(QString::number(type)));
    }
    QCOMPARE(dump.u16(dump.stream(7).rva), quint16(9)); // AMD64

    // The crashing thread: its stack pointer lies inside its stack memory.
    const quint32 threads = dump.stream(3).rva;
    QCOMPARE(dump.u32(threads), 1u);
    const quint32 threadId = dump.u32(threads + 4);
    // The thread record starts after the 4-byte count; its stack descriptor is at 24 and takes 16
    // bytes, which puts the context's location at 40.
    const Minidump::Memory stack = dump.memory(threads + 4 + 24);
    const Minidump::Location context = dump.location(threads + 4 + 40);
    // The size of the AMD64 context record, in which the stack pointer is at 0x98 and the
    // instruction pointer at 0xf8.
    QCOMPARE(context.size, 1232u);
    QVERIFY(dump.inBounds(context.rva, context.size));
    QVERIFY(stack.location.size > 0);
    QVERIFY(dump.inBounds(stack.location.rva, stack.location.size));
    const quint64 stackPointer = dump.u64(context.rva + 0x98);
    QVERIFY(stackPointer >= stack.start && stackPointer < stack.start + stack.location.size);
    const quint64 instructionPointer = dump.u64(context.rva + 0xf8);
    QVERIFY(instructionPointer != 0);

    // The exception names the signal and the thread; the memory list the stack.
    const quint32 exception = dump.stream(6).rva;
    QCOMPARE(dump.u32(exception), threadId);
    // The exception record follows the thread id and 4 bytes of padding, and its first field is
    // the code, here the signal number.
    QCOMPARE(int(dump.u32(exception + 8)), signal);
    const quint32 memoryList = dump.stream(5).rva;
    QCOMPARE(dump.u32(memoryList), 1u);
    QCOMPARE(dump.memory(memoryList + 4).start, stack.start);

    // The executable is among the modules, and so is the code that crashed.
    const QList<Minidump::Module> modules = dump.modules();
    bool executableFound = false;
    bool crashedInModule = false;
    for (const Minidump::Module &module : modules) {
        QVERIFY(module.size > 0);
        executableFound = executableFound || module.name == QStringLiteral(CRASH_CHILD_PATH);
        // The end is exclusive: a base of 0x1000 with a size of 0x200 covers addresses up to
        // 0x11ff.
        crashedInModule = crashedInModule
            || (instructionPointer >= module.base && instructionPointer < module.base + module.size);
    }
    QVERIFY(executableFound);
    QVERIFY(crashedInModule);

    // The report process was started with the one argument.
    QTRY_COMPARE_WITH_TIMEOUT(reportArguments(), QStringList{QStringLiteral("--report-crash")}, ProgramWaitMs);
}

void TestCrashReporting::unwrittenDumpStartsNothing()
{
    // The crash folder's place is taken by a file: no dump can be written.
    QVERIFY(QDir().mkpath(QFileInfo(crashFolder()).path()));
    QFile blocker(crashFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const CrashRun run = crash(QStringLiteral("null-write"));
    // The child must still end by its signal when no dump can be written, and not exit normally or
    // hang.
    QCOMPARE(run.status, QProcess::CrashExit);
    QVERIFY(run.dumps.isEmpty());
    // The report process would have been started before the crash ended.
    QTest::qWait(1000);
    QVERIFY(!QFile::exists(m_temp->filePath(QStringLiteral("report"))));
}

QTEST_GUILESS_MAIN(TestCrashReporting)
#include "tst_crashreporting.moc"
