/*
 * Exercises a dialog that offers data formats under the headings "popular", "generic" and "all"
 * and reports the identifier of the chosen one. The tests build their selector from the same three
 * constant lists, drive it through its widgets or by invoking methods by name, then read back the
 * list model, the selection and the dialog result. The last constructor argument sets the mode: an
 * empty identifier stands for a new document, a filled one for a conversion with that framework
 * preselected. Expected row numbers count headings too, so editing a list shifts them.
 */
#include "framework/app/gframeworkselector.h"
#include "tests/support/recordingmessageboxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

class Entry : public GFrameworkEntry
{
public:
    Entry(const QString &id, const QString &name)
        : m_id(id)
        , m_name(name)
    {
    }
    QString identifier() const override { return m_id; }
    QString displayName() const override { return m_name; }
    QIcon icon() const override { return QIcon(); }

private:
    QString m_id;
    QString m_name;
};

const Entry pes(QStringLiteral("pes"), QStringLiteral("Brother PES"));
const Entry dst(QStringLiteral("dst"), QStringLiteral("Tajima DST"));
const Entry svg(QStringLiteral("svg"), QStringLiteral("Generic SVG"));
const Entry csv(QStringLiteral("csv"), QStringLiteral("Generic CSV"));
const Entry jef(QStringLiteral("jef"), QStringLiteral("Janome JEF"));
// Listed under "all" while no filter is set, yet the filter tests expect it to be left out of the
// matches.
const Entry old(QStringLiteral("pcs"), QStringLiteral("PCS (Deprecated)"));

// The lists hold plain pointers to the constants above, which live until the program ends and so
// outlast each selector built here.
const QList<const GFrameworkEntry *> popular{&pes, &dst};
const QList<const GFrameworkEntry *> generic{&svg, &csv};
// DST, PES and SVG appear both here and in a shorter section, whereas CSV is only in "generic".
// That difference shows which section the filter takes its matches from.
const QList<const GFrameworkEntry *> all{&dst, &jef, &pes, &svg, &old};

// Display texts of the rows the list shows, headings included.
QStringList shownRows(const GFrameworkSelector &selector)
{
    QStringList rows;
    const QAbstractItemModel *model = selector.frameworkList()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data().toString());
    return rows;
}

// Each selected row becomes its row number and text. The number is needed because a framework can
// be listed twice: Tajima DST is row 2 under "popular" and row 7 under "all".
QStringList selectedRows(const GFrameworkSelector &selector)
{
    QStringList rows;
    for (const QModelIndex &index : selector.frameworkList()->selectionModel()->selectedIndexes())
        rows.append(QStringLiteral("%1 %2").arg(index.row()).arg(index.data().toString()));
    return rows;
}

} // namespace

// Catches https addresses that would otherwise go to the desktop and keeps them in order of
// arrival. The handler registration is process-wide, so an instance must exist before the click
// and be gone before a test that expects no handler.
class OpenedWebPages : public QObject
{
    Q_OBJECT

public:
    // The slot is looked up by the name "open" at run time, so renaming the slot means changing
    // this string as well.
    OpenedWebPages() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedWebPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

class TestGFrameworkSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sectionsInOrderWithHeadings();
    void newDocumentHidesTheOption();
    void conversionPreselectsFirstOccurrence();
    void typingFiltersTheAllSection_data();
    void typingFiltersTheAllSection();
    void downArrowMovesToTheFirstMatch();
    void okWithHeadingSelectedStaysOpen();
    void doubleClickChooses();
    void cancelRejects();
    void ownFormatLinkOpensTheRedirect();
    void ownFormatLinkThatNothingOpensIsTold();
    void headingsAreThinRows();
};

void TestGFrameworkSelector::sectionsInOrderWithHeadings()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(shownRows(selector),
             (QStringList{"---popular", "Brother PES", "Tajima DST", "---generic", "Generic SVG", "Generic CSV", "---all",
                          "Tajima DST", "Janome JEF", "Brother PES", "Generic SVG", "PCS (Deprecated)"}));
    QCOMPARE(selector.windowTitle(), QStringLiteral("Convert to framework"));
    QCOMPARE(selector.windowModality(), Qt::WindowModal);
    QVERIFY(selector.selectedFramework().isEmpty());
}

void TestGFrameworkSelector::newDocumentHidesTheOption()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    // A child of a hidden dialog reports itself invisible, so without showing the dialog first the
    // check box test would pass whatever the mode.
    selector.show();
    QVERIFY(!selector.applyDefaultsCheckbox()->isVisible());
    QCOMPARE(selector.okButton()->text(), QStringLiteral("OK"));
    QVERIFY(!selector.okButton()->isEnabled());
    QVERIFY(selectedRows(selector).isEmpty());
}

void TestGFrameworkSelector::conversionPreselectsFirstOccurrence()
{
    // "dst" is present under both "popular" and "all", so this also settles which of the two rows
    // gets selected.
    GFrameworkSelector selector(nullptr, popular, generic, all, QStringLiteral("dst"));
    selector.show();
    QVERIFY(selector.applyDefaultsCheckbox()->isVisible());
    QVERIFY(selector.applyDefaults());
    QCOMPARE(selector.okButton()->text(), QStringLiteral("Convert"));
    // In "popular", not again in "all".
    QCOMPARE(selectedRows(selector), QStringList{"2 Tajima DST"});
    QVERIFY(selector.okButton()->isEnabled());
    QVERIFY(selector.okButton()->isDefault());
    QTest::mouseClick(selector.okButton(), Qt::LeftButton);
    QCOMPARE(selector.result(), int(QDialog::Accepted));
    QCOMPARE(selector.selectedFramework(), QStringLiteral("dst"));
}

void TestGFrameworkSelector::typingFiltersTheAllSection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("matches only in all") << "pes" << QStringList{"Brother PES"};
    // "Generic CSV" matches the text as well but is missing from the result, because it is not in
    // the "all" list.
    QTest::newRow("case-insensitive") << "GENERIC" << QStringList{"Generic SVG"};
    // "PCS (Deprecated)" contains an "a" too, but deprecated entries are not offered as matches.
    QTest::newRow("several matches") << "a" << QStringList{"Tajima DST", "Janome JEF"};
    QTest::newRow("only a deprecated entry matches") << "PCS" << QStringList{};
    QTest::newRow("nothing matches") << "xyz" << QStringList{};
}

// Runs once per data row. Each run starts from a preselected "pes" with OK enabled, so the later
// checks prove that typing took both away.
void TestGFrameworkSelector::typingFiltersTheAllSection()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    GFrameworkSelector selector(nullptr, popular, generic, all, QStringLiteral("pes"));
    selector.show();
    // Keyboard focus is granted only in an active window, so the focus check below has to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&selector));
    QVERIFY(selector.filterLineEdit()->hasFocus());
    QVERIFY(selector.okButton()->isEnabled());
    QTest::keyClicks(selector.filterLineEdit(), typed);
    // The headings vanish along with the other two sections, so "pes" yields one row although
    // Brother PES is listed twice.
    QCOMPARE(shownRows(selector), rows);
    // Typing clears the selection: nothing to convert to until one is chosen.
    QVERIFY(selectedRows(selector).isEmpty());
    QVERIFY(!selector.okButton()->isEnabled());
    // Clearing the filter shows everything again.
    selector.filterLineEdit()->selectAll();
    QTest::keyClick(selector.filterLineEdit(), Qt::Key_Backspace);
    // Three "popular" rows, three "generic" rows and six "all" rows, each count including its
    // heading.
    QCOMPARE(shownRows(selector).size(), 12);
}

void TestGFrameworkSelector::downArrowMovesToTheFirstMatch()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    selector.show();
    QVERIFY(QTest::qWaitForWindowActive(&selector));
    // "j" matches Tajima DST and Janome JEF. With the headings filtered out, the first match is
    // row 0, where the down arrow has to land.
    QTest::keyClicks(selector.filterLineEdit(), QStringLiteral("j"));
    QTest::keyClick(selector.filterLineEdit(), Qt::Key_Down);
    QVERIFY(selector.frameworkList()->hasFocus());
    QCOMPARE(selectedRows(selector), QStringList{"0 Tajima DST"});
    QVERIFY(selector.okButton()->isEnabled());
    QTest::mouseClick(selector.okButton(), Qt::LeftButton);
    QCOMPARE(selector.result(), int(QDialog::Accepted));
    QCOMPARE(selector.selectedFramework(), QStringLiteral("dst"));
}

void TestGFrameworkSelector::okWithHeadingSelectedStaysOpen()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    selector.show();
    QVERIFY(QTest::qWaitForWindowActive(&selector));
    // Return without a filter picks the first row, the "popular" heading,
    // which cannot be selected: there is nothing to accept.
    QTest::keyClick(selector.filterLineEdit(), Qt::Key_Return);
    QVERIFY(selector.frameworkList()->hasFocus());
    QVERIFY(selectedRows(selector).isEmpty());
    QVERIFY(!selector.okButton()->isEnabled());
    // A disabled button ignores clicks, so the slot is invoked by name to check that it refuses an
    // empty selection by itself.
    QMetaObject::invokeMethod(&selector, "createButtonClicked");
    QVERIFY(selector.isVisible());
    QVERIFY(selector.selectedFramework().isEmpty());
}

void TestGFrameworkSelector::doubleClickChooses()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    QListView *list = selector.frameworkList();
    // The signal is emitted by name, so no real mouse event or visible list is needed. Row 0 is a
    // heading, and the dialog result must keep its initial value, Rejected.
    QMetaObject::invokeMethod(list, "doubleClicked", Q_ARG(QModelIndex, list->model()->index(0, 0)));
    QCOMPARE(selector.result(), int(QDialog::Rejected));
    // Row 8 is Janome JEF: the first two sections fill rows 0 to 5, the "all" heading is row 6 and
    // Tajima DST is row 7.
    QMetaObject::invokeMethod(list, "doubleClicked", Q_ARG(QModelIndex, list->model()->index(8, 0)));
    QCOMPARE(selector.result(), int(QDialog::Accepted));
    QCOMPARE(selector.selectedFramework(), QStringLiteral("jef"));
}

void TestGFrameworkSelector::cancelRejects()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QStringLiteral("pes"));
    selector.show();
    // A fresh dialog already has the result Rejected, so only the signal proves that Cancel did
    // something.
    QSignalSpy rejected(&selector, &QDialog::rejected);
    selector.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(rejected.count(), 1);
    // "pes" was preselected, yet a highlighted row does not count as chosen when the dialog is
    // cancelled.
    QVERIFY(selector.selectedFramework().isEmpty());
}

void TestGFrameworkSelector::ownFormatLinkOpensTheRedirect()
{
    // Must be in place before the click, so that the address ends up in the list instead of a
    // browser.
    OpenedWebPages pages;
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    auto *link = selector.findChild<QAbstractButton *>(QStringLiteral("createExporterLabel"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("Create your own data format..."));
    link->click();
    QCOMPARE(pages.urls.size(), 1);
    QVERIFY2(pages.urls.first().toString().contains(QStringLiteral("custom-exporter")),
             qPrintable(pages.urls.first().toString()));
}

// Handed straight to the desktop, the link did nothing visible without a
// browser.
void TestGFrameworkSelector::ownFormatLinkThatNothingOpensIsTold()
{
    RecordingMessageBoxes boxes;
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    selector.findChild<QAbstractButton *>(QStringLiteral("createExporterLabel"))->click();
    // No handler is registered here, so the attempt to open the page fails and must end in exactly
    // one message that names the address.
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QVERIFY(boxes.shown().first().informativeText.contains(QStringLiteral("custom-exporter")));
}

void TestGFrameworkSelector::headingsAreThinRows()
{
    GFrameworkSelector selector(nullptr, popular, generic, all, QString());
    QListView *list = selector.frameworkList();
    QStyleOptionViewItem option;
    option.font = list->font();
    const QSize heading = list->itemDelegate()->sizeHint(option, list->model()->index(0, 0));
    // A heading is one line of text high, while the framework row checked next is 40 pixels high.
    QCOMPARE(heading, QSize(4, QFontMetrics(option.font).height()));
    QCOMPARE(list->itemDelegate()->sizeHint(option, list->model()->index(1, 0)).height(), 40);
    // Painting a heading draws its title between two lines.
    QImage image(300, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The delegate paints inside this rectangle, so it must be set before the call and match the
    // image size.
    option.rect = QRect(0, 0, 300, 30);
    list->itemDelegate()->paint(&painter, option, list->model()->index(0, 0));
    // Ending the painter completes the drawing before pixels are read.
    painter.end();
    // For a height of 30 the integer centre is (0 + 29) / 2 = 14. The lines are probed there at x
    // = 5 and x = 294, near both ends, and row 17 must still be white, which shows that the lines
    // are thin.
    const int middle = option.rect.center().y();
    QVERIFY(image.pixelColor(5, middle) != QColor(Qt::white));
    QVERIFY(image.pixelColor(294, middle) != QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, middle + 3), QColor(Qt::white));
}

// Widgets need a running application object, which this macro creates before the test slots run.
QTEST_MAIN(TestGFrameworkSelector)
#include "tst_gframeworkselector.moc"
