/*
 * Tests the static functions of GFileDialog: building the filter string, recognising shell overlay
 * handlers by name, and running the save, open and folder dialogs. When such a handler is
 * registered, the dialog is switched to the non-native one and Qt's platform theme is replaced
 * while it is open, then put back. The private Qt header gives access to that theme pointer, so
 * the tests can compare it before, during and after. Handler names and result callback are static
 * state, which cleanup() resets between tests.
 */
#include "nextfiledialog.h"

#include "framework/gui/gfiledialog.h"

#include <QtTest>
#include <QTemporaryDir>
#include <private/qguiapplication_p.h>

#include <functional>

namespace {

// Builds the filters from suffixes, whose order counts, and descriptions looked up by suffix.
DocumentFilters filtersOf(const QStringList &suffixes, const QHash<QString, QString> &descriptions)
{
    return DocumentFilters{suffixes, descriptions};
}

} // namespace

class TestGFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void filterString_data();
    void filterString();
    void overlayHandlerNames_data();
    void overlayHandlerNames();
    void saveDialogAddsTheFirstSuffixAndRestoresTheTheme_data();
    void saveDialogAddsTheFirstSuffixAndRestoresTheTheme();
    void cancelledDialogsAnswerEmpty();
    void openDialogReturnsTheLocalPath_data();
    void openDialogReturnsTheLocalPath();
};

void TestGFileDialog::cleanup()
{
    GFileDialog::setShellIconOverlayHandlers({});
    // The callbacks set by the tests hold references to their local lists, so none may stay
    // installed once a test has returned.
    GFileDialog::setResultCallback({});
}

void TestGFileDialog::filterString_data()
{
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<bool>("allFiles");
    QTest::addColumn<bool>("allKnownTypes");
    QTest::addColumn<QString>("filter");
    const QStringList two{QStringLiteral(".abc"), QStringLiteral(".xyz")};
    // Known types come first, then one entry for each suffix in the given order, and all files
    // last, joined by two semicolons.
    QTest::newRow("both flags") << two << true << true
                                << QStringLiteral("All known types (*.abc *.xyz);;Alpha files (*.abc);;"
                                                  "Xyz files (*.xyz);;All files (*.*)");
    QTest::newRow("no flags") << two << false << false
                              << QStringLiteral("Alpha files (*.abc);;Xyz files (*.xyz)");
    // A combined entry would repeat the single one, so the flag has no effect with fewer than two
    // suffixes.
    QTest::newRow("one suffix lists no known types") << QStringList{QStringLiteral(".xyz")} << false << true
                                                     << QStringLiteral("Xyz files (*.xyz)");
    // A suffix without a description is kept; the blank before the bracket remains.
    QTest::newRow("no description") << QStringList{QStringLiteral(".bare")} << false << false
                                    << QStringLiteral(" (*.bare)");
    QTest::newRow("only all files") << QStringList() << true << true << QStringLiteral("All files (*.*)");
    QTest::newRow("nothing") << QStringList() << false << false << QString();
}

void TestGFileDialog::filterString()
{
    QFETCH(QStringList, suffixes);
    QFETCH(bool, allFiles);
    QFETCH(bool, allKnownTypes);
    QFETCH(QString, filter);
    const QHash<QString, QString> descriptions{{QStringLiteral(".abc"), QStringLiteral("Alpha files")},
                                               {QStringLiteral(".xyz"), QStringLiteral("Xyz files")}};
    QCOMPARE(GFileDialog::buildFilter(filtersOf(suffixes, descriptions), allFiles, allKnownTypes), filter);
}

void TestGFileDialog::overlayHandlerNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("present");
    QTest::newRow("none") << QStringList() << false;
    // Neither the leading blanks nor the trailing 1 prevents a match.
    QTest::newRow("blanks around the name") << QStringList{QStringLiteral("other"), QStringLiteral("   DBRShellOverlay1")}
                                            << true;
    // The known name may stand in the middle of a longer one.
    QTest::newRow("backup handler") << QStringList{QStringLiteral("xDBARFileBackupedy")} << true;
    QTest::newRow("case matters") << QStringList{QStringLiteral("dbrshelloverlay")} << false;
}

void TestGFileDialog::overlayHandlerNames()
{
    QFETCH(QStringList, names);
    QFETCH(bool, present);
    // This form judges the list it is given; the one without arguments uses the stored list, which
    // is still empty at this point.
    QCOMPARE(GFileDialog::overlayHandlerPresent(names), present);
    QVERIFY(!GFileDialog::shellOverlayHandlerPresent());
    GFileDialog::setShellIconOverlayHandlers(names);
    QCOMPARE(GFileDialog::shellIconOverlayHandlers(), names);
    QCOMPARE(GFileDialog::shellOverlayHandlerPresent(), present);
}

void TestGFileDialog::saveDialogAddsTheFirstSuffixAndRestoresTheTheme_data()
{
    QTest::addColumn<bool>("overlay");
    QTest::newRow("desktop dialog") << false;
    QTest::newRow("overlay handler installed") << true;
}

void TestGFileDialog::saveDialogAddsTheFirstSuffixAndRestoresTheTheme()
{
    QFETCH(bool, overlay);
    if (overlay)
        GFileDialog::setShellIconOverlayHandlers({QStringLiteral("DBRShellOverlay")});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Remembered so that the swap can be seen inside the dialog and its undoing afterwards.
    QPlatformTheme *const theme = QGuiApplicationPrivate::platform_theme;
    QList<bool> results;
    GFileDialog::setResultCallback([&results](bool chosen) { results.append(chosen); });

    bool proxied = false;
    bool nonNative = false;
    // The theme and the dialog option have to be read in here, while the dialog is open; after the
    // call the theme is back.
    onNextDialog([&](QFileDialog *dialog) {
        proxied = QGuiApplicationPrivate::platform_theme != theme;
        nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The name has no suffix. The first one in the filters, ".pdf", is added to give
        // "catalog.pdf"; ".png" plays no part.
        dialog->selectFile(folder.filePath(QStringLiteral("catalog")));
        static_cast<QDialog *>(dialog)->accept();
    });
    const DocumentFilters filters = filtersOf({QStringLiteral(".pdf"), QStringLiteral(".png")}, {});
    const QString chosen = GFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), folder.path(), filters);

    QCOMPARE(chosen, folder.filePath(QStringLiteral("catalog.pdf")));
    QCOMPARE(proxied, overlay);
    QCOMPARE(nonNative, overlay);
    QCOMPARE(QGuiApplicationPrivate::platform_theme, theme);
    // The callback reports once, with true for a file that was chosen.
    QCOMPARE(results, QList<bool>{true});
}

void TestGFileDialog::cancelledDialogsAnswerEmpty()
{
    // With the handler registered the theme is swapped, so the cancelled path has to restore it as
    // well.
    GFileDialog::setShellIconOverlayHandlers({QStringLiteral("DBRShellOverlay")});
    QPlatformTheme *const theme = QGuiApplicationPrivate::platform_theme;
    QList<bool> results;
    GFileDialog::setResultCallback([&results](bool chosen) { results.append(chosen); });

    onNextDialog([](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(GFileDialog::getSaveFileName(nullptr, QString(), QDir::tempPath(), {}).isEmpty());
    onNextDialog([](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(GFileDialog::getOpenFileName(nullptr, QString(), QDir::tempPath(), {}, true).isEmpty());
    onNextDialog([](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(GFileDialog::getExistingDirectory(nullptr, QString(), QDir::tempPath()).isEmpty());

    // Three dialogs are cancelled but two reports arrive: not each of these functions uses the
    // result callback.
    QCOMPARE(results, (QList<bool>{false, false}));
    QCOMPARE(QGuiApplicationPrivate::platform_theme, theme);
}

void TestGFileDialog::openDialogReturnsTheLocalPath_data()
{
    // Both dialog tests need the same column and the same two cases.
    saveDialogAddsTheFirstSuffixAndRestoresTheTheme_data();
}

void TestGFileDialog::openDialogReturnsTheLocalPath()
{
    QFETCH(bool, overlay);
    if (overlay)
        GFileDialog::setShellIconOverlayHandlers({QStringLiteral("DBARFileBackuped")});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("rose.pes"));
    // The open dialog accepts existing files, so an empty one is created first. Closing it leaves
    // just the name in use.
    QFile touch(file);
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();

    onNextDialog([&file](QFileDialog *dialog) {
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
    const DocumentFilters filters = filtersOf({QStringLiteral(".pes")}, {{QStringLiteral(".pes"), QStringLiteral("Designs")}});
    QCOMPARE(GFileDialog::getOpenFileName(nullptr, QString(), folder.path(), filters), file);

    // An answer serves one dialog, so it is registered again for the second call.
    onNextDialog([&file](QFileDialog *dialog) {
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
    // The variant for several files gives the same local path, wrapped in a list.
    QCOMPARE(GFileDialog::getOpenFileNames(nullptr, QString(), folder.path(), filters), QStringList{file});
}

QTEST_MAIN(TestGFileDialog)
#include "tst_gfiledialog.moc"
