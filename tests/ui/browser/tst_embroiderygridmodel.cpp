/*
 * Exercises a list model that feeds design rows to a tile grid, mainly by counting and decoding
 * the dataChanged signals it sends. Each test fills the model through setFiles(), then changes a
 * design, the settings or the preview cache and checks which rows and roles were announced.
 * Reading a row through data() has a side effect the tests depend on: from then on the model
 * observes that row's design. Library and model are rebuilt for every test, while the settings and
 * the preview cache are shared by the whole run, so tests that touch them have to leave them
 * usable for the next.
 */
#include "ui/browser/embroiderygridmodel.h"

#include "framework/properties/gundostack.h"
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "tests/support/designsamples.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// dataChanged carries the top left index, the bottom right index and the roles. An empty role list
// means that every role may have changed.
QList<int> rolesOf(const QList<QVariant> &arguments)
{
    return arguments.at(2).value<QList<int>>();
}

// Takes the first row of the announced range only; a test that expects a wider range has to look
// at argument 1 too.
int rowOf(const QList<QVariant> &arguments)
{
    return arguments.at(0).toModelIndex().row();
}

} // namespace

class TestEmbroideryGridModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void rolesAnswerFromTheDesign();
    void readingARowStartsObservingItsDesign();
    void rowsOutsideTheListAnswerNothing();
    void designShownTwiceRefreshesBothRows();
    void favouriteFromTheHeartIsOneUndoStep();
    void propertyChangeRefreshesOnlyObservedRows();
    void unitPreferenceRefreshesSizeTexts();
    void replacedRowsGetNoLatePreview();
    void errorTileTipSaysWhy();
    void errorTileTipShowsTheNameAsWritten_data();
    void errorTileTipShowsTheNameAsWritten();

private:
    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<EmbroideryGridModel> m_model;
};

void TestEmbroideryGridModel::initTestCase()
{
    // Qt Test runs this once before the first init(), so both names are set before GlobalSettings
    // is first used.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestEmbroideryGridModel::init()
{
    m_library = std::make_unique<LibraryFixture>();
    // Settings outlive a test: unitPreferenceRefreshesSizeTexts() leaves imperial units on, and
    // size texts in millimetres are expected elsewhere.
    GlobalSettings().setImperialUnits(false);
    m_model = std::make_unique<EmbroideryGridModel>();
}

void TestEmbroideryGridModel::cleanup()
{
    // The model goes first, while the library that made its records still exists.
    m_model.reset();
    m_library.reset();
}

void TestEmbroideryGridModel::cleanupTestCase()
{
    // The cache is one instance for the whole run, so it is shut down after the last test and not
    // in cleanup(). The application object still exists here.
    PreviewCache::shutdownInstance();
}

void TestEmbroideryGridModel::rolesAnswerFromTheDesign()
{
    QSharedPointer<IFile> rose = m_library->addRecord(QStringLiteral("/designs/Rose Garden.pes"));
    // Differs from the file name on purpose: NameRole has to answer with the last part of the
    // path, not with this stored name.
    rose->setName(QStringLiteral("stored name"));
    // Fractions on both sides of one half show that the text rounds to the nearest millimetre:
    // 100.4 gives 100 and 80.6 gives 81.
    rose->setDesignSize(QSizeF(100.4, 80.6));
    QSharedPointer<IFile> unread = m_library->addRecord(QStringLiteral("/designs/unread.dst"));
    m_model->setFiles({rose, unread});

    QCOMPARE(m_model->rowCount(), 2);
    // The list is flat, so a row used as parent has no children.
    QCOMPARE(m_model->rowCount(m_model->index(0)), 0);
    QCOMPARE(m_model->index(0).data(EmbroideryGridModel::NameRole).toString(), QStringLiteral("Rose Garden.pes"));
    QCOMPARE(m_model->index(0).data(EmbroideryGridModel::SizeTextRole).toString(), QStringLiteral("100mm x 81mm"));
    // No size was set for this design, which gives an empty text rather than "0mm x 0mm".
    QCOMPARE(m_model->index(1).data(EmbroideryGridModel::SizeTextRole).toString(), QString());
    QCOMPARE(m_model->index(0).data(EmbroideryGridModel::FavoriteRole).toBool(), false);
    QVERIFY(!m_model->index(0).data(Qt::DisplayRole).isValid());
    QVERIFY(!m_model->index(0).data(Qt::DecorationRole).isValid());
    QCOMPARE(m_model->fileAt(1), unread);
    // One past the end and a negative row both give a null pointer, so callers can test the result
    // instead of the row.
    QVERIFY(!m_model->fileAt(2));
    QVERIFY(!m_model->fileAt(-1));
}

void TestEmbroideryGridModel::readingARowStartsObservingItsDesign()
{
    QSharedPointer<IFile> design = m_library->addRecord(QStringLiteral("/designs/a.pes"));
    m_model->setFiles({design});
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Nobody has read the row yet, so this change goes unannounced.
    design->setDesignSize(QSizeF(10, 20));
    QCOMPARE(changed.count(), 0);

    // A role the model does not answer still starts the observation.
    QVERIFY(!m_model->index(0).data(Qt::DisplayRole).isValid());
    design->setDesignSize(QSizeF(30, 40));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rolesOf(changed.first()), QList<int>());
    QCOMPARE(m_model->index(0).data(EmbroideryGridModel::SizeTextRole).toString(), QStringLiteral("30mm x 40mm"));
}

void TestEmbroideryGridModel::rowsOutsideTheListAnswerNothing()
{
    QSharedPointer<IFile> design = m_library->addRecord(QStringLiteral("/designs/a.pes"));
    m_model->setFiles({design});
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->data(m_model->index(1), EmbroideryGridModel::NameRole).isValid());
    QVERIFY(!m_model->setData(m_model->index(1), true, EmbroideryGridModel::FavoriteRole));
    // The row is valid this time, but the name cannot be edited through the model.
    QVERIFY(!m_model->setData(m_model->index(0), QStringLiteral("x"), EmbroideryGridModel::NameRole));
    // None of the refused calls above may have started an observation, so even a change to the
    // design in row 0 stays silent.
    design->setFavorite(true);
    QCOMPARE(changed.count(), 0);
}

void TestEmbroideryGridModel::designShownTwiceRefreshesBothRows()
{
    QSharedPointer<IFile> a = m_library->addRecord(QStringLiteral("/designs/a.pes"));
    QSharedPointer<IFile> b = m_library->addRecord(QStringLiteral("/designs/b.pes"));
    m_model->setFiles({a, b, a});
    // Every row of a design is listed, in ascending order, not just the first match.
    QCOMPARE(m_model->rowsForFiles({a}), QList<int>({0, 2}));
    QCOMPARE(m_model->rowsForFiles({a, b}), QList<int>({0, 1, 2}));

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->previewAvailable(a);
    // Two separate signals, because a single range from 0 to 2 would also repaint row 1, which
    // shows another design.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rowOf(changed.at(0)), 0);
    QCOMPARE(rowOf(changed.at(1)), 2);
    QCOMPARE(rolesOf(changed.at(0)), QList<int>({Qt::DecorationRole}));

    m_model->previewAvailable(m_library->addRecord(QStringLiteral("/designs/not shown.pes")));
    QCOMPARE(changed.count(), 2);
}

void TestEmbroideryGridModel::favouriteFromTheHeartIsOneUndoStep()
{
    QSharedPointer<IFile> a = m_library->addRecord(QStringLiteral("/designs/a.pes"));
    QSharedPointer<IFile> b = m_library->addRecord(QStringLiteral("/designs/b.pes"));
    m_model->setFiles({a, b, a});
    GUndoStack *undo = m_library->project->undoStack();
    // Starts the step count at zero, whatever setting up the records may have pushed.
    undo->clear();

    // Unobserved rows: only the edited index is announced.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(m_model->index(2), true, EmbroideryGridModel::FavoriteRole));
    QVERIFY(a->isFavorite());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rolesOf(changed.first()), QList<int>({EmbroideryGridModel::FavoriteRole}));
    QCOMPARE(undo->count(), 1);
    QCOMPARE(undo->text(0), QStringLiteral("mark as favorite"));

    // Observed: the property's notification refreshes every row of the design.
    m_model->index(0).data(EmbroideryGridModel::FavoriteRole);
    changed.clear();
    QVERIFY(m_model->setData(m_model->index(0), false, EmbroideryGridModel::FavoriteRole));
    QVERIFY(!a->isFavorite());
    // Keeps only the signals without a role list, which come from the property's notification. One
    // that names FavoriteRole, like that of the edited index above, is skipped.
    QList<int> allRoleRows;
    for (const QList<QVariant> &arguments : std::as_const(changed))
        if (rolesOf(arguments).isEmpty())
            allRoleRows.append(rowOf(arguments));
    QCOMPARE(allRoleRows, QList<int>({0, 2}));

    QVERIFY(m_model->setData(m_model->index(1), true, EmbroideryGridModel::FavoriteRole));
    // Three edits have been made but the count is 2, so not every setData() adds a step of its
    // own. Undoing the last step takes back the mark on b.
    QCOMPARE(undo->count(), 2);
    undo->undo();
    QVERIFY(!b->isFavorite());
}

void TestEmbroideryGridModel::propertyChangeRefreshesOnlyObservedRows()
{
    QSharedPointer<IFile> a = m_library->addRecord(QStringLiteral("/designs/a.pes"));
    QSharedPointer<IFile> b = m_library->addRecord(QStringLiteral("/designs/b.pes"));
    m_model->setFiles({a, b});
    // Both rows are read so that both are observed; otherwise silence from row 0 would prove
    // nothing.
    m_model->index(0).data(EmbroideryGridModel::NameRole);
    m_model->index(1).data(EmbroideryGridModel::NameRole);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    b->setContentHash(QByteArray(16, '\x01'));
    b->setPath(QStringLiteral("/designs/b2.pes"));
    b->setNotes(QStringLiteral("notes are not shown"));
    // Three changes, two signals: the content hash and the path each refresh row 1, the notes
    // refresh nothing.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rowOf(changed.at(0)), 1);
    QCOMPARE(rowOf(changed.at(1)), 1);

    // A new list drops every observation.
    m_model->setFiles({a});
    changed.clear();
    b->setPath(QStringLiteral("/designs/b3.pes"));
    QCOMPARE(changed.count(), 0);
}

void TestEmbroideryGridModel::unitPreferenceRefreshesSizeTexts()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // With no rows there is no valid range to announce, so the model has to stay silent.
    m_model->onGlobalSettingsChanged();
    QCOMPARE(changed.count(), 0);

    QSharedPointer<IFile> a = m_library->addRecord(QStringLiteral("/designs/a.pes"));
    // 254 mm and 127 mm are exactly 10 and 5 inches at 25.4 mm each, so the expected text does not
    // hang on rounding.
    a->setDesignSize(QSizeF(254, 127));
    QSharedPointer<IFile> b = m_library->addRecord(QStringLiteral("/designs/b.pes"));
    m_model->setFiles({a, b, a});
    GlobalSettings().setImperialUnits(true);
    m_model->onGlobalSettingsChanged();
    // The unit concerns all rows alike, so one signal spans rows 0 to 2. No row was read before,
    // which shows that this refresh does not depend on observation.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rowOf(changed.first()), 0);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
    QCOMPARE(rolesOf(changed.first()), QList<int>({EmbroideryGridModel::SizeTextRole}));
    QCOMPARE(m_model->index(0).data(EmbroideryGridModel::SizeTextRole).toString(), QStringLiteral("10.0\" x 5.0\""));
}

void TestEmbroideryGridModel::replacedRowsGetNoLatePreview()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("rose.dst"), DesignSamples::sampleOf(QStringLiteral("dst")));
    QSharedPointer<IFile> rose = m_library->addRecord(tree.path(QStringLiteral("rose.dst")));
    m_model->setFiles({rose});
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    PreviewCache::instance().preview(rose, 100, m_model.get());
    // Setting the list again withdraws the model's pending request, even though the same design is
    // in it.
    m_model->setFiles({rose});
    // That something does not arrive can only be checked by waiting; the event loop runs
    // meanwhile, so a late result would be delivered and counted.
    QTest::qWait(300);
    QCOMPARE(changed.count(), 0);

    // Asked again (another size, so not yet cached), the arrival repaints.
    PreviewCache::instance().preview(rose, 50, m_model.get());
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(rolesOf(changed.first()), QList<int>({Qt::DecorationRole}));
}

// An error tile's tip names the design and says why it shows no picture:
// the reader's message, or that there is nothing to draw; after the cache
// was cleared, from the record of the failed read. Good designs get no tip.
void TestEmbroideryGridModel::errorTileTipSaysWhy()
{
    TemporaryTree tree;
    // One design that reads well, one cut off after 40 bytes, and one of 812 zero bytes that reads
    // without error but holds nothing to draw. Their order is the row order checked below.
    const QList<QPair<QString, QByteArray>> designs = {
        {QStringLiteral("rose.dst"), DesignSamples::sampleOf(QStringLiteral("dst"))},
        {QStringLiteral("cut.pes"), DesignSamples::sampleOf(QStringLiteral("pes")).left(40)},
        {QStringLiteral("zeros.dst"), QByteArray(512 + 3 * 100, '\0')},
    };
    QList<QSharedPointer<IFile>> files;
    for (const auto &[name, bytes] : designs) {
        tree.file(name, bytes);
        QSharedPointer<IFile> file = m_library->addRecord(tree.path(name));
        // Hashes the same bytes that were written, so the record matches its file.
        file->setContentHash(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
        files.append(file);
    }
    m_model->setFiles(files);
    const auto tips = [this] {
        QStringList shown;
        for (int row = 0; row < m_model->rowCount(); ++row)
            shown.append(m_model->index(row).data(Qt::ToolTipRole).toString());
        return shown;
    };
    // The tips are read straight afterwards without waiting, so the test relies on each read being
    // finished when this call returns.
    for (const QSharedPointer<IFile> &file : files)
        PreviewCache::instance().preview(file, 0, nullptr);
    // The first pass reads the tips with the cache filled, the second after clear() has emptied
    // it; both must give the same texts.
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList shown = tips();
        QCOMPARE(shown.at(0), QString());
        QVERIFY2(shown.at(1).startsWith(QStringLiteral("cut.pes\nThe design could not be read: Unexpected end of file")),
                 qPrintable(shown.at(1)));
        QCOMPARE(shown.at(2), QStringLiteral("zeros.dst\nThe design has nothing to draw."));
        PreviewCache::instance().clear();
    }
}

void TestEmbroideryGridModel::errorTileTipShowsTheNameAsWritten_data()
{
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.fileName;
}

// A tool tip is rich text when it starts with a tag: the tip of an error
// tile named "<a href=...>rose.pes" showed a link to another address.
void TestEmbroideryGridModel::errorTileTipShowsTheNameAsWritten()
{
    QFETCH(QString, name);
    TemporaryTree tree;
    // Zero bytes again, so that every name gets an error tile and thus a tip.
    const QByteArray zeros(512 + 3 * 100, '\0');
    tree.file(name, zeros);
    QSharedPointer<IFile> file = m_library->addRecord(tree.path(name));
    file->setContentHash(QCryptographicHash::hash(zeros, QCryptographicHash::Md5));
    m_model->setFiles({file});
    PreviewCache::instance().preview(file, 0, nullptr);
    const QString tip = m_model->index(0).data(Qt::ToolTipRole).toString();
    // Compares the text as a user would see it, not the raw string, which may be escaped. The
    // prefix fits both error wordings, "could not be read" and "has nothing to draw".
    QVERIFY2(shownToolTip(tip).startsWith(name + QStringLiteral("\nThe design ")), qPrintable(tip));
    QCOMPARE(toolTipLinks(tip), QStringList());
    // Every data row writes the same bytes and so has the same hash; clearing keeps a cached
    // result from being carried over to the next name.
    PreviewCache::instance().clear();
}

QTEST_MAIN(TestEmbroideryGridModel)
#include "tst_embroiderygridmodel.moc"
