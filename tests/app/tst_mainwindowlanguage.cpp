/*
 * Builds the main window on the offscreen platform in several languages and checks that its texts
 * are translated and still fit. One application object, made in German before the first test and
 * torn down after the last, is shared by the tests; the language is switched between windows, and
 * each window is built anew so that it takes its texts from the translations then installed.
 * English serves as the yardstick: texts and tool-bar buttons are collected from an English window
 * first or last, and the translated window is compared with them. The helpers return plain
 * strings, so results outlive the window they were read from.
 */
#include "app/hemloomapplication.h"
#include "app/mainwindow.h"
#include "framework/app/translations.h"
#include "framework/gui/elidedlabel.h"
#include "framework/gui/gtoolbar.h"
#include "framework/gui/gtreeview.h"
#include "framework/help/issuesfromwebpagereceiver.h"
#include "interop/designsuffixes.h"
#include "library/globalsettings.h"
#include "previews/previewcache.h"
#include "tests/app/quietstartup.h"
#include "tests/support/settingssandbox.h"
#include "ui/panels/leftsidebar.h"
#include "ui/browser/centerview.h"
#include "ui/browser/previewbrowser.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Texts that read the same in German; the design formats' suffixes too.
bool sameInGerman(const QString &text)
{
    // Words German uses as they are.
    static const QStringList same{QStringLiteral("PDF"),   QStringLiteral("USB"),      QStringLiteral("min"),
                                  QStringLiteral("max"),   QStringLiteral("Feedback"), QStringLiteral("Filter:"),
                                  QStringLiteral("Name:"), QStringLiteral("Tags"),     QStringLiteral("Tags:"),
                                  QStringLiteral("Text:")};
    // The view passed to the search points into this array, so it must stay a named variable. The
    // match is exact and case-sensitive: "PDF" passes, "PDFs" does not.
    const QByteArray latin = text.toLatin1();
    return same.contains(text) || text == QCoreApplication::applicationName()
        || std::find(Interop::designSuffixes.begin(), Interop::designSuffixes.end(),
                     std::string_view(latin.constData(), size_t(latin.size())))
        != Interop::designSuffixes.end();
}

// A text as the user reads it: no accelerator marks, markup or trailing dots.
QString shownText(QString text)
{
    // Markup goes first, while entities such as "&amp;lt;" are still whole; with the ampersands
    // already removed they could no longer be decoded.
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.remove(QLatin1Char('&'));
    // A trailing blank would hide the dots from the loop below, and a blank before the dots is
    // left over after it, hence the two trims: "&Open ... " becomes "Open ...", then "Open ", then
    // "Open".
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

// Every text of the window, its menus, tool bar, panels and empty-state page
// that holds a letter, with where it was found.
QMultiMap<QString, QString> windowTexts(QWidget *window)
{
    // Keyed by the shown text, with the place as value. A text found in several places, or met
    // twice in the same one, keeps an entry for each, so size() counts finds and not distinct
    // texts.
    QMultiMap<QString, QString> texts;
    const auto add = [&texts](const QString &text, const QString &where) {
        const QString shown = shownText(text);
        // Numbers, percentages and bare symbols read the same in every language and would count as
        // untranslated, so "100 %" is dropped here.
        if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
            texts.insert(shown, where);
    };
    add(window->windowTitle(), QStringLiteral("window title"));
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->isSeparator())
            continue;
        add(action->text(), QStringLiteral("action ") + action->objectName());
        // The icon text is what a tool button shows and can be set apart from the menu text, so
        // one may be translated while the other is not.
        add(action->iconText(), QStringLiteral("action label ") + action->objectName());
        if (action->menu())
            add(action->menu()->title(), QStringLiteral("menu"));
    }
    for (QMenu *menu : window->findChildren<QMenu *>())
        add(menu->title(), QStringLiteral("menu"));
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
            + widget->objectName();
        add(widget->toolTip(), where + QStringLiteral(" tool tip"));
        add(widget->accessibleName(), where + QStringLiteral(" accessible name"));
        // A widget takes only the first matching branch, so a class derived from an earlier one
        // must not be expected further down. Tool tip and accessible name are collected above for
        // every widget, whatever its class.
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text(), where);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text(), where);
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(box->title(), where);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit->placeholderText(), where + QStringLiteral(" placeholder"));
        else if (auto *tree = dynamic_cast<GTreeView *>(widget))
            add(tree->emptyText(), where + QStringLiteral(" empty-state text"));
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // All entries are read, not just the current one, since the others come into view only
            // when the box is opened.
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i), where + QStringLiteral(" item"));
        }
    }
    return texts;
}

} // namespace

// Qt Test runs the slots in the order they are declared. The first test relies on this: it reads
// its German texts without installing a language, as initTestCase() leaves German in place. Tests
// that switch the language put German back before they compare results.
class TestMainWindowLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void germanWindowKeepsNoEnglishText();
    void germanToolBarFitsTheNarrowestWindow();
    void firstStartWidthKeepsToolBarAndFilters_data();
    void firstStartWidthKeepsToolBarAndFilters();

private:
    // The window at its smallest width: texts shown cut, and the tool-bar
    // actions whose buttons are in view.
    struct NarrowLayout
    {
        int width = 0;
        // Ready-made messages, one for each cut text; also used to report that the window did not
        // take the width asked for.
        QStringList clipped;
        // Object names, not labels, so that lists from windows in different languages can be
        // compared.
        QStringList toolBarShown;
    };

    MainWindow *openWindow();
    NarrowLayout narrowestLayout(MainWindow *window);
    QStringList toolBarShownAt(MainWindow *window, int width);

    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<QuietStartup> m_startup;
    std::unique_ptr<HemloomApplication> m_application;
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // members and not locals of initTestCase(). The strings are writable arrays because argv takes
    // char pointers.
    int m_argc = 2;
    char m_program[16] = "hemloomTest";
    char m_language[16] = "--language=de";
    char *m_argv[3] = {m_program, m_language, nullptr};
    // An empty library: the grid shows its first-start page.
    QTemporaryDir m_data;
    // Becomes null by itself when the window is destroyed elsewhere, so deleting through it is
    // harmless at any time, also before a window was opened.
    QPointer<MainWindow> m_window;
};

void TestMainWindowLanguage::initTestCase()
{
    // Must be set before the application object is built, as that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_sandbox = std::make_unique<SettingsSandbox>();
    // Needs the sandbox's folder, so it follows the sandbox, and it precedes the application so
    // that start-up already sees the redirected data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox->folder() + QStringLiteral("/data")));
    m_startup = std::make_unique<QuietStartup>();
    m_application = std::make_unique<HemloomApplication>(m_argc, m_argv);
    // A loopback URL stands in for the news page, so that this request does not leave the machine.
    // It is set before events are processed for the first time.
    IssuesFromWebpageReceiver::setNewsUrlSource(
        [](const QString &, int) { return QUrl(QStringLiteral("http://127.0.0.1:9/news")); });
    QCoreApplication::processEvents(); // the start-up flow
    GlobalSettings().setApplicationDataPath(m_data.path());
    // Confirms that the --language argument took effect. A failure here keeps the tests from
    // running, which would otherwise measure some other language.
    QCOMPARE(currentLanguage(translationState()), QStringLiteral("de"));
}

void TestMainWindowLanguage::cleanupTestCase()
{
    // Teardown runs against the order of construction: widgets must be gone before the application
    // object, and the preview cache is shut down while that object still exists.
    delete m_window.data();
    PreviewCache::shutdownInstance();
    m_application.reset();
    m_startup.reset();
    m_sandbox.reset();
}

MainWindow *TestMainWindowLanguage::openWindow()
{
    // Only one window exists at a time. The pointer returned by an earlier call is dangling after
    // this line, so callers must finish with a window before they open the next.
    delete m_window.data();
    m_window = new MainWindow;
    m_window->show();
    // Lets the events posted by show() arrive, so that layouts have settled before sizes are read.
    QCoreApplication::processEvents();
    return m_window;
}

// Each text of the German window is compared with the same window built in
// English: one that reads the same stayed English.
void TestMainWindowLanguage::germanWindowKeepsNoEnglishText()
{
    const QMultiMap<QString, QString> german = windowTexts(openWindow());
    // The empty library must have led to the first-start page; on another page its texts would go
    // unchecked.
    QCOMPARE(m_window->centerView()->previewBrowserWidget()->pageState(), int(PreviewBrowser::NoFolders));

    installTranslations(translationState(), QString());
    const QMultiMap<QString, QString> english = windowTexts(openWindow());
    // German comes back before the checks below, since a failing one returns from the function at
    // once.
    installTranslations(translationState(), QStringLiteral("de"));
    // Guards against a hollow pass: if hardly any English texts were collected, nothing could
    // match and the test would succeed without having compared anything.
    QVERIFY(english.size() > 20);

    QStringList untranslated;
    for (const QString &text : german.uniqueKeys()) {
        // The place is not compared: a German text counts as untranslated if it occurs anywhere in
        // the English window. A word that is rightly the same in both languages belongs in
        // sameInGerman().
        if (english.contains(text) && !sameInGerman(text))
            untranslated.append(QStringLiteral("\"%1\" (%2)").arg(text, german.values(text).join(QStringLiteral(", "))));
    }
    for (const QString &text : untranslated)
        qInfo("still in English: %s", qPrintable(text));
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts still in English").arg(untranslated.size())));
}

// The window still opens at its first-start width of 1024 pixels; at its
// smallest width no button or tool-bar label shows less than its text needs,
// and the tool bar hides no more of its buttons behind its overflow arrow
// than it does in English.
void TestMainWindowLanguage::germanToolBarFitsTheNarrowestWindow()
{
    installTranslations(translationState(), QString());
    const NarrowLayout english = narrowestLayout(openWindow());
    installTranslations(translationState(), QStringLiteral("de"));
    // English has to be free of cut texts itself, or it would be no measure for German.
    QVERIFY2(english.clipped.isEmpty(), qPrintable(english.clipped.join(QLatin1Char('\n'))));

    const NarrowLayout german = narrowestLayout(openWindow());
    QVERIFY2(german.width <= 1024, qPrintable(QStringLiteral("the window needs %1 pixels, English %2")
                                                  .arg(german.width)
                                                  .arg(english.width)));
    for (const QString &text : german.clipped)
        qInfo("clipped: %s", qPrintable(text));
    QVERIFY2(german.clipped.isEmpty(), "texts are clipped in German");
    // narrowestLayout() can return with an empty list, and the loop below would pass unnoticed if
    // the English list were empty too.
    QVERIFY(!german.toolBarShown.isEmpty());

    // Compared in one direction only: German may show more buttons than English, but not fewer.
    for (const QString &action : english.toolBarShown)
        QVERIFY2(german.toolBarShown.contains(action), qPrintable(action + QStringLiteral(" leaves the tool bar")));
}

void TestMainWindowLanguage::firstStartWidthKeepsToolBarAndFilters_data()
{
    QTest::addColumn<QString>("language");
    // Each row runs the whole test again with two fresh windows, one in English and one in the
    // row's language.
    for (const char *language : {"de", "es", "fr", "it", "ja", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// At the window's first-start width every tool-bar button is in view in
// English; a translation must not push any behind the overflow arrow, nor
// cut the entries of the filter bar's boxes or the side panels' hints.
// Nor may it widen the window: in Spanish the colour list's headers once
// made both side bars 280 pixels wide, the window opened 1077 pixels wide
// and the narrow centre lost its first-start picture.
void TestMainWindowLanguage::firstStartWidthKeepsToolBarAndFilters()
{
    QFETCH(QString, language);
    installTranslations(translationState(), QString());
    const QStringList english = toolBarShownAt(openWindow(), 1024);
    installTranslations(translationState(), language);
    // Problems are gathered here and reported together at the end, so that one run shows all that
    // is cut in a language and not just the first find.
    QStringList cut;
    // Read before toolBarShownAt() resizes the window, which would cover up a wrong opening size.
    const QSize firstStart = openWindow()->size();
    if (firstStart != QSize(1024, 700))
        cut.append(QStringLiteral("the window opens at %1x%2 pixels").arg(firstStart.width()).arg(firstStart.height()));
    const QStringList translated = toolBarShownAt(m_window, 1024);
    auto *filterBar = m_window->findChild<QWidget *>(QStringLiteral("FilterBarUI"));
    QVERIFY(filterBar);
    if (filterBar->width() < filterBar->minimumSizeHint().width())
        cut.append(QStringLiteral("the filter bar has %1 of the %2 pixels it needs")
                       .arg(filterBar->width())
                       .arg(filterBar->minimumSizeHint().width()));
    auto *illustration = m_window->findChild<QLabel *>(QStringLiteral("hintIllustration"));
    QVERIFY(illustration);
    if (!illustration->isVisibleTo(m_window))
        cut.append(QStringLiteral("the first-start page shows no picture"));
    // The size filter's row, once opened, widened the window (in Japanese to
    // 1168 pixels) and kept it so: it wraps instead, and its boxes are
    // checked with the others below.
    auto *sizeButton = m_window->findChild<QPushButton *>(QStringLiteral("sizeFilterButton"));
    QVERIFY(sizeButton && sizeButton->isEnabled());
    // Taken after the resize to 1024 and before the click, so any growth seen afterwards comes
    // from opening the row.
    const int widthBefore = m_window->width();
    sizeButton->click();
    QCoreApplication::processEvents();
    QWidget *sizePanel = m_window->findChild<QWidget *>(QStringLiteral("sizeFilterPanel"));
    QVERIFY(sizePanel && sizePanel->isVisible());
    if (m_window->width() > widthBefore)
        cut.append(QStringLiteral("the size filter widened the window from %1 to %2 pixels")
                       .arg(widthBefore)
                       .arg(m_window->width()));
    for (QWidget *control : sizePanel->findChildren<QWidget *>()) {
        // A control's own position is relative to its direct parent, which may be nested, so it is
        // mapped to the panel. In a panel 600 pixels wide, a control at 560 that is 60 wide ends
        // at 620 and is reported.
        const QRect inPanel(control->mapTo(sizePanel, QPoint(0, 0)), control->size());
        if (control->isVisibleTo(sizePanel) && !sizePanel->rect().contains(inPanel))
            cut.append(QStringLiteral("%1 lies outside the size filter's row").arg(control->objectName()));
    }
    for (QComboBox *box : m_window->findChildren<QComboBox *>()) {
        if (box->isVisibleTo(m_window) && box->width() < box->minimumSizeHint().width())
            cut.append(QStringLiteral("%1 (%2 of %3 pixels)")
                           .arg(box->currentText())
                           .arg(box->width())
                           .arg(box->minimumSizeHint().width()));
    }
    // The side panels' hints: the Folders panel's empty-state text, once cut
    // on both sides in Japanese, and the labels of the panels.
    for (QTreeView *view : m_window->findChildren<QTreeView *>()) {
        // GTreeView has no meta-object of its own: findChildren would take any tree.
        const auto *tree = dynamic_cast<GTreeView *>(view);
        // The empty-state text matters only where there is nothing to list, so trees with rows
        // under their root are skipped; a tree without a model counts as empty.
        if (!tree || !tree->isVisibleTo(m_window) || tree->emptyText().isEmpty()
            || (tree->model() && tree->model()->rowCount(tree->rootIndex()) != 0))
            continue;
        const QRect text = tree->emptyTextRect();
        if (!tree->viewport()->rect().contains(text))
            cut.append(QStringLiteral("\"%1\" (%2x%3 pixels in a %4x%5 panel)")
                           .arg(tree->emptyText())
                           .arg(text.width())
                           .arg(text.height())
                           .arg(tree->viewport()->width())
                           .arg(tree->viewport()->height()));
    }
    for (QLabel *label : m_window->leftSidebar()->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(m_window) || label->text().isEmpty() || dynamic_cast<ElidedLabel *>(label))
            continue;
        // A wrapping label adapts to its width and is cut in height instead: one that needs 48
        // pixels at its present width but is 32 high does not fit. Other labels are judged by
        // width alone.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits)
            cut.append(
                QStringLiteral("\"%1\" (%2x%3 pixels)").arg(label->text()).arg(label->width()).arg(label->height()));
    }
    sizeButton->click();
    // Restored before the final checks, which return at the first failure.
    installTranslations(translationState(), QStringLiteral("de"));
    for (const QString &action : english)
        QVERIFY2(translated.contains(action), qPrintable(action + QStringLiteral(" leaves the tool bar")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// Resizes the window and returns the object names of the actions whose buttons are in view, in
// tool-bar order. QToolBar hides the buttons it moves behind its overflow arrow, so their
// visibility tells them apart. The window keeps the new size afterwards, and the caller's later
// measurements build on that.
QStringList TestMainWindowLanguage::toolBarShownAt(MainWindow *window, int width)
{
    window->resize(width, 700);
    QCoreApplication::processEvents();
    QStringList shown;
    QToolBar *toolBar = window->windowToolBar()->toolBar();
    for (QAction *action : toolBar->actions()) {
        QWidget *button = toolBar->widgetForAction(action);
        if (!action->isSeparator() && button && button->isVisibleTo(window))
            shown.append(action->objectName());
    }
    return shown;
}

TestMainWindowLanguage::NarrowLayout TestMainWindowLanguage::narrowestLayout(MainWindow *window)
{
    // The limit can come from a minimum set on the window or from what its layout needs, and the
    // larger one holds: with 800 set and a hint of 980, the window is tried at 980.
    const int narrowest = qMax(window->minimumWidth(), window->minimumSizeHint().width());
    window->resize(narrowest, 700);
    QCoreApplication::processEvents();
    NarrowLayout layout;
    layout.width = narrowest;
    // At any other width the measurements below would not describe the narrowest window, so the
    // mismatch is the only entry and the tool-bar list stays empty.
    if (window->width() != narrowest) {
        layout.clipped.append(QStringLiteral("the window is %1 pixels wide, not %2").arg(window->width()).arg(narrowest));
        return layout;
    }
    QToolBar *toolBar = window->windowToolBar()->toolBar();
    for (QAction *action : toolBar->actions()) {
        QWidget *button = toolBar->widgetForAction(action);
        if (!action->isSeparator() && button && button->isVisibleTo(window))
            layout.toolBarShown.append(action->objectName());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // The size hint covers the whole text with its margins, so a button that needs 90x24 and
        // has 80x24 is reported. Height is checked too, as a button may be squeezed either way.
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width() || needed.height() > button->height())
            layout.clipped.append(QStringLiteral("button \"%1\" needs %2x%3, has %4x%5")
                                      .arg(button->text())
                                      .arg(needed.width())
                                      .arg(needed.height())
                                      .arg(button->width())
                                      .arg(button->height()));
    }
    for (QLabel *label : toolBar->findChildren<QLabel *>()) {
        // A wrapping label can break its text over several lines, so a width below its hint does
        // not mean that it is cut.
        if (label->isVisibleTo(window) && !label->wordWrap() && !dynamic_cast<ElidedLabel *>(label)
            && label->sizeHint().width() > label->width())
            layout.clipped.append(QStringLiteral("label \"%1\"").arg(label->text()));
    }
    return layout;
}

// The variant without an application object, because initTestCase() builds its own and Qt allows
// only one at a time.
QTEST_APPLESS_MAIN(TestMainWindowLanguage)
#include "tst_mainwindowlanguage.moc"
