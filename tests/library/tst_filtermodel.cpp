/*
 * Exercises how FilterModel narrows a project's designs to a folder and further criteria, and when
 * it announces a new result. A fresh Project is made before each test; designs are put into its
 * library, and the model's result is read back as a list of paths in library order. The criteria
 * tests fill the library, create the model, choose a directory, which is needed to see anything at
 * all, and then set the criterion under test. The later tests watch the model's signals and check
 * their order and number: for immediate changes, inside an update bracket, and while a sweep is
 * running.
 */
#include "library/file.h"
#include "library/filtermodel.h"
#include "library/project.h"

#include <QSignalSpy>
#include <QTest>

using Files = QList<QSharedPointer<IFile>>;

class TestFilterModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so a row does
    // not see the designs of the one before.
    void init() { m_project.reset(new Project); }
    void folder_data();
    void folder();
    void tags_data();
    void tags();
    void fileType_data();
    void fileType();
    void search_data();
    void search();
    void sizeRange_data();
    void sizeRange();
    void favoritesOnly();
    void directorySignalsComeInOrder();
    void sameTagSetChangesNothing();
    void updateBracketHoldsBackChanges();
    void changesApplyAtOnceWithoutSweep();
    void sweepBatchesSizeChanges();
    void renamedDesignMovesToItsPlace();

private:
    QSharedPointer<Project> m_project;
    // The default size of -1 x -1 stands for a design whose size is not known.
    QSharedPointer<IFile> add(const QString &path, const QSizeF &size = QSizeF(-1, -1));
    QStringList filteredPaths(const FilterModel &filter) const;
};

QSharedPointer<IFile> TestFilterModel::add(const QString &path, const QSizeF &size)
{
    auto file = QSharedPointer<File>::create(m_project.data());
    // Path and size are set before the design joins the library, so a model that is already
    // watching meets it complete.
    file->setPath(path);
    file->setDesignSize(size);
    // The whole list is read, extended and written back, so each call is a library change of its
    // own that an existing model reacts to.
    Files files = m_project->files();
    files.append(file);
    m_project->setFiles(files);
    return file;
}

// Keeps the model's order, so comparing the result checks the sequence as well as which designs
// pass.
QStringList TestFilterModel::filteredPaths(const FilterModel &filter) const
{
    QStringList paths;
    for (const QSharedPointer<IFile> &file : filter.filteredFiles())
        paths.append(file->path());
    return paths;
}

void TestFilterModel::folder_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("folderCount");
    // Lists come in library order, which is natural path order.
    // Library: D:/Designs/rose.pes, D:/Designs/a/b/c.pes, D:/Designs2/x.pes,
    // d:/designs/rose.pes, D:/Designs/Old/x.pes with D:/Designs/Old missing.
    QTest::newRow("folder") << "D:/Designs" << QStringList{"D:/Designs/a/b/c.pes", "D:/Designs/rose.pes"} << 2;
    QTest::newRow("folder with separator")
        << "D:/Designs/" << QStringList{"D:/Designs/a/b/c.pes", "D:/Designs/rose.pes"} << 2;
    // Designs in a missing folder are left out both when that folder is chosen and when its parent
    // is, which is why D:/Designs counts 2 and not 3.
    QTest::newRow("missing folder shows nothing") << "D:/Designs/Old" << QStringList{} << 0;
    // An empty directory means that no folder is chosen, not that the whole library is shown.
    QTest::newRow("no folder shows nothing") << "" << QStringList{} << 0;
}

void TestFilterModel::folder()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, expected);
    QFETCH(int, folderCount);
    add("D:/Designs/rose.pes");
    add("D:/Designs/a/b/c.pes");
    add("D:/Designs2/x.pes");
    add("d:/designs/rose.pes");
    add("D:/Designs/Old/x.pes");
    m_project->missingFoldersProperty()->assignValue({"D:/Designs/Old"});
    FilterModel filter(m_project);
    filter.setDirectory(directory);
    filter.setFavoritesOnly(true); // other criteria do not change the folder count
    // None of the designs is a favorite, so the filtered list is empty at this point while the
    // folder count must stay the same.
    QCOMPARE(filter.directoryFileCount(), folderCount);
    filter.setFavoritesOnly(false);
    QCOMPARE(filteredPaths(filter), expected);
}

void TestFilterModel::tags_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<QStringList>("expected");
    // A design needs every tag asked for but may have more: b, c, a passes for a and b, while the
    // design tagged just a fails.
    QTest::newRow("all tags needed") << QStringList{"a", "b"} << QStringList{"D:/E/bca.pes"};
    QTest::newRow("case counts") << QStringList{"A"} << QStringList{};
    QTest::newRow("untagged") << QStringList{"<untagged>"} << QStringList{"D:/E/none.pes"};
    // The marker has its special meaning only as the sole entry. Next to "a" it is looked up as an
    // ordinary tag name, which no design here has.
    QTest::newRow("untagged among tags is a plain name") << QStringList{"<untagged>", "a"} << QStringList{};
    QTest::newRow("no tag filter")
        << QStringList{} << QStringList{"D:/E/a.pes", "D:/E/bca.pes", "D:/E/none.pes"};
}

void TestFilterModel::tags()
{
    QFETCH(QStringList, filter);
    QFETCH(QStringList, expected);
    add("D:/E/a.pes")->setTags({"a"});
    add("D:/E/bca.pes")->setTags({"b", "c", "a"});
    add("D:/E/none.pes");
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    model.setTags(filter);
    QCOMPARE(filteredPaths(model), expected);
}

void TestFilterModel::fileType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("lower case") << "pes" << QStringList{"D:/E/x.pes", "D:/E/Y.PES"};
    QTest::newRow("upper case") << "PES" << QStringList{"D:/E/x.pes", "D:/E/Y.PES"};
    // The expected order ignores case: x comes before Y, although "Y" has the lower character
    // code. The .bak design appears in this row alone, since the type is compared with the last
    // suffix.
    QTest::newRow("off") << "" << QStringList{"D:/E/x.pes", "D:/E/x.pes.bak", "D:/E/Y.PES"};
}

void TestFilterModel::fileType()
{
    QFETCH(QString, type);
    QFETCH(QStringList, expected);
    add("D:/E/x.pes");
    add("D:/E/Y.PES");
    add("D:/E/x.pes.bak");
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    model.setFileType(type);
    QCOMPARE(filteredPaths(model), expected);
}

void TestFilterModel::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Two letters must form a whole word, so "ro" finds "ro 12" but neither Rose nor primrose; the
    // three letters of the next row already match inside a word.
    QTest::newRow("short text is a whole word") << "ro" << QStringList{"D:/E/ro 12.pes"};
    QTest::newRow("longer text is a substring, any case")
        << "ros" << QStringList{"D:/E/primrose.pes", "D:/E/Rose.pes"};
    // Read as a regular expression, a+b would match aab and miss the design that is really named
    // a+b.
    QTest::newRow("special characters are literal") << "a+b" << QStringList{"D:/E/a+b.pes"};
    // Without this rule the text would match each design here through its file type.
    QTest::newRow("suffix is not searched") << "pes" << QStringList{};
    QTest::newRow("notes are searched") << "tulip" << QStringList{"D:/E/noted.pes"};
}

void TestFilterModel::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    add("D:/E/ro 12.pes");
    add("D:/E/Rose.pes");
    add("D:/E/primrose.pes");
    add("D:/E/a+b.pes");
    add("D:/E/aab.pes");
    add("D:/E/noted.pes")->setNotes("a tulip for Anna");
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    model.setSearchExpression(text);
    QCOMPARE(filteredPaths(model), expected);
}

// A bound of -1 leaves that side open, so 100 x -1 to -1 x 50 asks for a width of at least 100 and
// a height of at most 50. Edge, at exactly 100 x 50, passes, so both limits are inclusive. Tall
// fails because 40 is below 100, and unknown because -1 is.
void TestFilterModel::sizeRange_data()
{
    QTest::addColumn<QSizeF>("minimum");
    QTest::addColumn<QSizeF>("maximum");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QStringList>("expected");
    // Designs: wide 120 x 40, tall 40 x 120, unknown -1 x -1, edge 100 x 50.
    QTest::newRow("mixed bounds") << QSizeF(100, -1) << QSizeF(-1, 50) << false
                                  << QStringList{"D:/E/edge.pes", "D:/E/wide.pes"};
    // Rotation also tries the design with its sides swapped: tall, 40 x 120, passes as 120 x 40.
    // Unknown stays -1 x -1 either way and still fails the minimum.
    QTest::newRow("mixed bounds, rotated") << QSizeF(100, -1) << QSizeF(-1, 50) << true
                                           << QStringList{"D:/E/edge.pes", "D:/E/tall.pes", "D:/E/wide.pes"};
    // With no minimum set, -1 x -1 lies below 100 x 50 and passes. Wide fails on its width of 120,
    // tall on its height of 120.
    QTest::newRow("maximum only lets unknown size pass")
        << QSizeF(-1, -1) << QSizeF(100, 50) << false << QStringList{"D:/E/edge.pes", "D:/E/unknown.pes"};
}

void TestFilterModel::sizeRange()
{
    QFETCH(QSizeF, minimum);
    QFETCH(QSizeF, maximum);
    QFETCH(bool, rotated);
    QFETCH(QStringList, expected);
    add("D:/E/wide.pes", QSizeF(120, 40));
    add("D:/E/tall.pes", QSizeF(40, 120));
    add("D:/E/unknown.pes");
    add("D:/E/edge.pes", QSizeF(100, 50));
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    model.setSizeRange(minimum, maximum, rotated);
    QCOMPARE(filteredPaths(model), expected);
}

void TestFilterModel::favoritesOnly()
{
    add("D:/E/a.pes");
    add("D:/E/b.pes")->setFavorite(true);
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    model.setFavoritesOnly(true);
    QCOMPARE(filteredPaths(model), QStringList{"D:/E/b.pes"});
    // The count covers the chosen folder before the other criteria apply, so it stays at 2 with
    // one design shown.
    QCOMPARE(model.directoryFileCount(), 2);
}

void TestFilterModel::directorySignalsComeInOrder()
{
    add("D:/E/a.pes");
    FilterModel model(m_project);
    // Both signals write to one list, which shows their order relative to each other; separate
    // spies would give just the counts.
    QStringList order;
    connect(&model, &IFilterModel::filterChanged, this, [&](const Files &files) {
        order.append(QStringLiteral("filter %1").arg(files.size()));
    });
    connect(&model, &IFilterModel::directoryFilterChanged, this,
            [&](const QString &path) { order.append("directory " + path); });
    model.setDirectory("D:/E");
    // Choosing the same directory again must emit nothing. The change to an empty folder after it
    // still emits both signals, the new result first and the directory second.
    model.setDirectory("D:/E");
    model.setDirectory("D:/Other");
    QCOMPARE(order, (QStringList{"filter 1", "directory D:/E", "filter 0", "directory D:/Other"}));
}

void TestFilterModel::sameTagSetChangesNothing()
{
    add("D:/E/a.pes")->setTags({"a", "b"});
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    model.setTags({"a", "b"});
    // The spies are attached after the first setTags, so they count just what the second call
    // causes.
    QSignalSpy tagSignals(&model, &IFilterModel::tagFilterChanged);
    QSignalSpy filterSignals(&model, &IFilterModel::filterChanged);
    // Order and repeats do not matter: b, a, a is the same set as a, b. The model keeps the list
    // it had.
    model.setTags({"b", "a", "a"});
    QCOMPARE(tagSignals.count(), 0);
    QCOMPARE(filterSignals.count(), 0);
    QCOMPARE(model.tags(), (QStringList{"a", "b"}));
}

void TestFilterModel::updateBracketHoldsBackChanges()
{
    add("D:/E/a.pes");
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    QSignalSpy filterSignals(&model, &IFilterModel::filterChanged);
    // An end without a matching begin must be harmless and must not announce a result.
    model.endUpdate();
    QCOMPARE(filterSignals.count(), 0);

    model.beginUpdate();
    add("D:/E/b.pes");
    const QSharedPointer<IFile> c = add("D:/E/c.pes");
    Files files = m_project->files();
    // The design leaves the library again while changes are held back, so the result at the end
    // must come from the library as it is then and not from a list of additions noted on the way.
    files.removeOne(c);
    m_project->setFiles(files);
    QCOMPARE(filterSignals.count(), 0);
    model.endUpdate();
    // Three library changes, two additions and one removal, end in a single signal.
    QCOMPARE(filterSignals.count(), 1);
    QCOMPARE(filteredPaths(model), (QStringList{"D:/E/a.pes", "D:/E/b.pes"}));
}

void TestFilterModel::changesApplyAtOnceWithoutSweep()
{
    const QSharedPointer<IFile> small = add("D:/E/a.pes", QSizeF(10, 10));
    add("D:/E/b.pes", QSizeF(10, 10));
    // The callable tells the model whether a sweep is running. As it returns false, changes must
    // show at once, and the checks below do not run the event loop.
    FilterModel model(m_project, [] { return false; });
    model.setDirectory("D:/E");
    model.setSizeRange(QSizeF(-1, -1), QSizeF(50, 50), false);
    QSignalSpy filterSignals(&model, &IFilterModel::filterChanged);
    // A size of 20 x 20 is still within 50 x 50, so the result stays the same and no signal is
    // due.
    small->setDesignSize(QSizeF(20, 20));
    QCOMPARE(filterSignals.count(), 0);
    // The width of 80 exceeds 50, so the design drops out; the later 30 x 20 brings it back to its
    // old place.
    small->setDesignSize(QSizeF(80, 20));
    QCOMPARE(filterSignals.count(), 1);
    QCOMPARE(filteredPaths(model), QStringList{"D:/E/b.pes"});
    small->setDesignSize(QSizeF(30, 20));
    QCOMPARE(filterSignals.count(), 2);
    QCOMPARE(filteredPaths(model), (QStringList{"D:/E/a.pes", "D:/E/b.pes"}));
}

void TestFilterModel::sweepBatchesSizeChanges()
{
    // 1,000 designs whose size becomes known one after another over a second.
    Files files;
    for (int i = 0; i < 1000; ++i) {
        auto file = QSharedPointer<File>::create(m_project.data());
        // Four digits with leading zeros give 0000 to 0999, so the list is already in path order
        // and can be compared directly with the result at the end.
        file->setPath(QStringLiteral("D:/E/%1.pes").arg(i, 4, 10, QLatin1Char('0')));
        files.append(file);
    }
    // Set in one call, because add() would copy and rewrite the library list a thousand times.
    m_project->setFiles(files);
    // Captured by reference, so it has to be declared before the model and outlive it. It stays
    // true to the end, which means the results must arrive while the sweep is still on.
    bool sweeping = true;
    FilterModel model(m_project, [&sweeping] { return sweeping; });
    model.setDirectory("D:/E");
    model.setSizeRange(QSizeF(10, 10), QSizeF(-1, -1), false);
    QVERIFY(model.filteredFiles().isEmpty());
    QSignalSpy filterSignals(&model, &IFilterModel::filterChanged);
    for (int step = 0; step < 10; ++step) {
        for (int i = step * 100; i < (step + 1) * 100; ++i)
            files.at(i)->setDesignSize(QSizeF(20, 20));
        // Ten waits of 100 ms spread the changes over about a second, and qWait runs the event
        // loop so that delayed updates can be delivered in between.
        QTest::qWait(100);
    }
    // The last batch may still be pending after the loop, so this keeps handling events until all
    // the designs are in or the time runs out.
    QTRY_COMPARE(model.filteredFiles().size(), 1000);
    // An upper limit and not an exact number, since timing decides how the changes fall into
    // batches; one signal for each change would give 1,000.
    QVERIFY2(filterSignals.count() <= 5, qPrintable(QString::number(filterSignals.count())));
    QCOMPARE(model.filteredFiles(), files);
}

void TestFilterModel::renamedDesignMovesToItsPlace()
{
    const QSharedPointer<IFile> a = add("D:/E/a.pes");
    add("D:/E/m.pes");
    add("D:/E/z.pes");
    FilterModel model(m_project);
    model.setDirectory("D:/E");
    QSignalSpy filterSignals(&model, &IFilterModel::filterChanged);
    // The new path moves the design from before m to between m and z. That must be announced once,
    // not as a removal and an addition.
    a->setPath("D:/E/q.pes");
    QCOMPARE(filterSignals.count(), 1);
    QCOMPARE(filteredPaths(model), (QStringList{"D:/E/m.pes", "D:/E/q.pes", "D:/E/z.pes"}));
    // A path outside the chosen folder takes the design out of the result, although it stays in
    // the library.
    a->setPath("D:/Other/q.pes");
    QCOMPARE(filteredPaths(model), (QStringList{"D:/E/m.pes", "D:/E/z.pes"}));
}

// A QCoreApplication is enough here; it provides the event handling that the waits in the sweep
// test depend on.
QTEST_GUILESS_MAIN(TestFilterModel)
#include "tst_filtermodel.moc"
