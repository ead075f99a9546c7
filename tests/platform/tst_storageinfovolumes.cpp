/*
 * Checks how Platform::StorageInfoVolumes classifies devices and mount points, and what it reports
 * about the machine the test runs on. Device names are looked up in a small tree built for each
 * row and passed to the constructor, so attached hardware has no influence. Mount points are
 * judged from the path alone, by a static function. The last test reads the real volumes and
 * therefore expects little: a root volume and a usable one below the temporary tree.
 */
#include "platform/storageinfovolumes.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

class StorageInfoVolumesTest : public QObject
{
    Q_OBJECT

private slots:
    void removableDevice_data();
    void removableDevice();
    void systemMountPoint_data();
    void systemMountPoint();
    void thisMachinesVolumes();
};

void StorageInfoVolumesTest::removableDevice_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("removable");
    QTest::newRow("partition of a stick") << QByteArray("/dev/sdb1") << true;
    QTest::newRow("whole stick") << QByteArray("/dev/sdb") << true;
    QTest::newRow("partition of a fixed disk") << QByteArray("/dev/sda2") << false;
    QTest::newRow("loop device") << QByteArray("/dev/loop0") << false;
    // The tree built for the test has no entry of this name, so a lookup that finds nothing must
    // answer false.
    QTest::newRow("unknown device") << QByteArray("/dev/sdz1") << false;
    QTest::newRow("no device node") << QByteArray("tmpfs") << false;
}

// The kernel's layout: class/block/<name> links into devices/, where a
// partition's folder sits inside its disk's, and only disks say removable.
void StorageInfoVolumesTest::removableDevice()
{
    QFETCH(QByteArray, device);
    QFETCH(bool, removable);
    TemporaryTree sys;
    // For /dev/sdb1 the link leads to .../sdb/sdb1, which has no removable file; the "1" in its
    // parent sdb makes the answer true. For /dev/sda2 the parent's "0" makes it false.
    sys.file("devices/usb1/block/sdb/removable", "1\n")
        .file("devices/usb1/block/sdb/sdb1/partition", "1\n")
        .file("devices/pci/block/sda/removable", "0\n")
        .file("devices/pci/block/sda/sda2/partition", "2\n")
        .file("devices/virtual/block/loop0/removable", "0\n")
        .link("class/block/sdb", "../../devices/usb1/block/sdb")
        .link("class/block/sdb1", "../../devices/usb1/block/sdb/sdb1")
        .link("class/block/sda", "../../devices/pci/block/sda")
        .link("class/block/sda2", "../../devices/pci/block/sda/sda2")
        .link("class/block/loop0", "../../devices/virtual/block/loop0");
    Platform::StorageInfoVolumes volumes(sys.root());
    QCOMPARE(volumes.isRemovableDevice(device), removable);
}

void StorageInfoVolumesTest::systemMountPoint_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("system");
    QTest::newRow("root") << "/" << true;
    QTest::newRow("boot") << "/boot" << true;
    QTest::newRow("firmware below boot") << "/boot/efi" << true;
    QTest::newRow("firmware at efi") << "/efi" << true;
    QTest::newRow("stick") << "/media/user/STICK" << false;
    // Guards against a plain prefix test: /boot/efi continues /boot with a slash, this name does
    // not.
    QTest::newRow("name only starting like boot") << "/bootstick" << false;
}

void StorageInfoVolumesTest::systemMountPoint()
{
    QFETCH(QString, root);
    QFETCH(bool, system);
    QCOMPARE(Platform::StorageInfoVolumes::isSystemMountPoint(root), system);
}

void StorageInfoVolumesTest::thisMachinesVolumes()
{
    Platform::StorageInfoVolumes volumes;
    bool rootSeen = false;
    for (const Platform::VolumeInfo &volume : volumes.mountedVolumes()) {
        if (volume.rootPath == "/") {
            rootSeen = true;
            QVERIFY(volume.systemVolume);
        }
    }
    // Without the flag, an empty list of volumes would skip the loop and pass.
    QVERIFY(rootSeen);
    TemporaryTree tree;
    const Platform::VolumeInfo volume = volumes.volumeOf(tree.root());
    QVERIFY(volume.valid);
    QVERIFY(volume.ready);
    QVERIFY(volume.bytesTotal > 0);
}

QTEST_GUILESS_MAIN(StorageInfoVolumesTest)
#include "tst_storageinfovolumes.moc"
