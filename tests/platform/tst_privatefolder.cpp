/*
 * Puts the path target into one of several states inside a fresh temporary tree, hands it to
 * Platform::ensurePrivateFolder, and compares both the answer and the permission bits left behind.
 * Each row's setUp word picks the state. A separate test points TMPDIR at a tree and checks the
 * folder Platform::userTempFolder returns.
 */
#include "platform/privatefolder.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t modeOf(const QString &path)
{
    struct stat status{};
    // lstat does not follow a link at the end of the path, so a link found where a folder belongs
    // shows its own mode. A failed call gives 0, which matches neither 0700 nor 0755 and so fails
    // the comparison.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}
} // namespace

class TestPrivateFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ensurePrivateFolder_data();
    void ensurePrivateFolder();
    void userTempFolderIsPrivateInTheTemporaryFolder();
};

void TestPrivateFolder::ensurePrivateFolder_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("missing folder is created") << "missing" << true;
    QTest::newRow("own private folder is kept") << "private" << true;
    QTest::newRow("own open folder is closed") << "open" << true;
    QTest::newRow("symbolic link to a folder is refused") << "link" << false;
    QTest::newRow("link named with a trailing slash is refused") << "link/" << false;
    QTest::newRow("link named with a trailing dot is refused") << "link/." << false;
    QTest::newRow("link named with two trailing slashes is refused") << "link//" << false;
    QTest::newRow("regular file is refused") << "file" << false;
    QTest::newRow("folder of another user is refused") << "foreign" << false;
    QTest::newRow("missing parent is refused") << "no parent" << false;
}

void TestPrivateFolder::ensurePrivateFolder()
{
    QFETCH(QString, setUp);
    QFETCH(bool, accepted);

    TemporaryTree tree;
    tree.folder(QStringLiteral("elsewhere"));
    ::chmod(QFile::encodeName(tree.path(QStringLiteral("elsewhere"))).constData(), 0755);
    QString path = tree.path(QStringLiteral("target"));
    if (setUp == QLatin1String("private") || setUp == QLatin1String("open") || setUp == QLatin1String("foreign")) {
        tree.folder(QStringLiteral("target"));
        ::chmod(QFile::encodeName(path).constData(), setUp == QLatin1String("private") ? 0700 : 0777);
    }
    if (setUp == QLatin1String("foreign")) {
        if (geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        // Root could still change this folder's mode, so the refusal has to come from its owner,
        // not from a failed chmod.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), geteuid() + 4242, getegid()), 0);
    }
    if (setUp.startsWith(QLatin1String("link"))) {
        tree.link(QStringLiteral("target"), tree.path(QStringLiteral("elsewhere")));
        // What follows the word goes onto the path: "link/." gives target/. and "link" adds
        // nothing. A trailing slash makes the system resolve the link, so a bare lstat would see
        // an ordinary folder.
        path += setUp.mid(4);
    }
    if (setUp == QLatin1String("file"))
        tree.file(QStringLiteral("target"));
    if (setUp == QLatin1String("no parent"))
        path = tree.path(QStringLiteral("absent/target"));

    QCOMPARE(Platform::ensurePrivateFolder(path), accepted);
    if (accepted) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(modeOf(path), mode_t(0700));
    }
    // A refused link leaves its target alone.
    QCOMPARE(modeOf(tree.path(QStringLiteral("elsewhere"))), mode_t(0755));
}

void TestPrivateFolder::userTempFolderIsPrivateInTheTemporaryFolder()
{
    TemporaryTree temp;
    // An unset variable and an empty one both read as an empty array, so this flag chooses between
    // restoring and unsetting.
    const bool hadTmpDir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.root()));
    // TMPDIR is put back before the first check, as a failing QCOMPARE returns at once and would
    // leave it changed.
    const QString folder = Platform::userTempFolder();
    if (hadTmpDir)
        qputenv("TMPDIR", previous);
    else
        qunsetenv("TMPDIR");

    QCOMPARE(folder, temp.path(QStringLiteral("hemloom-%1").arg(geteuid())));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "tst_privatefolder.moc"
