#include "app/orderlyquit.h"

#include "framework/core/gsettings.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "previews/rendercrashguard.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

const QString MarkerKey = QStringLiteral("diagnostics/renderInProgress");

bool markerInStore()
{
    return GSettings().value(MarkerKey, false).toBool();
}

class IgnoringListener : public PreviewCacheListener
{
public:
    void previewAvailable(const QSharedPointer<IFile> &) override {}
};

QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Opens the pipe for writing once a reader holds it (for at most ten
// seconds) and writes the bytes.
bool feedPipe(const QByteArray &path, const QByteArray &bytes)
{
    QDeadlineTimer deadline(10000);
    int fd = -1;
    while (fd < 0 && !deadline.hasExpired()) {
        fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            QThread::msleep(10);
    }
    if (fd < 0)
        return false;
    ::fcntl(fd, F_SETFL, 0);
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return written;
}

} // namespace

// The end of an orderly run: the preview threads end before the render
// marker is cleared.
class TestOrderlyQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renderRunningAtQuitKeepsTheMarkerUntilItEnds();
    // Pins the marker for the rest of the process: last.
    void pausedRunKeepsTheCrashesThatPausedIt();

private:
    std::unique_ptr<SettingsSandbox> m_sandbox;
};

void TestOrderlyQuit::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_sandbox = std::make_unique<SettingsSandbox>();
}

// A worker is held inside a render: its design's preview file is a pipe
// that nobody writes yet. While the quit waits for that worker, the marker
// must still say a render is under way, so that a crash then is seen at the
// next start; once the worker has ended, the marker and the count are clear.
void TestOrderlyQuit::renderRunningAtQuitKeepsTheMarkerUntilItEnds()
{
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    RenderCrashGuard::incrementUnexplainedCrashCount();

    QByteArray design;
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(40))
        if (sample.suffix == QLatin1String("dst"))
            design = sample.bytes;
    QVERIFY(!design.isEmpty());
    tree.file(QStringLiteral("designs/rose.dst"), design);
    const QByteArray digest = QCryptographicHash::hash(design, QCryptographicHash::Md5);
    const QString previews = GlobalSettings().previewFilePath(QByteArray());
    QVERIFY(QDir().mkpath(previews));
    const QByteArray pipePath = QFile::encodeName(previewFilePathForFolder(previews, digest));
    QCOMPARE(::mkfifo(pipePath.constData(), 0600), 0);

    Project project;
    const QSharedPointer<File> file(new File(&project));
    file->setPath(tree.path(QStringLiteral("designs/rose.dst")));
    file->setContentHash(digest);
    IgnoringListener listener;
    PreviewCache::instance().preview(file, 400, &listener);
    QTRY_VERIFY(markerInStore());

    std::atomic<int> markerDuringQuit{-1};
    std::atomic<bool> fed{false};
    std::thread releaser([&] {
        QThread::msleep(300);
        markerDuringQuit = markerInStore() ? 1 : 0;
        fed = feedPipe(pipePath, pngBytes());
    });
    finishPreviewWorkAtQuit();
    releaser.join();

    QVERIFY(fed);
    QCOMPARE(markerDuringQuit.load(), 1);
    QVERIFY(!markerInStore());
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 0);
}

// A run whose previews stayed paused after crashes that nothing explained
// read no design, so it says nothing of them: forgotten at its quit, they
// were met again at the next starts, a crash each, until the pause came back.
void TestOrderlyQuit::pausedRunKeepsTheCrashesThatPausedIt()
{
    RenderCrashGuard::incrementUnexplainedCrashCount();
    RenderCrashGuard::incrementUnexplainedCrashCount();
    RenderCrashGuard::pinMarker();
    finishPreviewWorkAtQuit();
    QVERIFY(markerInStore());
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 2);
}

QTEST_GUILESS_MAIN(TestOrderlyQuit)
#include "tst_orderlyquit.moc"
