/*
 * Checks the folder tree that DirectoryModel builds from a project's smart folders and the paths
 * of its designs. Each test fills the project, builds the model and then reads it, either
 * flattened into lines by outline() or through the path lookups. init() gives each test an empty
 * project and replaces the process-wide volume label lookup, which cleanup() resets.
 */
#include "library/directorymodel.h"
#include "library/file.h"
#include "library/pathhelpers.h"
#include "library/project.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class TestDirectoryModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeWithMissingFolder();
    void subFolders_data();
    void subFolders();
    void lookups();

private:
    void addDesigns(const QStringList &paths);
    // The tree as indented display texts, one line per item.
    QStringList outline(const DirectoryModel &model, const QModelIndex &parent = {}, int depth = 0) const;

    QSharedPointer<Project> m_project;
};

void TestDirectoryModel::init()
{
    m_project.reset(new Project);
    // No drive has a label, so display names do not depend on the machine.
    setVolumeLabelLookup([](const QString &) { return QString(); });
}

void TestDirectoryModel::cleanup()
{
    setVolumeLabelLookup({});
}

// Replaces the project's whole file list, so a second call drops the designs of the first.
void TestDirectoryModel::addDesigns(const QStringList &paths)
{
    QList<QSharedPointer<IFile>> files;
    for (const QString &path : paths) {
        auto file = QSharedPointer<File>::create(m_project.data());
        file->setPath(path);
        files.append(file);
    }
    m_project->setFiles(files);
}

// Walks depth first, a parent before its children, with two spaces for each level; the default
// arguments start at the top.
QStringList TestDirectoryModel::outline(const DirectoryModel &model, const QModelIndex &parent, int depth) const
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines.append(QString(depth * 2, u' ') + index.data().toString());
        lines += outline(model, index, depth + 1);
    }
    return lines;
}

void TestDirectoryModel::treeWithMissingFolder()
{
    m_project->setSmartFolders({"D:/Emb", "C:/Old"}, "add");
    m_project->missingFoldersProperty()->assignValue({"C:/Old"});
    addDesigns({"D:/Emb/x.pes", "D:/Emb/a/b/y.pes", "C:/Old/z.pes"});
    DirectoryModel model(m_project);
    // D:/Emb/a holds no design itself but gets a row as the parent of b. Designs get no rows.
    QCOMPARE(outline(model), (QStringList{"Old [missing]", "Emb", "  a", "    b"}));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Directories"));

    const QModelIndex old = model.index(0, 0);
    QCOMPARE(model.folderPathAt(old), QStringLiteral("C:/Old"));
    QCOMPARE(old.data(Qt::ForegroundRole).value<QBrush>().color(),
             QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    // No colour of its own, so the view paints a present folder in its normal text colour.
    QVERIFY(!model.index(1, 0).data(Qt::ForegroundRole).isValid());
    QCOMPARE(model.folderPathAt(model.indexOfFolder("D:/Emb/a/b")), QStringLiteral("D:/Emb/a/b"));
}

void TestDirectoryModel::subFolders_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("designs");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("names differing in case are two folders")
        << QStringList{"/e"} << QStringList{"/e/Roses/a.pes", "/e/roses/b.pes"}
        << QStringList{"e", "  Roses", "  roses"};
    // The design lies in both library folders. It gives rows below A, while B stays a top-level
    // folder without children.
    QTest::newRow("nested library folders show designs under the outer one")
        << QStringList{"D:/A", "D:/A/B"} << QStringList{"D:/A/B/c/x.pes"} << QStringList{"A", "  B", "    c", "B"};
    // D:/Designs is a prefix of the path D:/Designs2/x, so the comparison has to end at a
    // separator.
    QTest::newRow("a name that only starts alike is another folder")
        << QStringList{"D:/Designs", "D:/Designs2"} << QStringList{"D:/Designs2/x/y.pes"}
        << QStringList{"Designs", "Designs2", "  x"};
    QTest::newRow("folder without designs has no children")
        << QStringList{"/empty"} << QStringList{"/elsewhere/x.pes"} << QStringList{"empty"};
}

void TestDirectoryModel::subFolders()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, designs);
    QFETCH(QStringList, expected);
    m_project->setSmartFolders(folders, "add");
    addDesigns(designs);
    DirectoryModel model(m_project);
    QCOMPARE(outline(model), expected);
}

void TestDirectoryModel::lookups()
{
    m_project->setSmartFolders({"/e"}, "add");
    addDesigns({"/e/Roses/a.pes", "/e/roses/b.pes"});
    DirectoryModel model(m_project);
    const QModelIndex upper = model.indexOfFolder("/e/Roses");
    const QModelIndex lower = model.indexOfFolder("/e/roses");
    QVERIFY(upper.isValid() && lower.isValid() && upper != lower);
    QVERIFY(!model.indexOfFolder("/e/ROSES").isValid());
    QVERIFY(model.folderPathAt(QModelIndex()).isEmpty());

    // A rebuild follows the library and replaces every item.
    addDesigns({"/e/tulips/c.pes"});
    // upper and lower refer to the replaced items and must not be used after this call.
    model.rebuild();
    QVERIFY(!model.indexOfFolder("/e/Roses").isValid());
    QCOMPARE(model.folderPathAt(model.indexOfFolder("/e/tulips")), QStringLiteral("/e/tulips"));
}

// The palette needs a QGuiApplication, so the guiless main will not do.
QTEST_MAIN(TestDirectoryModel)
#include "tst_directorymodel.moc"
