/*
 * Checks how a running render is recorded in the settings file and how a later process learns that
 * one never finished. The in-process cases seed a temporary ini file, call the guard's static
 * functions and compare what the file then holds. The crash cases start child processes on the
 * same ini file, because the guard's answer about the previous session is fixed once per process.
 * The case that pins the marker comes after those that need it cleared, since nothing here undoes
 * the pin.
 */
#include "previews/rendercrashguard.h"

#include "framework/core/gsettingsbase.h"
#include "tests/previews/renderchildprocess.h"
#include "tests/support/designsamples.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

const QString MarkerKey = QStringLiteral("diagnostics/renderInProgress");
const QString CountKey = QStringLiteral("diagnostics/unexplainedCrashCount");

// The stored value as another process would read it, straight from the file.
QVariant storedValue(const QString &iniPath, const QString &key)
{
    // A missing key gives an invalid QVariant, which reads as false or 0, so a check for either
    // also holds when the key is not there.
    return QSettings(iniPath, QSettings::IniFormat).value(key);
}

// Writes past the guard: the file changes, but what the guard keeps in memory, such as its render
// count, does not.
void store(const QString &iniPath, const QString &key, const QVariant &value)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

} // namespace

// The guard's state lives once per process and is read from the store once:
// the in-process cases run in the order declared, each on what the previous
// left; sessions are separate child processes.
class TestRenderCrashGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void previousSessionValueOutlivesTheFirstRender();
    void onlyTheFirstAndLastOfOverlappingRendersWrite();
    void endWithoutRenderWritesNothing();
    void holdKeepsTheMarkerOfItsRenders();
    void countOperations();
    void pinnedMarkerStaysSet();
    void recoveryMode_data();
    void recoveryMode();
    void crashInsideRenderIsSeenByTheNextSession();
    void simulatedCrashList_data();
    void simulatedCrashList();
    void simulatedCrashListIsReadOnce();

private:
    QString designPath(const QString &name);

    // Holds the ini file and the design files; QTemporaryDir deletes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_ini;
};

void TestRenderCrashGuard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ini = m_dir.filePath(QStringLiteral("settings.ini"));
    // Must come before the first guard call, because the guard reads the previous session's value
    // once and keeps it.
    GSettingsBase::setIniFile(m_ini);
}

void TestRenderCrashGuard::cleanupTestCase()
{
    GSettingsBase::setIniFile(QString());
}

// Writes the "dst" sample under the given name and returns its path. A failed write ends in
// qFatal() because QVERIFY returns without a value and so cannot be used in a function that
// returns a QString.
QString TestRenderCrashGuard::designPath(const QString &name)
{
    const QString path = m_dir.filePath(name);
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats()) {
        if (sample.suffix == QLatin1String("dst")) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(sample.bytes) != sample.bytes.size())
                qFatal("cannot write the design fixture");
        }
    }
    return path;
}

void TestRenderCrashGuard::previousSessionValueOutlivesTheFirstRender()
{
    store(m_ini, MarkerKey, false);
    RenderCrashGuard::beginRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
    // Asked only after beginRender() has put true in the file. The answer is still the seeded
    // false, so the guard has to take the old value before it overwrites the marker.
    QCOMPARE(RenderCrashGuard::previousSessionCrashed(), false);
    RenderCrashGuard::endRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), false);

    // Read once: a value stored later does not change the answer.
    store(m_ini, MarkerKey, true);
    QCOMPARE(RenderCrashGuard::previousSessionCrashed(), false);
}

void TestRenderCrashGuard::onlyTheFirstAndLastOfOverlappingRendersWrite()
{
    // The case before left true in the file; without this reset the next check would pass even if
    // beginRender() wrote nothing.
    store(m_ini, MarkerKey, false);
    RenderCrashGuard::beginRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);

    // A stand-in value shows whether the inner begin and end write.
    store(m_ini, MarkerKey, QStringLiteral("untouched"));
    RenderCrashGuard::beginRender();
    RenderCrashGuard::endRender();
    // Compared as text because QVariant turns a string such as "untouched" into true, which
    // toBool() could not tell from a freshly written marker.
    QCOMPARE(storedValue(m_ini, MarkerKey).toString(), QStringLiteral("untouched"));

    // The number of open renders went 1, 2, 1 and now reaches 0, and only this last step writes
    // false.
    RenderCrashGuard::endRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), false);
}

void TestRenderCrashGuard::endWithoutRenderWritesNothing()
{
    store(m_ini, MarkerKey, QStringLiteral("untouched"));
    RenderCrashGuard::endRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toString(), QStringLiteral("untouched"));

    // The render count stayed at 0: the next begin is again the first.
    store(m_ini, MarkerKey, false);
    // Had the stray end taken the count to -1, this begin would only bring it back to 0 and the
    // marker would stay false.
    RenderCrashGuard::beginRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
    RenderCrashGuard::endRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), false);
}

// Work over many designs holds the guard: the marker is written when the
// first render in the hold starts and when the hold ends, and not at all
// when no render runs in it.
void TestRenderCrashGuard::holdKeepsTheMarkerOfItsRenders()
{
    store(m_ini, MarkerKey, QStringLiteral("untouched"));
    {
        // The block sets the life of the hold, so its destructor has run before the check that
        // follows.
        const RenderCrashGuard::Hold hold;
    }
    QCOMPARE(storedValue(m_ini, MarkerKey).toString(), QStringLiteral("untouched"));

    store(m_ini, MarkerKey, false);
    {
        const RenderCrashGuard::Hold hold;
        RenderCrashGuard::beginRender();
        QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
        RenderCrashGuard::endRender();
        // No render is open here, yet the marker stays true because the hold is still alive.
        QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
        // Later renders find the marker set and write nothing.
        store(m_ini, MarkerKey, QStringLiteral("untouched"));
        RenderCrashGuard::beginRender();
        RenderCrashGuard::endRender();
        QCOMPARE(storedValue(m_ini, MarkerKey).toString(), QStringLiteral("untouched"));
    }
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), false);

    // A render still running when the hold ends keeps the marker until it ends.
    store(m_ini, MarkerKey, false);
    {
        const RenderCrashGuard::Hold hold;
        // Left open on purpose: the hold ends first, so the marker must pass to the render count
        // and be cleared by the endRender() below.
        RenderCrashGuard::beginRender();
    }
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
    RenderCrashGuard::endRender();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), false);
}

void TestRenderCrashGuard::countOperations()
{
    // Relies on a file without a count; no earlier case stores one.
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 0);
    RenderCrashGuard::incrementUnexplainedCrashCount();
    RenderCrashGuard::incrementUnexplainedCrashCount();
    QCOMPARE(storedValue(m_ini, CountKey).toInt(), 2);
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 2);
    RenderCrashGuard::resetUnexplainedCrashCount();
    QCOMPARE(storedValue(m_ini, CountKey).toInt(), 0);

    // A value that cannot be read as a number has to count as no crashes.
    store(m_ini, CountKey, QStringLiteral("not a number"));
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 0);
}

// After pinMarker() neither the end of the last render nor clearMarker() may reset the marker. The
// pin lasts for the rest of this process, so in-process cases that expect false belong before this
// one.
void TestRenderCrashGuard::pinnedMarkerStaysSet()
{
    RenderCrashGuard::pinMarker();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
    RenderCrashGuard::beginRender();
    RenderCrashGuard::endRender();
    RenderCrashGuard::clearMarker();
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);
}

void TestRenderCrashGuard::recoveryMode_data()
{
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mode");
    // The count matters only after a crash: 5 without one is still Normal. With a crash, 0 and 1
    // give Verify, and the change to Paused lies between 1 and 2.
    QTest::newRow("no crash, any count: normal") << false << 5 << int(RenderCrashGuard::Normal);
    QTest::newRow("crash, no earlier: verify") << true << 0 << int(RenderCrashGuard::Verify);
    QTest::newRow("crash, one unexplained: verify") << true << 1 << int(RenderCrashGuard::Verify);
    QTest::newRow("crash, two unexplained: paused") << true << 2 << int(RenderCrashGuard::Paused);
    QTest::newRow("crash, seven unexplained: paused") << true << 7 << int(RenderCrashGuard::Paused);
}

void TestRenderCrashGuard::recoveryMode()
{
    QFETCH(bool, crashed);
    QFETCH(int, count);
    QFETCH(int, mode);
    QCOMPARE(int(RenderCrashGuard::recoveryMode(crashed, count)), mode);
}

void TestRenderCrashGuard::crashInsideRenderIsSeenByTheNextSession()
{
    const QString design = designPath(QStringLiteral("poison.dst"));
    // The pinned case left true behind; from false, the true found below can only come from the
    // child.
    store(m_ini, MarkerKey, false);

    const ChildResult crashed = runRenderChild(m_ini, {QStringLiteral("render"), design},
                                               {{"VLM_TEST_RENDER_SIMCRASH", QFile::encodeName(design)}});
    QVERIFY(crashed.exitedNormally);
    // The simulated crash ends the child with exit code 201 rather than a signal, in the middle of
    // the render, so endRender() is never reached and the marker stays.
    QCOMPARE(crashed.exitCode, 201);
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), true);

    const ChildResult next = runRenderChild(m_ini, {QStringLiteral("previous-session")});
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.standardError.trimmed(), QByteArray("crashed"));

    // A session that renders and ends normally leaves a clean marker.
    const ChildResult rendered = runRenderChild(m_ini, {QStringLiteral("render"), design});
    QCOMPARE(rendered.exitCode, 0);
    QVERIFY(rendered.standardError.startsWith("rendered "));
    QCOMPARE(storedValue(m_ini, MarkerKey).toBool(), false);
    const ChildResult after = runRenderChild(m_ini, {QStringLiteral("previous-session")});
    QCOMPARE(after.standardError.trimmed(), QByteArray("clean"));
}

void TestRenderCrashGuard::simulatedCrashList_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("rendered");
    QTest::addColumn<int>("exitCode");
    // Splits at the commas into " /d/a.dst ", " " and "{design} "; only the third, once trimmed,
    // equals the rendered path. The words in braces are replaced by real paths in
    // simulatedCrashList().
    QTest::newRow("second of three parts, blanks trimmed") << " /d/a.dst , ,{design} " << "{design}" << 201;
    QTest::newRow("comparison is case-sensitive") << "{design}" << "{other}" << 0;
    QTest::newRow("empty parts name nothing") << ",," << "{design}" << 0;
}

void TestRenderCrashGuard::simulatedCrashList()
{
    QFETCH(QString, listed);
    QFETCH(QString, rendered);
    QFETCH(int, exitCode);
    const QString design = designPath(QStringLiteral("design.dst"));
    // Holds the same bytes as design.dst, so the two differ in nothing but the case of the name.
    const QString otherCase = designPath(QStringLiteral("DESIGN.dst"));
    // Takes the text by value because QString::replace() changes the string it is called on.
    const auto filled = [&](QString text) {
        return text.replace(QLatin1String("{design}"), design).replace(QLatin1String("{other}"), otherCase);
    };
    const ChildResult child = runRenderChild(m_ini, {QStringLiteral("render"), filled(rendered)},
                                             {{"VLM_TEST_RENDER_SIMCRASH", QFile::encodeName(filled(listed))}});
    QVERIFY(child.exitedNormally);
    QCOMPARE(child.exitCode, exitCode);
}

void TestRenderCrashGuard::simulatedCrashListIsReadOnce()
{
    // In a child of its own: this process never built the list, so the
    // child builds it with the first value.
    const ChildResult child = runInChild([] {
        setenv("VLM_TEST_RENDER_SIMCRASH", "/d/first.pes", 1);
        // This path is not listed, so the call returns, but it makes the guard build its list from
        // the first value.
        RenderCrashGuard::simulateCrashIfListed(QStringLiteral("/d/other.pes"));
        setenv("VLM_TEST_RENDER_SIMCRASH", "/d/second.pes", 1);
        // If the variable were read again, this path would match and the child would end with 201,
        // not 7.
        RenderCrashGuard::simulateCrashIfListed(QStringLiteral("/d/second.pes"));
        // Leaves at once, without running exit handlers or static destructors in the child.
        std::_Exit(7);
    });
    QCOMPARE(child.exitCode, 7);
}

QTEST_GUILESS_MAIN(TestRenderCrashGuard)
#include "tst_rendercrashguard.moc"
