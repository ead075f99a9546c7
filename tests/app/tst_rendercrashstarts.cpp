#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/libraryfilepaths.h"
#include "library/project.h"
#include "tests/support/designsamples.h"
#include "tests/support/privateprogramrun.h"
#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QByteArray WindowShownText = "main window shown";
const QByteArray PausedText = "previews stay paused for this run: unexplained";
constexpr int SimulatedCrashExitCode = 201;
constexpr int DesignCount = 5;
constexpr int StartCount = 6;
// How long a start with previews paused runs on: time enough for its tiles
// to be painted, which asked a worker to read the design before.
constexpr int PausedRunMs = 2000;

// How one start of the program ended.
enum class Start {
    Crashed, // the simulated crash of the reader ended it
    Verified, // its verification found the crashing design (and the user closed the dialog)
    Previewed, // it ran with previews, and every design but the crashing one got its PNG
    Paused, // it ran with previews paused after crashes that nothing explained
    Other,
};

bool scanEnded(const QString &scanLog)
{
    QFile log(scanLog);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QByteArray lines = log.readAll();
    return lines.startsWith("summary ") || lines.contains("\nsummary ");
}

const char *nameOf(Start start)
{
    switch (start) {
    case Start::Crashed:
        return "crashed";
    case Start::Verified:
        return "verified";
    case Start::Previewed:
        return "previewed";
    case Start::Paused:
        return "paused";
    default:
        return "other";
    }
}

} // namespace

// Starts in a row of the real program after its reader crashed on a design
// (VLM_TEST_RENDER_SIMCRASH ends it with 201 where a reader's crash would):
// no design crashes more than one start in a row when verification finds
// it, and crashes that nothing explains lead to the pause, which holds.
class TestRenderCrashStarts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void crashOnADesignWithItsDigestEndsOneStartOnly();
    void crashThatNoDesignExplainsEndsInThePause();

private:
    // Writes the designs and the library file of a restored library: every
    // record with its digest, size, time and details.
    void writeLibrary();
    QString previewOf(const QByteArray &digest) const;
    int storedPreviewCount() const;
    // One start with the crash simulated on the first design, ended by
    // SIGTERM once it shows how it runs: once `ran` holds for its standard
    // error so far, once it pauses previews, or once a verification's
    // dialog, which waits for the user, has its verdict.
    Start startProgram(const std::function<bool(const QByteArray &error)> &ran);
    QVariant stored(const QString &key) const;

    std::unique_ptr<TemporaryTree> m_tree;
    QProcessEnvironment m_environment;
    QString m_dataFolder;
    QStringList m_designs;
    QList<QByteArray> m_digests;
    QString m_failure;
};

void TestRenderCrashStarts::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_environment = privateProgramEnvironment(*m_tree);
    m_dataFolder = m_tree->path("appdata");
    QSettings store(m_tree->path("config/Hemloom/hemloomZidididaz.conf"), QSettings::IniFormat);
    store.setValue(QStringLiteral("applicationDataPath"), m_dataFolder);
    // Not the first start: no consent is asked.
    store.setValue(QStringLiteral("firstStart"), false);
    store.sync();
    writeLibrary();
    m_environment.insert(QStringLiteral("VLM_TEST_RENDER_SIMCRASH"), m_designs.first());
}

void TestRenderCrashStarts::cleanup()
{
    m_designs.clear();
    m_digests.clear();
    m_tree.reset();
}

void TestRenderCrashStarts::writeLibrary()
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({m_tree->path("designs")}, QString());
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < DesignCount; ++i) {
        const QByteArray bytes = DesignSamples::sampleOf(QStringLiteral("dst"), 60 + 30 * i);
        const QString name = QStringLiteral("designs/design %1.dst").arg(i);
        m_tree->file(name, bytes);
        const QFileInfo info(m_tree->path(name));
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(info.filePath());
        file->setContentHash(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
        file->setFileSize(quint64(info.size()));
        file->setModificationDate(quint64(info.lastModified().toSecsSinceEpoch()));
        file->setDesignSize(QSizeF(20, 20));
        file->setStitchCount(60 + 30 * i);
        files.append(file);
        m_designs.append(file->path());
        m_digests.append(file->contentHash());
    }
    project->setFiles(files);
    project->undoStack()->clear();
    const QString libraryPath = libraryFilePaths(m_dataFolder).libraryPath;
    QDir().mkpath(QFileInfo(libraryPath).path());
    project->save(libraryPath);
}

QString TestRenderCrashStarts::previewOf(const QByteArray &digest) const
{
    return m_dataFolder + QStringLiteral("/previews/") + QString::fromLatin1(digest.toHex()) + QStringLiteral(".png");
}

int TestRenderCrashStarts::storedPreviewCount() const
{
    int count = 0;
    for (const QByteArray &digest : m_digests)
        count += QFileInfo::exists(previewOf(digest)) ? 1 : 0;
    return count;
}

QVariant TestRenderCrashStarts::stored(const QString &key) const
{
    return QSettings(m_tree->path("config/Hemloom/hemloomZidididaz.conf"), QSettings::IniFormat).value(key);
}

Start TestRenderCrashStarts::startProgram(const std::function<bool(const QByteArray &error)> &ran)
{
    m_failure.clear();
    const QString scanLog = m_dataFolder + QStringLiteral("/render-diagnostic.log");
    QFile::remove(scanLog);
    QProcess program;
    program.setProcessEnvironment(m_environment);
    program.start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--disable-tracking")});
    if (!program.waitForStarted(ProgramWaitMs))
        qFatal("cannot start the program");
    QByteArray error;
    const QString waited = waitWhileRunning(program, ProgramWaitMs, [&] {
        error += readStandardError(program);
        return scanEnded(scanLog) || error.contains(PausedText) || ran(error);
    });
    // Previews paused: nothing may read the design, which a tile painted
    // meanwhile would.
    if (error.contains(PausedText))
        QTest::qWait(PausedRunMs);
    if (program.state() != QProcess::Running) {
        hasFinished(program, ProgramWaitMs);
        if (endedNormallyWith(program, SimulatedCrashExitCode))
            return Start::Crashed;
        m_failure = waited + QLatin1Char('\n') + stateAndStandardError(program);
        return Start::Other;
    }
    // A verification that found the design waits for the user before the
    // window shows: its log tells the verdict.
    Start start = Start::Other;
    if (!waited.isEmpty())
        m_failure = waited + QLatin1Char('\n') + stateAndStandardError(program);
    else if (error.contains(PausedText))
        start = Start::Paused;
    else if (scanEnded(scanLog))
        start = Start::Verified;
    else if (error.contains(WindowShownText))
        start = Start::Previewed;
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!hasFinished(program, ProgramWaitMs) || !endedNormallyWith(program, 0)) {
        m_failure += QStringLiteral("\nnot ended in order: ") + stateAndStandardError(program);
        return Start::Other;
    }
    return start;
}

// The previews folder of a restored library is gone, so the design is read
// by the fill although its record has a digest: the first start crashes on
// it, the second verifies it and quarantines it, and the others run with
// every other design's preview.
void TestRenderCrashStarts::crashOnADesignWithItsDigestEndsOneStartOnly()
{
    // Ran whole: every design but the crashing one has its PNG.
    const auto previewed = [this](const QByteArray &error) {
        return error.contains(WindowShownText) && storedPreviewCount() >= DesignCount - 1;
    };
    QStringList starts;
    QByteArray scan;
    for (int i = 0; i < StartCount; ++i) {
        const Start start = startProgram(previewed);
        QVERIFY2(start != Start::Other, qPrintable(m_failure));
        starts.append(QString::fromLatin1(nameOf(start)));
        QFile log(m_dataFolder + QStringLiteral("/render-diagnostic.log"));
        if (start == Start::Verified && log.open(QIODevice::ReadOnly))
            scan = log.readAll();
    }
    QCOMPARE(starts.join(u' '), QStringLiteral("crashed verified previewed previewed previewed previewed"));
    QVERIFY2(scan.contains("culprit crash " + m_digests.first().toHex() + ' ' + m_designs.first().toUtf8()),
             scan.constData());
    QVERIFY2(scan.contains("summary completed culprits=1"), scan.constData());
    QVERIFY(!QFileInfo::exists(previewOf(m_digests.first())));
    QCOMPARE(storedPreviewCount(), DesignCount - 1);
    QCOMPARE(stored(QStringLiteral("diagnostics/renderInProgress")).toBool(), false);
    QCOMPARE(stored(QStringLiteral("diagnostics/unexplainedCrashCount")).toInt(), 0);
}

// Every design has its stored preview, but the crashing one's does not
// decode (as a power cut can leave it), so a tile reads its design: no
// design is a suspect, and each crash is counted until previews stay paused,
// start after start, whatever the reader would do.
void TestRenderCrashStarts::crashThatNoDesignExplainsEndsInThePause()
{
    QDir().mkpath(m_dataFolder + QStringLiteral("/previews"));
    for (int i = 0; i < DesignCount; ++i) {
        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(previewOf(m_digests.at(i)), "PNG"));
    }
    QFile broken(previewOf(m_digests.first()));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("\x89PNG\r\n\x1a\n cut short");
    broken.close();

    // A start with previews either crashes or runs until the test gives up.
    const auto previewed = [](const QByteArray &) { return false; };
    QStringList starts;
    for (int i = 0; i < StartCount; ++i) {
        const Start start = startProgram(previewed);
        QVERIFY2(start != Start::Other, qPrintable(m_failure));
        starts.append(QString::fromLatin1(nameOf(start)));
    }
    // Two crashes that nothing explained are borne with previews on; the
    // third start after them pauses them, and so does every start after it.
    QCOMPARE(starts.join(u' '), QStringLiteral("crashed crashed crashed paused paused paused"));
    QCOMPARE(stored(QStringLiteral("diagnostics/renderInProgress")).toBool(), true);
    QCOMPARE(stored(QStringLiteral("diagnostics/unexplainedCrashCount")).toInt(), 2);
}

QTEST_GUILESS_MAIN(TestRenderCrashStarts)
#include "tst_rendercrashstarts.moc"
