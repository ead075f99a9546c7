/*
 * Calls PreviewRender::render with a file name and in-memory bytes, then checks the status, the
 * MD5 content hash, the image and the failure kind it returns. Sample designs come from
 * DesignSamples, mostly as data rows, so the design itself is never read from disk. The settings
 * sandbox stands from before the first test until after the last. Qt Test runs the slots in
 * declared order, and this matters: the quarantine test leaves a DST sample in the shared
 * QuarantineList, so everyFormatRenders has to come before it.
 */
#include "interop/organization.h"
#include "previews/previewrender.h"
#include "previews/quarantinelist.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

namespace {

// Takes the first sample with this suffix, should a format have several. An unknown suffix ends
// the program through qFatal, so a mistyped one can't pass as an empty design.
QByteArray sample(const QString &suffix)
{
    for (const DesignSamples::Sample &s : DesignSamples::allFormats())
        if (s.suffix == suffix)
            return s.bytes;
    qFatal("no sample design for %s", qPrintable(suffix));
}

// Gives the 16 raw digest bytes, the form that contentHash is compared in, not hex digits.
QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace

class TestPreviewRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFormatRenders_data();
    void everyFormatRenders();
    void refusedInputs_data();
    void refusedInputs();
    void jumpsOnlyFailInEveryFormat_data();
    void jumpsOnlyFailInEveryFormat();
    void quarantinedDesignIsNotRead();
    void colourSideFilesAreNeverLookedUp_data();
    void colourSideFilesAreNeverLookedUp();

private:
    // A pointer, so that the sandbox is made in initTestCase, after the application names are set,
    // and not together with the test object.
    std::unique_ptr<SettingsSandbox> m_sandbox;
};

void TestPreviewRender::initTestCase()
{
    // QSettings built without arguments derives its location from these two names, so both are set
    // before the sandbox exists.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_sandbox = std::make_unique<SettingsSandbox>();
}

void TestPreviewRender::cleanupTestCase()
{
    m_sandbox.reset();
}

void TestPreviewRender::everyFormatRenders_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    const QList<DesignSamples::Sample> samples = DesignSamples::allFormats();
    // The index keeps row names apart when two samples share a suffix.
    for (qsizetype i = 0; i < samples.size(); ++i)
        QTest::addRow("%s #%d", qPrintable(samples[i].suffix), int(i)) << samples[i].suffix << samples[i].bytes;
}

void TestPreviewRender::everyFormatRenders()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    // The upper-case suffix, as in design.PES, checks that the format is found regardless of case.
    const PreviewRender::Result result = PreviewRender::render(QStringLiteral("design.") + suffix.toUpper(), bytes);
    QCOMPARE(result.status, int(PreviewRender::Ok));
    QCOMPARE(result.contentHash, md5(bytes));
    QVERIFY(!result.image.isNull());
    QCOMPARE(std::max(result.image.width(), result.image.height()), 400);
}

void TestPreviewRender::refusedInputs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    // Why a failed design has no image, which the helper passes on.
    QTest::addColumn<int>("failure");
    const int unsupported = PreviewRender::Unsupported;
    const int failed = PreviewRender::Failed;
    // Valid PES bytes under a foreign name: the name alone rules the design out, and no failure
    // kind is set.
    QTest::newRow("not a design suffix") << "notes.txt" << sample("pes") << unsupported << int(DesignFailure::None);
    QTest::newRow("no suffix") << "rose" << sample("pes") << unsupported << int(DesignFailure::None);
    QTest::newRow("bytes the reader rejects") << "rose.pes" << QByteArray("#PES0001 broken") << failed
                                              << int(DesignFailure::Unreadable);
    QTest::newRow("empty file") << "rose.jef" << QByteArray() << failed << int(DesignFailure::Unreadable);
    QTest::newRow("empty pes") << "rose.pes" << QByteArray() << failed << int(DesignFailure::Unreadable);
    // Too short for a header, let alone a stitch: nothing to draw.
    QTest::newRow("1-byte dst") << "rose.dst" << QByteArray(1, ' ') << failed << int(DesignFailure::NothingToDraw);
    QTest::newRow("16-byte dst") << "rose.dst" << QByteArray("LA:rose        \r") << failed
                                 << int(DesignFailure::NothingToDraw);
}

void TestPreviewRender::refusedInputs()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, failure);
    const PreviewRender::Result result = PreviewRender::render(name, bytes);
    QCOMPARE(result.status, status);
    // The hash is due for refused input too, even for zero bytes, which have an MD5 like any other
    // input.
    QCOMPARE(result.contentHash, md5(bytes));
    QVERIFY(result.image.isNull());
    QVERIFY(!result.hasOwnColors);
    QCOMPARE(int(result.failure.kind), failure);
    // The reader's own message, as the program's tiles give it.
    if (failure == DesignFailure::Unreadable)
        QVERIFY(!result.failure.detail.isEmpty());
}

void TestPreviewRender::jumpsOnlyFailInEveryFormat_data()
{
    using DesignSamples::Move;
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    const QList<Move> jumps = {{Move::Jump, 40, 30}, {Move::Jump, -60, 20}, {Move::Trim}, {Move::Jump, 25, -45}};
    const QList<DesignSamples::Sample> samples = DesignSamples::formatsOf(jumps);
    for (qsizetype i = 0; i < samples.size(); ++i)
        QTest::addRow("%s #%d", qPrintable(samples[i].suffix), int(i)) << samples[i].suffix << samples[i].bytes;
}

void TestPreviewRender::jumpsOnlyFailInEveryFormat()
{
    // Moves without a stitch fail as an unreadable file does, not as a
    // transparent picture.
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    const PreviewRender::Result result = PreviewRender::render(QStringLiteral("jumps.") + suffix, bytes);
    QCOMPARE(result.status, int(PreviewRender::Failed));
    QVERIFY(result.image.isNull());
    QCOMPARE(result.failure.kind, DesignFailure::NothingToDraw);
}

void TestPreviewRender::quarantinedDesignIsNotRead()
{
    const QByteArray bytes = sample("dst");
    QuarantineList::Entry entry;
    // The entry gets the hash as upper-case hex, while toHex gives lower-case digits.
    entry.hash = QString::fromLatin1(md5(bytes).toHex()).toUpper();
    // Neither name rendered below matches this path, so the entry has to be found by the content.
    entry.path = QStringLiteral("hang.dst");
    entry.size = bytes.size();
    QVERIFY(QuarantineList::instance().add(entry));

    // Quarantine wins over every other outcome, also over an unknown suffix.
    for (const QString &name : {QStringLiteral("rose.dst"), QStringLiteral("rose.txt")}) {
        const PreviewRender::Result result = PreviewRender::render(name, bytes);
        QCOMPARE(result.status, int(PreviewRender::Quarantined));
        QCOMPARE(result.contentHash, md5(bytes));
        QVERIFY(result.image.isNull());
    }
}

void TestPreviewRender::colourSideFilesAreNeverLookedUp_data()
{
    QTest::addColumn<bool>("fullPath");
    QTest::newRow("bare name, side file in the working folder") << false;
    QTest::newRow("path, side file beside it") << true;
}

void TestPreviewRender::colourSideFilesAreNeverLookedUp()
{
    QFETCH(bool, fullPath);
    // An EXP design names no colours; a side file would give it some.
    TemporaryTree tree;
    // The side file shares the base name "rose" with the design. No rose.exp is written, as its
    // bytes go straight to render.
    tree.file("rose.edr", QByteArray::fromHex("ff800000"));
    // The working folder belongs to the whole process, so it is put back before the checks: a
    // failing QCOMPARE returns at once and would leave later tests running in the temporary tree.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(tree.root());
    const PreviewRender::Result result =
        PreviewRender::render(fullPath ? tree.path("rose.exp") : QStringLiteral("rose.exp"), sample("exp"));
    QDir::setCurrent(previous);
    QCOMPARE(result.status, int(PreviewRender::Ok));
    QVERIFY(!result.hasOwnColors);
}

// Runs with a QCoreApplication only, so rendering has to work without a GUI application.
QTEST_GUILESS_MAIN(TestPreviewRender)
#include "tst_previewrender.moc"
