/*
 * Checks the properties panel for no, one and several selected designs: the texts in its value
 * rows, the state of its editors, and how edits of notes and tags reach the designs and the undo
 * stack. init() gives each test a new project and a box with an empty selection; tests create
 * designs with design(), pass them to setSelectedFiles() and read rows by index: 0 file, 1 name, 2
 * size, 3 stitches, 4 number of threads. The last tests compare grabbed pictures and tool tips,
 * which depend on the style that initTestCase() installs for the whole process.
 */
#include "framework/gui/colorschemesource.h"
#include "framework/gui/propertystringmultilineedit.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"
#include "framework/properties/gundostack.h"
#include "library/globalsettings.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "library/threadpool.h"
#include "tests/support/contrast.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/showntext.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/propertiesbox.h"
#include "ui/panels/rightsidebar.h"
#include "ui/panels/taglabel.h"
#include "ui/panels/tagwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

#include <memory>

class TestPropertiesBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noSelectionShowsDashes();
    void oneDesignFillsTheRows();
    void nameRowOnlyForADistinctName_data();
    void nameRowOnlyForADistinctName();
    void severalDesignsShowTheirCount();
    void changesOfTheShownDesignUpdateItsRows();
    void notesOverSeveralDesignsAreOneUndoStep();
    void tagsOverSeveralDesignsAreOneUndoStep();
    void notesTimerRestartsOnTypingKeysOnly();
    void widthDoesNotDependOnTheSelection();
    void problemOfTheOneDesignIsShown();
    void longValuesShowAnEllipsis_data();
    void longValuesShowAnEllipsis();
    void toolTipsShowNamesAsWritten_data();
    void toolTipsShowNamesAsWritten();
    void notesBoxIsFramedInBothSchemes_data();
    void notesBoxIsFramedInBothSchemes();

private:
    // Adds a record with the given notes and then clears the project's whole undo stack, so a test
    // that counts undo steps starts at zero. Setters called later need another clear() before the
    // count, as in tagsOverSeveralDesignsAreOneUndoStep().
    QSharedPointer<IFile> design(const QString &path, const QString &notes = QString());
    // Text of a value row as held by the label, not as painted: a name that is cut on screen is
    // still complete here.
    QString value(int row) const { return m_box->valueLabels().at(row)->text(); }

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<RecordedActions> m_recorded;
    std::unique_ptr<PropertiesBox> m_box;
};

void TestPropertiesBox::initTestCase()
{
    // The program's palettes and style sheets.
    installApplicationStyle(qApp, toolTipStyleSheet);
}

void TestPropertiesBox::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_recorded = std::make_unique<RecordedActions>();
    m_box = std::make_unique<PropertiesBox>(nullptr, m_library->project);
    // An explicit empty selection puts the box into its "none selected" state, on which several
    // tests build.
    m_box->setSelectedFiles({});
}

void TestPropertiesBox::cleanup()
{
    // The box was built on the project, so it goes before m_library, which holds the project.
    m_box.reset();
    m_recorded.reset();
    m_library.reset();
}

QSharedPointer<IFile> TestPropertiesBox::design(const QString &path, const QString &notes)
{
    QSharedPointer<IFile> file = m_library->addRecord(path);
    file->setNotes(notes);
    m_library->project->undoStack()->clear();
    return file;
}

void TestPropertiesBox::noSelectionShowsDashes()
{
    // Row 0 always says how much is selected; the other rows fall back to a dash. Both editors are
    // disabled, as there is no design to write to.
    QCOMPARE(value(0), QStringLiteral("none selected"));
    for (int row = 1; row < 5; ++row)
        QCOMPARE(value(row), QStringLiteral("-"));
    QVERIFY(!m_box->notesEditor()->widget()->isEnabled());
    QVERIFY(m_box->tagEditor()->tagLabels().isEmpty());
    QVERIFY(!m_box->tagEditor()->comboBox()->isEnabled());
}

void TestPropertiesBox::oneDesignFillsTheRows()
{
    QSharedPointer<IFile> file = design("/lib/sub/rose.pes");
    file->setName("Rose");
    // Sizes are in millimetres, so 100 x 80 appears unchanged while metric units are set.
    file->setDesignSize(QSizeF(100, 80));
    file->setStitchCount(12345);
    ThreadPool *pool = m_library->project->threadPool();
    // The ids must come from the project's own pool. Two different threads give the "2" in row 4.
    file->setThreadIds({pool->findOrAddThread(Qt::red, "Red", "")->id(), pool->findOrAddThread(Qt::blue, "Blue", "")->id()});
    m_box->setSelectedFiles({file});
    QCOMPARE(value(0), QStringLiteral("rose.pes"));
    // The row shows only the file name; the tool tip is where the full path can be read.
    QCOMPARE(m_box->valueLabels().at(0)->toolTip(), QStringLiteral("/lib/sub/rose.pes"));
    QCOMPARE(value(1), QStringLiteral("Rose"));
    QCOMPARE(value(2), QStringLiteral("100mm x 80mm"));
    QCOMPARE(value(3), QStringLiteral("12345"));
    QCOMPARE(value(4), QStringLiteral("2"));
}

void TestPropertiesBox::nameRowOnlyForADistinctName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    // The file is /lib/rose.pes in each row, so "rose.pes" repeats what row 0 shows and is hidden,
    // while "Rose" differs and is shown.
    QTest::newRow("no name") << QString() << false;
    QTest::newRow("name equals the file name") << "rose.pes" << false;
    QTest::newRow("distinct name") << "Rose" << true;
    QTest::newRow("name as markup shows as typed") << "<b>Rose</b>" << true;
}

void TestPropertiesBox::nameRowOnlyForADistinctName()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    // isVisible() is false for a child whose window isn't shown, so without this call the rows
    // that expect true would fail.
    m_box->show();
    QSharedPointer<IFile> file = design("/lib/rose.pes");
    file->setName(name);
    m_box->setSelectedFiles({file});
    QCOMPARE(m_box->nameCaption()->isVisible(), shown);
    QCOMPARE(m_box->valueLabels().at(1)->isVisible(), shown);
    // Plain text keeps a name such as "<b>Rose</b>" from being drawn in bold without its tags.
    QCOMPARE(m_box->valueLabels().at(1)->textFormat(), Qt::PlainText);
}

void TestPropertiesBox::severalDesignsShowTheirCount()
{
    // Equal notes on both designs are shown as one common text; only when they differ does the
    // editor turn empty.
    QSharedPointer<IFile> a = design("/lib/a.pes", "same");
    QSharedPointer<IFile> b = design("/lib/b.pes", "same");
    m_box->setSelectedFiles({a, b});
    QCOMPARE(value(0), QStringLiteral("2 selected"));
    QVERIFY(m_box->valueLabels().at(0)->toolTip().isEmpty());
    for (int row = 1; row < 5; ++row)
        QCOMPARE(value(row), QStringLiteral("-"));
    auto *notes = qobject_cast<QTextEdit *>(m_box->notesEditor()->widget());
    QVERIFY(notes->isEnabled());
    QCOMPARE(notes->toPlainText(), QStringLiteral("same"));

    b->setNotes("other");
    m_box->setSelectedFiles({a, b});
    QVERIFY(notes->toPlainText().isEmpty());
    // "multiple values" is the placeholder and not the text, so the editor's content stays empty
    // and the phrase can't be mistaken for notes.
    QCOMPARE(notes->placeholderText(), QStringLiteral("multiple values"));
}

void TestPropertiesBox::changesOfTheShownDesignUpdateItsRows()
{
    QSharedPointer<IFile> shown = design("/lib/a.pes");
    QSharedPointer<IFile> other = design("/lib/b.pes");
    shown->setStitchCount(1);
    m_box->setSelectedFiles({shown});
    // No second setSelectedFiles() here: the box observes the selected design and updates the row
    // by itself.
    shown->setStitchCount(2);
    QCOMPARE(value(3), QStringLiteral("2"));
    shown->setPath("/lib/moved.pes");
    QCOMPARE(value(0), QStringLiteral("moved.pes"));
    // The other design isn't selected, so its 99 must not reach row 3.
    other->setStitchCount(99);
    QCOMPARE(value(3), QStringLiteral("2"));

    // The unit is read when the row is filled, not when the setting changes.
    shown->setDesignSize(QSizeF(254, 254));
    // Row 2 keeps its millimetres until the size changes again. Then 254 / 25.4 = 10.0 and 127 /
    // 25.4 = 5.0 appear in inches.
    GlobalSettings().setImperialUnits(true);
    QCOMPARE(value(2), QStringLiteral("254mm x 254mm"));
    shown->setDesignSize(QSizeF(254, 127));
    QCOMPARE(value(2), QStringLiteral("10.0\" x 5.0\""));
    // Put back so that later tests read sizes in millimetres.
    GlobalSettings().setImperialUnits(false);

    // Observation stops with the selection.
    m_box->setSelectedFiles({other});
    // If the first design were still observed, row 3 would turn to 7; 99 is the count of the
    // design now selected.
    shown->setStitchCount(7);
    QCOMPARE(value(3), QStringLiteral("99"));
}

void TestPropertiesBox::notesOverSeveralDesignsAreOneUndoStep()
{
    QSharedPointer<IFile> a = design("/lib/a.pes", "one");
    QSharedPointer<IFile> b = design("/lib/b.pes", "two");
    // The third design already has the text that is about to be entered, so it doesn't change.
    // That is why the undo text says 2x for three selected designs, and why undo leaves this one
    // at "typed".
    QSharedPointer<IFile> c = design("/lib/c.pes", "typed");
    m_box->setSelectedFiles({a, b, c});
    auto *notes = qobject_cast<QTextEdit *>(m_box->notesEditor()->widget());
    // Goes to all selected designs at once, without key events or a wait.
    notes->setPlainText("typed");

    for (const QSharedPointer<IFile> &file : {a, b, c})
        QCOMPARE(file->notes(), QStringLiteral("typed"));
    GUndoStack *undo = m_library->project->undoStack();
    QCOMPARE(undo->count(), 1);
    QCOMPARE(undo->undoText(), QStringLiteral("'Notes' change (2x)"));
    // Undo must give each design its own former text back, not one common value.
    undo->undo();
    QCOMPARE(a->notes(), QStringLiteral("one"));
    QCOMPARE(b->notes(), QStringLiteral("two"));
    QCOMPARE(c->notes(), QStringLiteral("typed"));
}

void TestPropertiesBox::tagsOverSeveralDesignsAreOneUndoStep()
{
    QSharedPointer<IFile> a = design("/lib/a.pes");
    QSharedPointer<IFile> b = design("/lib/b.pes");
    QSharedPointer<IFile> c = design("/lib/c.pes");
    // Two of three designs carry the tag, which gives its label the state OnSomeSelected.
    a->setTags({"red"});
    b->setTags({"red"});
    m_library->project->setAllTags({"red"});
    // The setters above may leave undo steps of their own; the counts below are only about
    // addTag().
    m_library->project->undoStack()->clear();
    m_box->setSelectedFiles({a, b, c});
    TagWidget *editor = m_box->tagEditor();
    QCOMPARE(editor->tagLabels().size(), 1);
    QCOMPARE(editor->tagLabels().first()->multiSelect(), TagLabel::OnSomeSelected);

    // The blanks around the tag are trimmed, so this is the existing "red" and not a second tag.
    // It reaches the design that lacked it, as a single undo step.
    editor->addTag("  red ");
    QCOMPARE(c->tags(), QStringList{"red"});
    QCOMPARE(editor->tagLabels().first()->multiSelect(), TagLabel::OnAllSelected);
    GUndoStack *undo = m_library->project->undoStack();
    QCOMPARE(undo->count(), 1);
    QCOMPARE(undo->undoText(), QStringLiteral("add tag 'red'"));

    // A tag unknown to the project also enters its list of all tags, in sorted order. Both changes
    // share one step: the count rises from 1 to 2, and one undo takes the tag off the designs and
    // out of the list.
    editor->addTag("new");
    QCOMPARE(undo->count(), 2);
    QCOMPARE(m_library->project->allTags(), (QStringList{"new", "red"}));
    undo->undo();
    for (const QSharedPointer<IFile> &file : {a, b, c})
        QCOMPARE(file->tags(), QStringList{"red"});
    QCOMPARE(m_library->project->allTags(), QStringList{"red"});
    QCOMPARE(editor->tagLabels().size(), 1);
}

void TestPropertiesBox::notesTimerRestartsOnTypingKeysOnly()
{
    QSharedPointer<IFile> a = design("/lib/a.pes");
    m_box->setSelectedFiles({a});
    QWidget *notes = m_box->notesEditor()->widget();
    // A cursor key changes no text, so nothing may be reported, even after 900 ms. It has to be
    // tried before the typing keys, whose report would hide a wrong one.
    QTest::keyClick(notes, Qt::Key_Left);
    QTest::qWait(900);
    QVERIFY(!m_recorded->actions("Properties").contains("notes edited"));
    QTest::keyClick(notes, Qt::Key_A);
    // Two typing keys in quick succession are expected to end in one "notes edited", as the second
    // restarts the timer. The long timeout only matters on a slow machine; the check returns once
    // the count is 1.
    QTest::keyClick(notes, Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorded->actions("Properties").count("notes edited"), 1, 10000);
}

void TestPropertiesBox::widthDoesNotDependOnTheSelection()
{
    // Measured with nothing selected and compared again with a very long file name: the panel must
    // not change its width when the selection does. It still has to be wider than the text "none
    // selected".
    const int none = m_box->minimumContentWidth();
    QSharedPointer<IFile> a = design("/lib/a very long file name of a design that is wider.pes");
    m_box->setSelectedFiles({a});
    QCOMPARE(m_box->minimumContentWidth(), none);
    QVERIFY(none > m_box->valueLabels().at(0)->fontMetrics().horizontalAdvance("none selected"));
}

// A design that shows the error tile says why below its rows: asked again
// when its read has failed or its digest changes, hidden for several designs.
void TestPropertiesBox::problemOfTheOneDesignIsShown()
{
    QSharedPointer<IFile> broken = design("/lib/broken.pes");
    QSharedPointer<IFile> good = design("/lib/good.pes");
    QHash<QString, QString> problems;
    // The map is captured by reference, so the test can change the answers after the source is
    // set. An empty answer hides the label.
    m_box->setProblemSource([&problems](const QSharedPointer<IFile> &file) { return problems.value(file->path()); });
    m_box->show();
    QLabel *problem = m_box->problemLabel();

    m_box->setSelectedFiles({broken});
    QVERIFY(!problem->isVisible());
    problems.insert("/lib/broken.pes", "The design could not be read: Unexpected end of file.");
    // The box can't notice that the map has changed; without this call the label would stay
    // hidden.
    m_box->refreshProblem();
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), QStringLiteral("The design could not be read: Unexpected end of file."));
    QVERIFY(problem->wordWrap());

    // One of the two still has a problem, but the message would not say which, so it is hidden.
    m_box->setSelectedFiles({broken, good});
    QVERIFY(!problem->isVisible());
    m_box->setSelectedFiles({good});
    QVERIFY(!problem->isVisible());

    m_box->setSelectedFiles({broken});
    QVERIFY(problem->isVisible());
    problems.clear();
    // The new hash makes the box ask again by itself, this time without refreshProblem(). The
    // value doesn't matter, only that it changes.
    broken->setContentHash(QByteArray(16, '\x07'));
    QVERIFY(!problem->isVisible());
}

void TestPropertiesBox::longValuesShowAnEllipsis_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::TextElideMode>("mode");
    // A file name keeps its suffix.
    QTest::newRow("file name") << 0 << "random1-premier-rose-garden-border-with-leaves.pcs" << Qt::ElideMiddle;
    // A design name has no suffix to keep, so it is cut at its end.
    QTest::newRow("design name") << 1 << "A rose garden border with leaves and buds" << Qt::ElideRight;
}

// A long file name was cut at the panel's edge without an ellipsis
// ("random1-premier.pc"). The label as painted is compared with the
// shortened text painted by a plain label of the same size.
void TestPropertiesBox::longValuesShowAnEllipsis()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(Qt::TextElideMode, mode);
    // For row 1 the file gets a short name that differs from the design name; with equal names the
    // name row would be hidden.
    QSharedPointer<IFile> file = design(QStringLiteral("/lib/") + (row == 0 ? text : QStringLiteral("rose.pcs")));
    if (row == 1)
        file->setName(text);
    m_box->setSelectedFiles({file});
    m_box->resize(220, 400);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    QLabel *value = m_box->valueLabels().at(row);
    QCOMPARE(value->text(), text);
    const QFontMetrics metrics(value->font());
    // If the text fitted, nothing would be shortened and the comparison below would prove nothing,
    // for instance with a narrower font.
    QVERIFY2(metrics.horizontalAdvance(text) > value->contentsRect().width(), "the panel is wide enough for the text");

    // Shortened to the width that the value label has inside its margins, so both labels must
    // break the text at the same letter.
    QLabel expected(metrics.elidedText(text, mode, value->contentsRect().width()));
    QVERIFY(expected.text().contains(QChar(0x2026)));
    expected.setFont(value->font());
    QPalette palette = value->palette();
    // A plain QLabel paints with WindowText. It gets the value label's Text colour there,
    // otherwise the pictures would differ in colour alone.
    palette.setColor(QPalette::WindowText, value->palette().color(QPalette::Text));
    expected.setPalette(palette);
    // Margins and size must match as well, as the pictures are compared pixel by pixel.
    expected.setContentsMargins(value->contentsMargins());
    expected.setFixedSize(value->size());
    // Both pictures are brought to the same format, so that the comparison is about pixels and not
    // about how they are stored.
    const QImage shown = value->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage reference = expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A failed comparison of pictures says little in the log, so both are kept in the temporary
    // folder.
    if (shown != reference) {
        shown.save(QDir::temp().filePath(QStringLiteral("propertiesbox-shown.png")));
        reference.save(QDir::temp().filePath(QStringLiteral("propertiesbox-expected.png")));
    }
    QVERIFY2(shown == reference, qPrintable(QStringLiteral("\"%1\" is not shown as \"%2\"").arg(text, expected.text())));
}

void TestPropertiesBox::toolTipsShowNamesAsWritten_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.fileName << name.name;
}

// A tool tip is rich text when it looks like markup: the file's path and a
// cut design name showed "<a href=...>rose.pes" as a link to another address.
void TestPropertiesBox::toolTipsShowNamesAsWritten()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    // The long tail makes each name wider than the panel at 220 pixels, so the name is cut and
    // needs its tool tip.
    const QString designName = name + QStringLiteral(" a rose garden border with leaves and buds");
    QSharedPointer<IFile> file = design(QStringLiteral("/lib/") + fileName);
    file->setName(designName);
    m_box->setSelectedFiles({file});
    m_box->resize(220, 400);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    const QString pathTip = m_box->valueLabels().at(0)->toolTip();
    QCOMPARE(shownToolTip(pathTip), QStringLiteral("/lib/") + fileName);
    QCOMPARE(toolTipLinks(pathTip), QStringList());

    QLabel *nameValue = m_box->valueLabels().at(1);
    // Paints at once, so the tool tip is read after the label has been painted at its final width.
    nameValue->repaint();
    // The long name is wrapped in its tool tip, so the expected text goes through the same
    // wrapping with the same limit of 100.
    QCOMPARE(shownToolTip(nameValue->toolTip()), wrapToolTipText(designName, 100));
    QCOMPARE(toolTipLinks(nameValue->toolTip()), QStringList());
}

void TestPropertiesBox::notesBoxIsFramedInBothSchemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("selected");
    // Two schemes with and without a selection give four rows; the disabled editor has to show its
    // edge too.
    for (const bool dark : {false, true}) {
        const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QTest::newRow(qPrintable(scheme + QStringLiteral(", nothing selected"))) << dark << false;
        QTest::newRow(qPrintable(scheme + QStringLiteral(", one design"))) << dark << true;
    }
}

// In the side bar, which draws its scroll areas without frames, the notes
// box had none either: in the light scheme it could not be told from the
// panel, and not at all while nothing was selected. Its edge must stand out
// 3:1 from the panel around it.
void TestPropertiesBox::notesBoxIsFramedInBothSchemes()
{
    QFETCH(bool, dark);
    QFETCH(bool, selected);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    // The override applies to the whole process. The guard sets the light scheme again even when a
    // failed check leaves the function early.
    const auto light = qScopeGuard([] { ColorSchemeSource::instance().setOverride(ColorScheme::Light); });
    const std::unique_ptr<ProjectModels> models = createProjectModels(m_library->project);
    // Not m_box but a box inside the real side bar, since the missing frame came from there. The
    // models are declared first, so they outlive the bar that uses their selection.
    RightSidebar bar(nullptr, m_library->project, models->selectionModel());
    if (selected)
        models->selectionModel()->setSelection({design(QStringLiteral("/lib/rose.pes"), QStringLiteral("Gift"))});
    bar.resize(260, 600);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QWidget *notes = bar.propertiesBox()->notesEditor()->widget();
    QCOMPARE(notes->isEnabled(), selected);

    const QImage shown = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = shown.devicePixelRatio();
    // The picture is in device pixels, the widget's geometry in logical ones. At a ratio of 2, a
    // box at (10, 300) starts at (20, 600) in the picture.
    const QRect box(QPointF(notes->mapTo(&bar, QPoint(0, 0)) * scale).toPoint(), notes->size() * scale);
    // The surrounding colour is taken from the picture itself, from an area that reaches 12 pixels
    // beyond the box on each side.
    const QColor panel = Contrast::surface(shown, box.adjusted(-12, -12, 12, 12));
    // 1.0 is the contrast of two equal colours, the lowest there is, and serves as the start for
    // the maximum.
    double edge = 1.0;
    // Four strips of one pixel along the inside of the box; QRect's bottom and right are its last
    // pixels, not the ones after them. The strongest contrast found on a strip counts.
    for (const QRect &side : {QRect(box.topLeft(), QSize(box.width(), 1)), QRect(box.bottomLeft(), QSize(box.width(), 1)),
                              QRect(box.topLeft(), QSize(1, box.height())), QRect(box.topRight(), QSize(1, box.height()))})
        edge = std::max(edge, Contrast::strongest(shown, side, panel));
    QVERIFY2(edge >= 3.0, qPrintable(QStringLiteral("the notes box's edge on %1 is %2:1").arg(panel.name()).arg(edge, 0, 'f', 2)));
}

QTEST_MAIN(TestPropertiesBox)
#include "tst_propertiesbox.moc"
