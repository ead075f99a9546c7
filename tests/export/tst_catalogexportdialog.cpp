/*
 * Builds the catalog export dialog from design counts and checks its radio buttons, its config(),
 * its accept button and the paper it writes to the settings. Every test sets up a SettingsSandbox
 * and a FakePrinters before the first dialog, because the dialog's paper choice depends on the
 * stored value and on the printer. The papers are compared as QPageSize ids: 0 is Letter, 7 is A4.
 */
#include "export/catalogexportdialog.h"
#include "library/globalsettings.h"
#include "tests/export/fakeprinters.h"
#include "tests/support/settingssandbox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The export dialog: which designs, which paper.
class TestCatalogExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void designChoices_data();
    void designChoices();
    void acceptButtonSaysWhatFollows();
    void acceptStoresThePaperCancelDoesNot();
    void storedPaperIsPreselected();

private:
    static QRadioButton *button(CatalogExportDialog &dialog, const QString &textStart);
};

// Matches by the start of the label because the labels end in a count, as in "All designs (10)".
// Gives nullptr when no label fits, so callers check the result before using it.
QRadioButton *TestCatalogExportDialog::button(CatalogExportDialog &dialog, const QString &textStart)
{
    for (QRadioButton *radio : dialog.findChildren<QRadioButton *>()) {
        if (radio->text().startsWith(textStart))
            return radio;
    }
    return nullptr;
}

// In the designSet column 0 stands for all designs, 1 for the visible ones and 2 for the selected
// ones. A selection is preferred, then a filter that leaves something, then everything.
void TestCatalogExportDialog::designChoices_data()
{
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("visibleShown");
    QTest::addColumn<bool>("selectedEnabled");
    QTest::addColumn<int>("designSet");
    QTest::newRow("nothing selected, filter shows all") << 10 << 10 << 0 << false << false << 0;
    QTest::newRow("selection wins") << 10 << 4 << 2 << true << true << 2;
    QTest::newRow("filter narrows") << 10 << 4 << 0 << true << false << 1;
    // 0 of 10 differs from the total, so the visible choice is shown, but the preselection still
    // falls back to all designs.
    QTest::newRow("filter shows nothing") << 10 << 0 << 0 << true << false << 0;
    QTest::newRow("empty library") << 0 << 0 << 0 << false << false << 0;
}

void TestCatalogExportDialog::designChoices()
{
    QFETCH(int, all);
    QFETCH(int, visible);
    QFETCH(int, selected);
    QFETCH(bool, visibleShown);
    QFETCH(bool, selectedEnabled);
    QFETCH(int, designSet);
    SettingsSandbox sandbox;
    FakePrinters printers;
    CatalogExportDialog dialog(nullptr, false, all, visible, selected);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export Catalog"));
    QRadioButton *allButton = button(dialog, "All designs");
    QRadioButton *visibleButton = button(dialog, "Currently visible designs");
    QRadioButton *selectedButton = button(dialog, "Selected designs");
    QVERIFY(allButton && visibleButton && selectedButton);
    QCOMPARE(allButton->text(), QStringLiteral("All designs (%1)").arg(all));
    QCOMPARE(visibleButton->text(), QStringLiteral("Currently visible designs (%1)").arg(visible));
    QCOMPARE(selectedButton->text(), QStringLiteral("Selected designs (%1)").arg(selected));
    // The dialog is not shown here, so isVisible() would be false for every button; isHidden()
    // tells whether this one was hidden explicitly.
    QCOMPARE(!visibleButton->isHidden(), visibleShown);
    QCOMPARE(selectedButton->isEnabled(), selectedEnabled);
    QCOMPARE(dialog.config().designSet, designSet);
    // The user's own choice is what the config tells.
    allButton->setChecked(true);
    QCOMPARE(dialog.config().designSet, 0);
}

void TestCatalogExportDialog::acceptButtonSaysWhatFollows()
{
    SettingsSandbox sandbox;
    FakePrinters printers;
    for (bool print : {false, true}) {
        CatalogExportDialog dialog(nullptr, print, 1, 1, 0);
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QStringList texts;
        for (QAbstractButton *b : box->buttons()) {
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                texts << b->text();
        }
        // Comparing the whole list also proves that there is exactly one button with the accept
        // role.
        QCOMPARE(texts, QStringList{print ? QStringLiteral("Print") : QStringLiteral("Save PDF")});
        QVERIFY(box->button(QDialogButtonBox::Cancel));
    }
}

void TestCatalogExportDialog::acceptStoresThePaperCancelDoesNot()
{
    SettingsSandbox sandbox;
    FakePrinters printers;
    GlobalSettings().setValue(QStringLiteral("catalogPageSize"), 7);
    {
        CatalogExportDialog dialog(nullptr, false, 3, 3, 0);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("catalogPageSizeCombo"));
        QVERIFY(combo);
        // The items carry page size ids as data, so findData(0) picks the US Letter row, wherever
        // it stands in the list.
        combo->setCurrentIndex(combo->findData(0));
        dialog.reject();
        QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")).toInt(), 7);
    }
    {
        CatalogExportDialog dialog(nullptr, false, 3, 3, 0);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("catalogPageSizeCombo"));
        combo->setCurrentIndex(combo->findData(0));
        QCOMPARE(dialog.config().pageSizeId, 0);
        dialog.findChild<QDialogButtonBox *>()->buttons().first()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")).toInt(), 0);
    }
    {
        // Accepting writes the combo's value even when it was not touched.
        GlobalSettings().remove(QStringLiteral("catalogPageSize"));
        // With no stored paper, the printer's A4 gives the preselection that accept() has to
        // write.
        printers.paper = QPageSize(QPageSize::A4);
        CatalogExportDialog dialog(nullptr, true, 3, 3, 0);
        // Removed again after construction, so a value found at the end was written by accept(). A
        // key that is still absent would read as 0, not 7.
        GlobalSettings().remove(QStringLiteral("catalogPageSize"));
        dialog.accept();
        QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")).toInt(), 7);
    }
}

void TestCatalogExportDialog::storedPaperIsPreselected()
{
    SettingsSandbox sandbox;
    // The test stores no paper itself: Letter reaches the combo by way of the printer's default.
    FakePrinters printers{QPageSize(QPageSize::Letter)};
    CatalogExportDialog dialog(nullptr, false, 1, 1, 0);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("catalogPageSizeCombo"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("A4"));
    QCOMPARE(combo->itemText(1), QStringLiteral("US Letter"));
    QCOMPARE(combo->currentText(), QStringLiteral("US Letter"));
    QCOMPARE(dialog.selectedPageSize(), 0);
    // Without a current item the dialog answers 7, A4, even though Letter was preselected.
    combo->setCurrentIndex(-1);
    QCOMPARE(dialog.selectedPageSize(), 7);
}

QTEST_MAIN(TestCatalogExportDialog)
#include "tst_catalogexportdialog.moc"
