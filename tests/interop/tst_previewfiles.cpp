/*
 * Checks that a preview path is the data folder, previews/ and the digest plus .png, with a single
 * separator after the folder whether or not it came with one. Digests in upper case, of the wrong
 * length or holding a path give an empty string instead of a path.
 */
#include "interop/previewfiles.h"

#include <QtTest>

class TestPreviewFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewFilePath_data();
    void previewFilePath();
};

void TestPreviewFiles::previewFilePath_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("path");
    const QString digest = "0123456789abcdef0123456789abcdef";
    QTest::newRow("folder without separator") << "/home/u/data" << digest << "/home/u/data/previews/" + digest + ".png";
    QTest::newRow("folder with separator") << "/home/u/data/" << digest << "/home/u/data/previews/" + digest + ".png";
    QTest::newRow("upper-case digest is refused") << "/d" << digest.toUpper() << "";
    // One digit short of the 32 that an MD5 digest has in hex.
    QTest::newRow("short digest is refused") << "/d" << digest.left(31) << "";
    QTest::newRow("path in the digest is refused") << "/d" << "../../../../../../../../etc/x" << "";
    QTest::newRow("empty digest is refused") << "/d" << "" << "";
}

void TestPreviewFiles::previewFilePath()
{
    QFETCH(QString, dataFolder);
    QFETCH(QString, digest);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(Interop::previewFilePath(dataFolder.toStdString(), digest.toStdString())), path);
}

QTEST_APPLESS_MAIN(TestPreviewFiles)
#include "tst_previewfiles.moc"
