/*
 * Formats a 4 MiB image file as FAT, attaches it to a loop device, mounts it and runs the volume
 * lookup, the export dialog and the single-file copy against the mounted volume. The tests share
 * that one volume, so a test that writes to it removes its files again before a later one compares
 * the whole listing. Free space and the read-only state are real properties of the mount, not
 * simulated ones.
 */
#include "export/exportdialog.h"
#include "export/safecopy.h"
#include "library/ifile.h"
#include "platform/storageinfovolumes.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/programwait.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Runs a system tool; the empty text on success, else what went wrong.
QString runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    // The search covers these four folders instead of PATH, which often leaves out the sbin
    // folders for ordinary shells.
    const QString path = QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    if (path.isEmpty())
        return program + " is not installed";
    QProcess process;
    process.start(path, arguments);
    // False here also covers a program that could not be started, as the start is not checked on
    // its own.
    if (!process.waitForFinished(ProgramWaitMs))
        return program + " did not finish";
    // Trimming drops the newline that losetup prints after the device name, which would otherwise
    // become part of the path given to mount.
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    // The exit code means something only after a normal exit, so a crash is tested first. The
    // returned text is never empty here, even when the tool wrote nothing to stderr.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAllStandardError().trimmed());
    return QString();
}

// An unreadable file and an empty one both give empty bytes, so a comparison proves something only
// when the expected content is not empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are included so that a leftover temporary file shows up whatever its
// name or attributes. Sorting gives a fixed order for comparing whole lists.
QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// Copies onto a real FAT file system: a small image on a loop device. Needs
// root, dosfstools and a kernel that mounts vfat; skipped otherwise.
class VfatVolumeTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, with initTestCase first and
    // cleanupTestCase last wherever they stand.
    void initTestCase();
    void cleanupTestCase();
    void volumeLayerDescribesIt();
    void copiesDesignsOntoIt();
    void fullVolumeIsRefusedBeforeCopying();
    void copyThatOverflowsLeavesNoPartialFile();
    void readOnlyVolumeIsRefused();

private:
    QTemporaryDir m_folder;
    QString m_mountPoint;
    // Set as soon as the loop device exists, while m_mounted waits for the mount. Together they
    // tell the cleanup how far the setup got.
    QString m_device;
    bool m_mounted = false;
};

void VfatVolumeTest::initTestCase()
{
    // A skip in initTestCase skips all the tests of the class, but cleanupTestCase still runs.
    if (::geteuid() != 0)
        QSKIP("mounting a FAT image needs root");
    QVERIFY(m_folder.isValid());
    const QString image = m_folder.filePath("stick.img");
    m_mountPoint = m_folder.filePath("mnt");
    QVERIFY(QDir().mkpath(m_mountPoint));
    {
        // The inner block closes the file before mkfs.vfat opens it. Resizing gives it its full
        // 4194304 bytes without writing any data.
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(4 * 1024 * 1024));
    }
    if (const QString failure = runTool("mkfs.vfat", {"-n", "HLMTEST", image}); !failure.isEmpty())
        QSKIP(qPrintable("cannot make a FAT image: " + failure));
    QByteArray device;
    if (const QString failure = runTool("losetup", {"--find", "--show", image}, &device); !failure.isEmpty())
        QSKIP(qPrintable("no loop device: " + failure));
    // Stored before the mount is tried, so a failed mount still gets its loop device detached.
    m_device = QString::fromLocal8Bit(device);
    if (const QString failure = runTool("mount", {"-t", "vfat", m_device, m_mountPoint}); !failure.isEmpty())
        QSKIP(qPrintable("this kernel does not mount the FAT image: " + failure));
    m_mounted = true;
}

// Undoes the setup in reverse: the file system is unmounted before its device is detached, and
// both happen before m_folder deletes the image and the mount point.
void VfatVolumeTest::cleanupTestCase()
{
    if (m_mounted)
        runTool("umount", {m_mountPoint});
    if (!m_device.isEmpty())
        runTool("losetup", {"--detach", m_device});
}

void VfatVolumeTest::volumeLayerDescribesIt()
{
    Platform::StorageInfoVolumes volumes;
    const Platform::VolumeInfo volume = volumes.volumeOf(m_mountPoint);
    QVERIFY(volume.valid);
    QVERIFY(volume.ready);
    QVERIFY(!volume.readOnly);
    QVERIFY(!volume.systemVolume);
    QCOMPARE(volume.fileSystemType, QByteArray("vfat"));
    // The volume is still empty at this point; the 4 MiB image loses a little space to the FAT's
    // own tables, so the bound is 3 MiB.
    QVERIFY(volume.bytesAvailable > 3 * 1024 * 1024);
    bool listed = false;
    for (const Platform::VolumeInfo &mounted : volumes.mountedVolumes())
        listed = listed || mounted == volume;
    QVERIFY(listed);
}

void VfatVolumeTest::copiesDesignsOntoIt()
{
    LibraryFixture library;
    TemporaryTree tree;
    // The sizes cover a file of many clusters, a small one and an empty one. The empty one is
    // checked through the count and the listing, as contentOf could not tell it from a missing
    // file.
    tree.file("designs/rose.pes", 200000).file("designs/tulip.dst", 1000).file("designs/empty.jef", 0);
    const QList<QSharedPointer<IFile>> files = {library.addRecord(tree.path("designs/rose.pes")),
                                                library.addRecord(tree.path("designs/tulip.dst")),
                                                library.addRecord(tree.path("designs/empty.jef"))};
    RecordingMetricsSink metrics;
    RecordingMessageBoxes boxes;
    ExportDialog dialog(nullptr, files);
    QVERIFY(dialog.checkTargetVolume(m_mountPoint, files));
    const CopyRunResult result = dialog.copyFiles(m_mountPoint, files);
    QCOMPARE(result.copiedCount, 3);
    QVERIFY(result.failures.isEmpty());
    QCOMPARE(contentOf(m_mountPoint + "/rose.pes"), TemporaryTree::patternBytes(200000));
    QCOMPARE(contentOf(m_mountPoint + "/tulip.dst"), TemporaryTree::patternBytes(1000));
    // Replaced in place on the second run, with nothing left beside.
    QCOMPARE(dialog.copyFiles(m_mountPoint, files).copiedCount, 3);
    QCOMPARE(entriesOf(m_mountPoint), (QStringList{"empty.jef", "rose.pes", "tulip.dst"}));
    QVERIFY(boxes.shown().isEmpty());
    // Empties the volume again, as the next test expects no entries at all.
    for (const QString &name : entriesOf(m_mountPoint))
        QVERIFY(QFile::remove(m_mountPoint + "/" + name));
}

void VfatVolumeTest::fullVolumeIsRefusedBeforeCopying()
{
    LibraryFixture library;
    TemporaryTree tree;
    // 6291456 bytes cannot fit on a volume of at most 4194304, however little else is stored
    // there.
    tree.file("designs/huge.pes", 6 * 1024 * 1024);
    const QList<QSharedPointer<IFile>> files = {library.addRecord(tree.path("designs/huge.pes"))};
    RecordingMetricsSink metrics;
    RecordingMessageBoxes boxes;
    ExportDialog dialog(nullptr, files);
    QVERIFY(!dialog.checkTargetVolume(m_mountPoint, files));
    QCOMPARE(boxes.shown().first().text, "Not enough free space on the USB drive.");
    QCOMPARE(metrics.propertiesOf("copy to usb failed").first()["reason"].toString(), "insufficient space");
    QCOMPARE(entriesOf(m_mountPoint), QStringList());
}

void VfatVolumeTest::copyThatOverflowsLeavesNoPartialFile()
{
    TemporaryTree tree;
    tree.file("designs/huge.pes", 6 * 1024 * 1024);
    // An older file under the target name shows that a failed copy leaves the existing design
    // untouched.
    QFile old(m_mountPoint + "/huge.pes");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old design");
    old.close();
    QString errorText;
    QString leftover;
    // Called directly, without the dialog's space check, so that the copy itself runs out of room.
    QVERIFY(!copyFileViaTemporary(tree.path("designs/huge.pes"), m_mountPoint + "/huge.pes", &errorText, &leftover));
    QVERIFY(!errorText.isEmpty());
    QVERIFY(leftover.isEmpty());
    QCOMPARE(contentOf(m_mountPoint + "/huge.pes"), QByteArray("old design"));
    QCOMPARE(entriesOf(m_mountPoint), QStringList{"huge.pes"});
    QVERIFY(QFile::remove(m_mountPoint + "/huge.pes"));
}

void VfatVolumeTest::readOnlyVolumeIsRefused()
{
    if (const QString failure = runTool("mount", {"-o", "remount,ro", m_mountPoint}); !failure.isEmpty())
        QSKIP(qPrintable("cannot remount read-only: " + failure));
    const CopyFailureReason reason = classifyCopyFailure(takeStorageSnapshot(m_mountPoint), 10, true);
    // Made writable again before the comparison, because a failing QCOMPARE returns at once and
    // would leave the shared volume read-only.
    runTool("mount", {"-o", "remount,rw", m_mountPoint});
    QCOMPARE(reason, CopyFailureReason::VolumeReadOnly);
}

QTEST_MAIN(VfatVolumeTest)
#include "tst_vfatvolume.moc"
