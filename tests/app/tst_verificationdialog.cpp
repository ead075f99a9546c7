/*
 * Drives a VerificationDialog through its two views: the checking view, while a
 * VerificationScanController runs, and the result view that showCulprits() switches to. The tests
 * play the scan themselves by emitting its signals, starting or cancelling it, then read the
 * dialog's labels, list and buttons back. Each test makes its scan before its dialog, as the
 * dialog is given a raw pointer and has to be destroyed first. Settings live in an ini file in a
 * temporary tree that is new for every test row.
 */
#include "app/verificationdialog.h"
#include "framework/app/translations.h"
#include "framework/core/gsettings.h"
#include "framework/core/gsettingsbase.h"
#include "previews/verificationscancontroller.h"
#include "tests/support/labellinks.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Finds hidden buttons too, so a test can ask for one and check that it is not visible. The text
// must match exactly as displayed, hence translated when a language is installed. No match ends
// the whole test program, so callers use the result unchecked.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    qFatal("no button %s", qPrintable(text));
}

// The consent text is recognised by its link, not by an object name; the first label with one
// wins.
QLabel *consentLabel(QDialog &dialog)
{
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text().contains(QStringLiteral("href=")))
            return label;
    qFatal("no consent label");
}

} // namespace

class TestVerificationDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void escapeWhileRunningCancelsAndFinishedCloses();
    void followsTheScan();
    void resultView();
    void culpritTipsShowPathsAsWritten_data();
    void culpritTipsShowPathsAsWritten();
    void submitAndEscapeOnTheResult_data();
    void submitAndEscapeOnTheResult();
    void privacyLinkIsTheConfiguredOne();
    void privacyLinkThatNothingOpensIsTold();
    void consentReadsWholeInTheResult_data();
    void consentReadsWholeInTheResult();

private:
    // A scan that keeps running: its child program does not exist and the
    // per-file timeout is far away.
    std::unique_ptr<VerificationScanController> runningScan();

    std::unique_ptr<TemporaryTree> m_tree;
};

void TestVerificationDialog::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("appdata");
    GSettingsBase::setIniFile(m_tree->path("settings.ini"));
    // The temporary QSettings writes the value to the file when it is destroyed at the end of this
    // statement, before a test builds its dialog.
    QSettings(m_tree->path("settings.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("applicationDataPath"), m_tree->path("appdata"));
}

void TestVerificationDialog::cleanup()
{
    // consentReadsWholeInTheResult hands a language to this same state; the other tests look
    // buttons up by their English text.
    installTranslations(translationState(), QString());
    // The settings let go of the ini file before the tree that holds it is removed.
    GSettingsBase::setIniFile(QString());
    m_tree.reset();
}

// The scan is returned unstarted and belongs to the caller. The two designs it lists are not
// created on disk.
std::unique_ptr<VerificationScanController> TestVerificationDialog::runningScan()
{
    auto scan = std::make_unique<VerificationScanController>(QStringList{"/d/a.pes", "/d/b.pes"});
    scan->setProgramPath(m_tree->path("no-such-program"));
    scan->setTimeouts(600000, 600000);
    return scan;
}

void TestVerificationDialog::escapeWhileRunningCancelsAndFinishedCloses()
{
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    bool visibleAtFinish = false;
    // As start-up binds it: the scan's end closes the dialog.
    connect(scan.get(), &VerificationScanController::finished, &dialog, [&] {
        // Read before accept(), which hides the dialog: true here means that Escape had not closed
        // the window ahead of the scan's end.
        visibleAtFinish = dialog.isVisible();
        dialog.accept();
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    scan->start();
    QCOMPARE(scan->scanState().snapshot().status, VerificationScanState::Running);

    // No wait follows, so the whole chain has to run inside this call: Escape cancels the scan,
    // the scan emits finished, and the handler above accepts the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(scan->scanState().snapshot().status, VerificationScanState::Cancelled);
    QVERIFY(visibleAtFinish);
    QVERIFY(!dialog.isVisible());
    // QDialog's own handling of Escape would give Rejected; Accepted shows that the close came
    // from the handler.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestVerificationDialog::followsTheScan()
{
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    dialog.show();
    // Emitted by hand, so no child program is involved. The name has opening tags only: a closing
    // tag's slash would count as a folder separator and cut the name.
    emit scan->fileStarted(QStringLiteral("/designs/<b>rose<i>.pes"));
    // The total of 7 differs from the 2 given to the constructor, so the bar's maximum can only
    // pass if it follows the signal.
    emit scan->progress(3, 7);
    QCOMPARE(dialog.findChild<QLabel *>("currentFileLabel")->text(), QStringLiteral("<b>rose<i>.pes"));
    // text() returns the raw string whatever the format, so the comparison above would pass even
    // if the label rendered the tags.
    QCOMPARE(dialog.findChild<QLabel *>("currentFileLabel")->textFormat(), Qt::PlainText);
    auto *bar = dialog.findChild<QProgressBar *>();
    QCOMPARE(bar->maximum(), 7);
    QCOMPARE(bar->value(), 3);

    // Cancel while running leaves the window to the scan's end.
    button(dialog, "Cancel")->click();
    QCOMPARE(scan->scanState().snapshot().status, VerificationScanState::Cancelled);
    // Nothing is connected to finished in this test, so the window stays open unless the Cancel
    // button closes it by itself.
    QVERIFY(dialog.isVisible());
}

void TestVerificationDialog::resultView()
{
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    dialog.show();
    QVERIFY(!button(dialog, "Submit files")->isVisible());
    dialog.showCulprits({"/d/one/rose.pes", "/d/two/tulip.dst"});

    // Takes the first label among the dialog's children, so the headline must stay ahead of any
    // other label there.
    QVERIFY(dialog.findChildren<QLabel *>().first()->text().startsWith("2 design file(s) crashed preview generation"));
    auto *list = dialog.findChild<QListWidget *>();
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("tulip.dst"));
    QCOMPARE(list->item(1)->toolTip(), QStringLiteral("/d/two/tulip.dst"));
    // Exactly this flag: the item is neither selectable nor editable, and the click below confirms
    // it for selection.
    QCOMPARE(list->item(0)->flags(), Qt::ItemIsEnabled);
    // An item view takes mouse events on its viewport, and visualItemRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!dialog.findChild<QProgressBar *>()->isVisible());
    QVERIFY(!button(dialog, "Cancel")->isVisible());
    QVERIFY(button(dialog, "Continue")->isVisible());
    QVERIFY(button(dialog, "Submit files")->isDefault());
}

void TestVerificationDialog::culpritTipsShowPathsAsWritten_data()
{
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.fileName;
}

// A tool tip is rich text when it looks like markup: the path of a design
// named "<a href=...>rose.pes" showed as a link to another address.
void TestVerificationDialog::culpritTipsShowPathsAsWritten()
{
    QFETCH(QString, name);
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 1);
    // The list shows the part after the last slash, so a name has to be free of slashes for the
    // text check to hold.
    const QString path = QStringLiteral("/d/") + name;
    dialog.showCulprits({path});
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(list->item(0)->text(), name);
    // Compared as the user would see it, since the stored tip may carry escapes for a name that
    // looks like markup.
    QCOMPARE(shownToolTip(list->item(0)->toolTip()), path);
    QCOMPARE(toolTipLinks(list->item(0)->toolTip()), QStringList());
}

void TestVerificationDialog::submitAndEscapeOnTheResult_data()
{
    QTest::addColumn<QString>("action");
    // How many times submitRequested is expected; a row without a button text presses Escape
    // instead.
    QTest::addColumn<int>("submitted");

    QTest::newRow("submit") << "Submit files" << 1;
    QTest::newRow("continue") << "Continue" << 0;
    QTest::newRow("escape") << "" << 0;
}

void TestVerificationDialog::submitAndEscapeOnTheResult()
{
    QFETCH(QString, action);
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    // With the scan ended, Escape has nothing to cancel and must close the dialog, unlike in the
    // running case.
    scan->cancel(); // the scan is over
    dialog.show();
    dialog.showCulprits({"/d/rose.pes"});
    QSignalSpy submitted(&dialog, &VerificationDialog::submitRequested);
    if (action.isEmpty())
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        button(dialog, action)->click();
    // QTEST compares with the row's own column, which is an int, so the size is converted to that
    // type.
    QTEST(int(submitted.size()), "submitted");
    QVERIFY(!dialog.isVisible());
    // The result code is the same for all three rows; only the signal tells submitting from
    // continuing.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The link once pointed at an address built into the program.
void TestVerificationDialog::privacyLinkIsTheConfiguredOne()
{
    // Set before the dialog is built. The ampersand is there on purpose: a=1&b=2 has to appear as
    // a=1&amp;b=2 inside the href attribute.
    GSettings().setValue(QStringLiteral("services/privacy"), QStringLiteral("https://privacy.example.org/p?a=1&b=2"));
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    QStringList consent;
    // Collects every label with a link instead of using consentLabel(), so that a second one would
    // be noticed.
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("href=")))
            consent.append(label->text());
    }
    QCOMPARE(consent.size(), 1);
    QVERIFY2(consent.first().contains(QStringLiteral("<a href=\"https://privacy.example.org/p?a=1&amp;b=2\">")),
             qPrintable(consent.first()));
}

// QLabel's own opening of a link only logs that no browser was found: the
// click seemed to do nothing, at the moment the user is asked for his files.
void TestVerificationDialog::privacyLinkThatNothingOpensIsTold()
{
    const QString policy = QStringLiteral("https://privacy.example.org/policy");
    GSettings().setValue(QStringLiteral("services/privacy"), policy);
    // Made before the click, so that the box which the click brings up is recorded.
    RecordingMessageBoxes boxes;
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    dialog.showCulprits({QStringLiteral("/d/a.pes")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(clickShownLink(consentLabel(dialog)));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QCOMPARE(boxes.shown().first().informativeText.trimmed(), policy);
    QVERIFY(dialog.isVisible());
}

void TestVerificationDialog::consentReadsWholeInTheResult_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "it", "ja", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The result view used to keep the checking view's size: the consent text
// stopped after two lines, and its privacy-policy link was out of sight at
// the moment the user is asked to send his files.
void TestVerificationDialog::consentReadsWholeInTheResult()
{
    QFETCH(QString, language);
    // Comes before the dialog is built, so that its texts are made in this language.
    installTranslations(translationState(), language);
    auto scan = runningScan();
    VerificationDialog dialog(scan.get(), 2);
    dialog.show();
    // The window is on screen at the checking view's size before the switch; showing the result at
    // once would not test the growth.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.showCulprits({"/d/one/rose.pes"});
    QCoreApplication::processEvents(); // the layout's pending request

    QLabel *consent = consentLabel(dialog);
    QVERIFY(consent->isVisible());
    // The text wraps, so the height it needs depends on the width the layout gave it, and differs
    // by language.
    const int needed = consent->heightForWidth(consent->width());
    QVERIFY2(needed <= consent->height(), qPrintable(QStringLiteral("%1 of the %2 pixels the text needs at %3 wide")
                                                         .arg(consent->height())
                                                         .arg(needed)
                                                         .arg(consent->width())));
    // A label can be tall enough and still reach past the window's edge, so its rectangle is also
    // checked in the dialog's coordinates.
    const QRect shown(consent->mapTo(&dialog, QPoint(0, 0)), consent->size());
    QVERIFY2(dialog.rect().contains(shown), qPrintable(QStringLiteral("the text lies at %1,%2 %3x%4 in a %5x%6 dialog")
                                                           .arg(shown.x())
                                                           .arg(shown.y())
                                                           .arg(shown.width())
                                                           .arg(shown.height())
                                                           .arg(dialog.width())
                                                           .arg(dialog.height())));
    // Looked up in the dialog's translation context, as the English text would match no button
    // once it is translated.
    QVERIFY(button(dialog, QCoreApplication::translate("VerificationDialog", "Submit files"))->isDefault());
}

QTEST_MAIN(TestVerificationDialog)
#include "tst_verificationdialog.moc"
