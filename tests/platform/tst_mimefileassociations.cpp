/*
 * Follows the way from a file suffix to the program that opens it: suffix to MIME type, type to
 * desktop entry through the mimeapps.list files, and the entry's Exec line to an executable. The
 * setup writes lists, entries and programs once and redirects the XDG variables and PATH before
 * the first lookup; the table rows then only read them. Splitting an Exec line is also tested
 * alone, on plain strings.
 */
#include "platform/mimefileassociations.h"
#include "tests/support/recordingprogram.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

using Platform::MimeFileAssociations;

// The desktop's association files live in a temporary tree that the XDG
// variables point at; the system's MIME database stays visible behind it.
class TestMimeFileAssociations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void executableForSuffix_data();
    void executableForSuffix();
    void programOfExecLine_data();
    void programOfExecLine();

private:
    // A member, because the environment variables point into it for as long as the tests run.
    TemporaryTree m_tree;
    QString m_editor;
    QString m_viewer;
};

void TestMimeFileAssociations::initTestCase()
{
    // The blank in "my programs" forces the editor's Exec line to be quoted; "bin" goes onto PATH,
    // so the viewer can be named without a folder.
    m_tree.folder(QStringLiteral("my programs")).folder(QStringLiteral("bin"));
    m_editor = RecordingProgram(m_tree.path(QStringLiteral("my programs")), QStringLiteral("editor")).path();
    m_viewer = RecordingProgram(m_tree.path(QStringLiteral("bin")), QStringLiteral("hlm-viewer")).path();

    // The viewer is an added association for text/plain, yet the default application must win over
    // it. No missing.desktop is ever written, so the png lookup has to move on to the second name.
    m_tree.file(QStringLiteral("config/mimeapps.list"),
                QByteArray("[Added Associations]\ntext/plain=viewer.desktop;\n\n"
                           "[Default Applications]\ntext/plain=editor.desktop;\n"
                           "image/png=missing.desktop;viewer.desktop;\ntext/csv=ghost.desktop\n"));
    // Names another program for text/plain than the user's list does, so the result shows which
    // list won; application/xml appears only here.
    m_tree.file(QStringLiteral("shared/applications/mimeapps.list"),
                QByteArray("[Default Applications]\ntext/plain=viewer.desktop\napplication/xml=viewer.desktop\n"));
    m_tree.file(QStringLiteral("data/applications/editor.desktop"),
                "[Desktop Entry]\nName=Editor\nExec=\"" + m_editor.toUtf8() + "\" %F\n");
    // The action group comes first and has its own Exec; a reader that took the first Exec in the
    // file would return "other".
    m_tree.file(QStringLiteral("shared/applications/viewer.desktop"),
                QByteArray("[Desktop Action New]\nExec=other\n\n[Desktop Entry]\nType=Application\nExec=hlm-viewer %U\n"));
    m_tree.file(QStringLiteral("data/applications/ghost.desktop"), QByteArray("[Desktop Entry]\nExec=/nonexistent/ghost %f\n"));

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tree.path(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_tree.path(QStringLiteral("etc"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_tree.path(QStringLiteral("data"))));
    // Keeps /usr/share in the list, since the MIME database that maps suffixes to types is
    // installed there.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_tree.path(QStringLiteral("shared"))) + ":/usr/share");
    qputenv("PATH", QFile::encodeName(m_tree.path(QStringLiteral("bin"))) + ":" + qgetenv("PATH"));
}

void TestMimeFileAssociations::executableForSuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected"); // "editor", "viewer" or empty
    QTest::newRow("default application of the type") << "txt" << "editor";
    // The upper-case suffix also shows that letter case does not matter.
    QTest::newRow("user list wins over the system list") << "TXT" << "editor";
    // Neither list names the type of C sources; the MIME database makes it a subclass of
    // text/plain, which leads to the editor.
    QTest::newRow("parent type's default application") << "c" << "editor";
    QTest::newRow("first listed entry that exists, found on PATH") << "png" << "viewer";
    QTest::newRow("system list") << "xml" << "viewer";
    // Here ghost.desktop exists, but the program in its Exec line does not, so the result is
    // empty.
    QTest::newRow("program of the entry is missing") << "csv" << "";
    QTest::newRow("unknown suffix") << "zzqq" << "";
    QTest::newRow("no suffix") << "" << "";
}

void TestMimeFileAssociations::executableForSuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    const QString program = expected == QLatin1String("editor") ? m_editor : expected == QLatin1String("viewer") ? m_viewer : QString();
    QCOMPARE(MimeFileAssociations().executableForSuffix(suffix), program);
}

void TestMimeFileAssociations::programOfExecLine_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("program");
    QTest::newRow("program with field codes") << "gedit %U" << "gedit";
    QTest::newRow("leading blanks") << "   /usr/bin/kate -b %U" << "/usr/bin/kate";
    QTest::newRow("quoted path with blanks") << "\"/opt/my editor/run\" --new %F" << "/opt/my editor/run";
    // The line reads "/opt/a\"b" %f: the backslash goes, and the quote after it belongs to the
    // path instead of ending it.
    QTest::newRow("escaped quote inside quotes") << "\"/opt/a\\\"b\" %f" << "/opt/a\"b";
    // Without a closing quote the end of the path is unknown, so no program is returned.
    QTest::newRow("unclosed quote") << "\"/opt/editor %f" << "";
    QTest::newRow("empty line") << "" << "";
}

void TestMimeFileAssociations::programOfExecLine()
{
    QFETCH(QString, exec);
    QFETCH(QString, program);
    QCOMPARE(MimeFileAssociations::programOfExecLine(exec), program);
}

QTEST_GUILESS_MAIN(TestMimeFileAssociations)
#include "tst_mimefileassociations.moc"
