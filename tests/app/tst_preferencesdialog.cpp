/*
 * Drives the preferences dialog through its real controls and compares what it shows, stores and
 * announces with the settings behind it, then measures whether its privacy page can be read in
 * each offered language. One application object serves the whole run, while init() gives each case
 * its own settings file, message box recorder and statistics client, and cleanup() takes them
 * down. A case writes its settings before it builds a dialog, because the dialog loads them as it
 * is built. Results are read back through fresh settings objects, so a value held only by the
 * dialog does not pass.
 */
#include "app/hemloomapplication.h"
#include "app/preferencesdialog.h"
#include "app/statisticsconsentdialog.h"
#include "framework/app/translations.h"
#include "framework/core/gsettings.h"
#include "framework/gui/colorschemesource.h"
#include "framework/gui/gaction.h"
#include "library/globalsettings.h"
#include "tests/app/quietstartup.h"
#include "tests/support/contrast.h"
#include "tests/support/labellinks.h"
#include "tests/support/openedurls.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"
#include "tests/ui/panels/recordedactions.h"
#include "tracking/metrics.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Handed to each statistics client created here, so that a client made anew within a case has the
// same identity as the one before it.
const QString ClientId = QStringLiteral("12345678");
// Stored as the user's id by the cases that look for it in the text of the privacy page.
const QString UserId = QStringLiteral("0123456789abcdef0123456789abcdef");

// Finds a control by its object name and type. A missing control ends the whole run through
// qFatal() and names itself, so callers can use the result without a null check. The dialog keeps
// ownership.
template<typename T>
T *child(PreferencesDialog &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The stored state of a check box's setting as the next run of the program
// reads it: fresh settings objects, and a new statistics client.
bool storedState(const QString &control)
{
    if (control == QLatin1String("useImperialUnits"))
        return GlobalSettings().imperialUnits();
    if (control == QLatin1String("autoUpdatesCheckBox"))
        return GSettings().autoUpdatesEnabled();
    if (control == QLatin1String("includeBetaUpdatesCheckBox"))
        return GSettings().enableBetaUpdates();
    // Any control name not handled above ends up here, so a row for a further check box needs a
    // branch of its own. The new client stays in place after the call; cleanup() destroys it.
    Metrics::destroyInstance();
    Metrics::createInstance(ClientId);
    return Metrics::instance()->isEnabled();
}

// A row for each language the program offers.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "it", "ja", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Shows the dialog at its size and turns to the privacy page, which it
// returns; none when the dialog was not shown.
QWidget *showPrivacyPage(PreferencesDialog &dialog)
{
    // The order matters to callers that measure: the window must be exposed at its real size, then
    // the page turned to, then the pending events handled so that the page's layout has settled.
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    QWidget *page = child<QWidget>(dialog, "updatesAndPrivacyTab");
    child<QTabWidget>(dialog, "tabWidget")->setCurrentWidget(page);
    QCoreApplication::processEvents();
    return page;
}

// The style option the scroll bar paints itself with.
QStyleOptionSlider scrollBarOption(const QScrollBar &bar)
{
    // QScrollBar's own function for filling this option is protected, so the fields are copied
    // here. The style works out the handle's length and place from range, page step and position;
    // with one left out, the rectangle asked for would not be the one painted.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // initFrom() knows only general widget state, so the orientation flag has to be added by hand.
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

// What keeps a text or a button of the page from being read whole: less
// height than its text needs, or a place outside the page that no scroll
// bar reaches. Empty when nothing does.
QString outOfReach(QWidget *widget, QWidget *page)
{
    QString text;
    // The size hint serves widgets whose text stays on one line. A wrapped label needs a different
    // measure, because its hint assumes a width that may not be the one it was given.
    int needed = widget->sizeHint().height();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        text = label->text();
        if (label->wordWrap())
            needed = label->heightForWidth(label->width());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        text = button->text();
    }
    // Labels may hold HTML, so the markup is removed and the text cut to 40 characters to keep the
    // failure message readable.
    const QString name = QStringLiteral("\"%1\"").arg(QTextDocumentFragment::fromHtml(text).toPlainText().left(40));
    if (widget->height() < needed)
        return QStringLiteral("%1 has %2 of the %3 pixels its text needs").arg(name).arg(widget->height()).arg(needed);
    QScrollArea *area = nullptr;
    // Climbs to the nearest scroll area between the widget and the page. The search stops at the
    // page, so a scroll area around the page itself would not count.
    for (QWidget *up = widget->parentWidget(); up && up != page && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea *>(up);
    if (!area) {
        const QRect shown(widget->mapTo(page, QPoint(0, 0)), widget->size());
        return page->rect().contains(shown) ? QString() : QStringLiteral("%1 lies outside the page").arg(name);
    }
    // Measured in the scrolled content rather than the viewport, so the answer does not depend on
    // where the bar stands now.
    const QRect inContent(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
    const QScrollBar *bar = area->verticalScrollBar();
    // A viewport of 300 pixels with a bar maximum of 180 can show content rows 0 to 479, so a
    // widget whose bottom is 480 is reported. A hidden bar adds nothing, since the user has no
    // handle to pull.
    const int reach = area->viewport()->height() + (bar->isVisibleTo(page) ? bar->maximum() : 0);
    if (inContent.bottom() >= reach)
        return QStringLiteral("%1 ends at %2 pixels, the scroll bar reaches %3").arg(name).arg(inContent.bottom()).arg(reach);
    // Being reachable inside the scroll area is not enough: an area that sticks out of the page
    // would hide its own edge and perhaps its bar.
    const QRect areaOnPage(area->mapTo(page, QPoint(0, 0)), area->size());
    return page->rect().contains(areaOnPage) ? QString() : QStringLiteral("the scroll area around %1 lies outside the page").arg(name);
}

} // namespace

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsStoredSettings_data();
    void showsStoredSettings();
    void checkBoxStoresAtOnceAndKeepsAcrossRestart_data();
    void checkBoxStoresAtOnceAndKeepsAcrossRestart();
    void languageChoice_data();
    void languageChoice();
    void languageChoiceKeepsTheRunningLanguageUntilTheRestart();
    void opensDataFolder_data();
    void opensDataFolder();
    void privacyLinkThatNothingOpensIsTold();
    void applicationRunsTheDialogModally();
    void privacyPageListsWhatTheConsentQuestionDoes_data();
    void privacyPageListsWhatTheConsentQuestionDoes();
    void privacyPageIsReachableAtTheInitialSize_data();
    void privacyPageIsReachableAtTheInitialSize();
    void statisticsSwitchStaysUnderItsTextInATallDialog_data();
    void statisticsSwitchStaysUnderItsTextInATallDialog();
    void privacyTextScrollBarStandsOutFromItsGroove_data();
    void privacyTextScrollBarStandsOutFromItsGroove();

private:
    // Has to run before the dialog under test is built. It replaces the running statistics client,
    // so a pointer to the earlier instance must not be kept across the call.
    void store(const QVariantMap &values);

    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<QuietStartup> m_startup;
    std::unique_ptr<RecordingMetricsSink> m_metrics;
    std::unique_ptr<HemloomApplication> m_application;
    // The tree and the message box recorder live for one case, between init() and cleanup(); the
    // objects above them live for the whole run.
    std::unique_ptr<TemporaryTree> m_tree;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    // QApplication keeps referring to argc and argv after its constructor, so they are members
    // rather than locals of initTestCase(). The name is a writable array because argv takes
    // non-const pointers.
    int m_argc = 1;
    char m_program[16] = "hemloomTest";
    char *m_argv[2] = {m_program, nullptr};
};

void TestPreferencesDialog::initTestCase()
{
    // Qt chooses its platform plugin when the application object is made, so this must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_sandbox = std::make_unique<SettingsSandbox>();
    // Points the standard data location into the sandbox, again before the application exists, so
    // that the run leaves the user's own data folder alone.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox->folder() + QStringLiteral("/data")));
    m_startup = std::make_unique<QuietStartup>();
    m_metrics = std::make_unique<RecordingMetricsSink>();
    m_application = std::make_unique<HemloomApplication>(m_argc, m_argv);
    // "System language" means English here, whatever the machine runs in.
    translationState().locale = QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestPreferencesDialog::cleanupTestCase()
{
    // Taken down in the reverse order of creation: the application goes while the startup, metrics
    // and sandbox objects it was built under still exist.
    m_application.reset();
    m_metrics.reset();
    m_startup.reset();
    m_sandbox.reset();
}

void TestPreferencesDialog::init()
{
    // Every case starts from an empty store of its own, in English.
    m_tree = std::make_unique<TemporaryTree>();
    // The store is switched before the statistics client is created at the end of this function,
    // so the client starts from this case's file and not from that of the case before.
    GSettingsBase::setIniFile(m_tree->path("settings.ini"));
    switchTranslations(translationState(), QStringLiteral("en"));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    Metrics::createInstance(ClientId);
}

void TestPreferencesDialog::cleanup()
{
    // Qt Test calls cleanup() after a failed case too, so a colour scheme or language set by a
    // case that returned early does not leak into the next one.
    ColorSchemeSource::instance().setOverride(std::nullopt);
    Metrics::destroyInstance();
    m_boxes.reset();
    switchTranslations(translationState(), QStringLiteral("en"));
    // The settings are turned away from the case's file before the tree that holds the file is
    // removed.
    GSettingsBase::setIniFile(QString());
    m_tree.reset();
}

// Writes the values as an earlier run left them, then starts the statistics
// client anew so that it reads them as at start-up.
void TestPreferencesDialog::store(const QVariantMap &values)
{
    {
        // Writing through plain QSettings allows values the dialog would not offer, such as an
        // unknown language code. The inner scope matters: the destructor writes the values to
        // disk, where the client created below can read them.
        QSettings settings(m_tree->path("settings.ini"), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    Metrics::destroyInstance();
    Metrics::createInstance(ClientId);
}

void TestPreferencesDialog::showsStoredSettings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("autoUpdates");
    QTest::addColumn<bool>("betaUpdates");
    QTest::addColumn<bool>("statistics");

    // With an empty store, automatic updates are on while beta updates and statistics are off.
    QTest::newRow("nothing stored: defaults") << QVariantMap() << "System language" << true << false << false;
    QTest::newRow("all stored against the defaults")
        << QVariantMap{{"uiLanguage", "pt_BR"}, {"imperialUnits", true}, {"autoUpdatesEnabled", false},
                       {"enableBetaUpdates", true}, {"sendStatisticsEnabled", true}}
        << QString::fromUtf8("Português (Brasil)") << false << true << true;
    // A code missing from the list, and in the next row one that differs only in case, both show
    // as the system language: codes are matched exactly.
    QTest::newRow("language the list lacks") << QVariantMap{{"uiLanguage", "ko"}} << "System language" << true
                                             << false << false;
    QTest::newRow("language code in another case")
        << QVariantMap{{"uiLanguage", "PT_BR"}, {"imperialUnits", false}} << "System language" << true << false
        << false;
}

void TestPreferencesDialog::showsStoredSettings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, language);
    QFETCH(bool, autoUpdates);
    QFETCH(bool, betaUpdates);
    QFETCH(bool, statistics);

    const QString dataFolder = m_tree->path("my data");
    stored.insert(QStringLiteral("applicationDataPath"), dataFolder);
    // Added to each row's values because the notice checked below must quote this id.
    stored.insert(QStringLiteral("statisticsUUID"), UserId);
    store(stored);
    // The expected state comes from the settings and not from a column, so the rows that store no
    // unit check the dialog against whatever default applies.
    const bool imperial = GlobalSettings().imperialUnits();
    // Read before the dialog exists, to be compared after it has loaded. For the row with "ko" the
    // list shows the system language, yet the store must still say "ko"; a combo box that stored
    // its selection while being filled would lose it.
    const QString storedLanguage = GSettings().uiLanguage();

    PreferencesDialog dialog;
    QCOMPARE(child<QLineEdit>(dialog, "appDataDirectory")->text(), dataFolder);
    QCOMPARE(child<QComboBox>(dialog, "languageComboBox")->currentText(), language);
    QCOMPARE(child<QCheckBox>(dialog, "useImperialUnits")->isChecked(), imperial);
    QCOMPARE(child<QCheckBox>(dialog, "autoUpdatesCheckBox")->isChecked(), autoUpdates);
    QCOMPARE(child<QCheckBox>(dialog, "includeBetaUpdatesCheckBox")->isChecked(), betaUpdates);
    QCOMPARE(child<QCheckBox>(dialog, "sendStatisticsCheckBox")->isChecked(), statistics);
    const QString notice = child<QLabel>(dialog, "trackingDescriptionLabel")->text();
    QVERIFY2(notice.contains(QStringLiteral("Your random user id: %1").arg(UserId)), qPrintable(notice));
    // A placeholder left in the text would mean that the id was never filled in.
    QVERIFY(!notice.contains(QStringLiteral("%1")));

    // Loading changes nothing: no language written, no message shown.
    QCOMPARE(GSettings().uiLanguage(), storedLanguage);
    QVERIFY(m_boxes->shown().isEmpty());
}

void TestPreferencesDialog::checkBoxStoresAtOnceAndKeepsAcrossRestart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("announced"); // the views that show sizes are told

    // Each box is tested from both states, so a box that always stores the same value fails in one
    // of its two rows.
    QTest::newRow("imperial units on") << "useImperialUnits" << "imperialUnits" << false << true;
    QTest::newRow("imperial units off") << "useImperialUnits" << "imperialUnits" << true << true;
    QTest::newRow("automatic updates off") << "autoUpdatesCheckBox" << "autoUpdatesEnabled" << true << false;
    QTest::newRow("automatic updates on") << "autoUpdatesCheckBox" << "autoUpdatesEnabled" << false << false;
    QTest::newRow("beta updates on") << "includeBetaUpdatesCheckBox" << "enableBetaUpdates" << false << false;
    QTest::newRow("beta updates off") << "includeBetaUpdatesCheckBox" << "enableBetaUpdates" << true << false;
    QTest::newRow("statistics on") << "sendStatisticsCheckBox" << "sendStatisticsEnabled" << false << false;
    QTest::newRow("statistics off") << "sendStatisticsCheckBox" << "sendStatisticsEnabled" << true << false;
}

void TestPreferencesDialog::checkBoxStoresAtOnceAndKeepsAcrossRestart()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(bool, before);
    QFETCH(bool, announced);

    store({{key, before}});
    // Holds, for each announcement, the unit that a fresh settings object read at that moment. One
    // list thus proves two things: the signal came exactly once, and the value was stored before
    // it. Switching on must give a list with just true; a signal sent too early would give false.
    QList<bool> storedWhenAnnounced;
    connect(m_application.get(), &HemloomApplication::syncGlobalSettings, this,
            [&] { storedWhenAnnounced.append(GlobalSettings().imperialUnits()); });

    {
        PreferencesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCheckBox *box = child<QCheckBox>(dialog, control);
        QCOMPARE(box->isChecked(), before);
        // click() acts as the user does and emits clicked() as well, whereas setChecked() would
        // only emit toggled().
        box->click();
        QCOMPARE(box->isChecked(), !before);
        // The statistics client of this run follows at once.
        if (control == QLatin1String("sendStatisticsCheckBox"))
            QCOMPARE(Metrics::instance()->isEnabled(), !before);
        // Closed with the window's close button: nothing is undone.
        dialog.close();
    }
    disconnect(m_application.get(), &HemloomApplication::syncGlobalSettings, this, nullptr);

    QCOMPARE(storedWhenAnnounced, announced ? QList<bool>{!before} : QList<bool>());
    // For statistics this call also creates a new client, so the dialog reopened below shows what
    // was stored and not what the earlier client remembered.
    QCOMPARE(storedState(control), !before);
    PreferencesDialog reopened;
    QCOMPARE(child<QCheckBox>(reopened, control)->isChecked(), !before);
}

void TestPreferencesDialog::languageChoice_data()
{
    // Each row names the language stored before, the list entry to choose, the code that must be
    // stored for it, and the two message texts in the chosen language.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informativeText");

    QTest::newRow("German while running in English")
        << "en"
        << "Deutsch"
        << "de"
        << QString::fromUtf8("Sprache geändert")
        << QString::fromUtf8("Bitte starten Sie die Anwendung neu, um die neue Sprache zu übernehmen.");
    QTest::newRow("Brazilian Portuguese: code with a region")
        << "" << QString::fromUtf8("Português (Brasil)") << "pt_BR"
        << "Idioma alterado"
        << "Reinicie o aplicativo para aplicar o novo idioma.";
    // The way back from a fixed language: the system's language is English in this run, so the
    // message is in English too.
    QTest::newRow("system language stores an empty code")
        << "de"
        << "System language"
        << ""
        << "Language changed"
        << "Please restart the application to apply the new language.";
}

void TestPreferencesDialog::languageChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, item);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, informativeText);

    store({{"uiLanguage", stored}});
    PreferencesDialog dialog;
    QComboBox *languages = child<QComboBox>(dialog, "languageComboBox");
    // findText() gives -1 for an entry the list lacks, and setting that index would only clear the
    // selection. The entry chosen must also differ from the one shown, because a combo box reports
    // no change when its index stays the same.
    const int index = languages->findText(item);
    QVERIFY(index >= 0);
    languages->setCurrentIndex(index);

    QCOMPARE(GSettings().uiLanguage(), code);
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().text, text);
    // The message ends its informative text with a line break, which the column leaves out.
    QCOMPARE(m_boxes->shown().first().informativeText, informativeText + QLatin1Char('\n'));
    // The dialog keeps the texts it was built with.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    // The next start picks the stored language.
    const QString expected = code.isEmpty() ? systemLanguage(translationState()) : code;
    // For the row that stores an empty code the expected value is the system language, which rests
    // on the locale set in initTestCase().
    QCOMPARE(chooseLanguage(translationState(), {}, true), expected);
}

// Only the message speaks the chosen language. Running in Italian, choosing
// Deutsch turned the tool bar's "Tutorial" into "Anleitungen" while every
// other text stayed Italian, and texts shown later came in German.
void TestPreferencesDialog::languageChoiceKeepsTheRunningLanguageUntilTheRestart()
{
    // Italian is used both as the stored and as the running language, so that the choice of German
    // is the only difference between them.
    store({{"uiLanguage", "it"}});
    switchTranslations(translationState(), QStringLiteral("it"));
    QCoreApplication::processEvents();
    // Read before the dialog opens, so that the same action can be compared after the choice.
    const QString tutorials = m_application->tutorialsAction()->text();
    QCOMPARE(tutorials, QStringLiteral("Tutorial..."));

    PreferencesDialog dialog;
    QComboBox *languages = child<QComboBox>(dialog, "languageComboBox");
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().text, QString::fromUtf8("Sprache geändert"));
    // Qt delivers a change of the translators as posted events.
    QCoreApplication::processEvents();
    QCOMPARE(m_application->tutorialsAction()->text(), tutorials);
    // Three things must stay Italian: text already on show, text looked up from now on, and the
    // language the translation state reports. Only the store has moved on to German.
    QCOMPARE(QCoreApplication::translate("PreferencesDialog", "Language changed"), QStringLiteral("Lingua cambiata"));
    QCOMPARE(currentLanguage(translationState()), QStringLiteral("it"));
    QCOMPARE(GSettings().uiLanguage(), QStringLiteral("de"));
}

void TestPreferencesDialog::opensDataFolder_data()
{
    QTest::addColumn<QString>("folder");
    // Decides which of two outcomes the row expects: the folder is opened, or a message names it.
    QTest::addColumn<bool>("desktopOpens");
    QTest::newRow("plain") << "data" << true;
    QTest::newRow("blanks") << "my design data" << true;
    // Characters that a URL written as text would read as its own syntax.
    QTest::newRow("hash and percent") << "designs #2 100%25" << true;
    // The button used to do nothing visible then.
    QTest::newRow("no program for folders") << "my design data" << false;
}

void TestPreferencesDialog::opensDataFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, desktopOpens);
    const QString path = m_tree->path(folder);
    store({{"applicationDataPath", path}});
    // Made only for rows in which the desktop opens the folder, and alive until the test ends so
    // that it covers the click.
    std::optional<OpenedUrls> opened;
    if (desktopOpens)
        opened.emplace();
    PreferencesDialog dialog;
    child<QPushButton>(dialog, "openAppDataDirectory")->click();
    if (opened) {
        // Read as the text of a URL, "designs #2 100%25" would lose everything from the hash sign
        // on, as a fragment, and "%25" would shrink to "%". The path must arrive unchanged.
        QCOMPARE(opened->paths, QStringList{path});
        QCOMPARE(m_boxes->shown().size(), 0);
        return;
    }
    // The message the Help entries show for an address that nothing opens.
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QCOMPARE(m_boxes->shown().first().informativeText.trimmed(), QDir::toNativeSeparators(path));
    // A folder name may contain characters that look like markup, so the message has to show it as
    // plain text.
    QVERIFY(m_boxes->shown().first().plainText);
}

// QLabel's own opening of a link only logs that no browser was found: the
// click seemed to do nothing.
void TestPreferencesDialog::privacyLinkThatNothingOpensIsTold()
{
    const QString policy = QStringLiteral("https://privacy.example.org/policy");
    // Stored before the dialog is built, because the notice receives its link while the dialog
    // loads.
    GSettings().setValue(QStringLiteral("services/privacy"), policy);
    PreferencesDialog dialog;
    QVERIFY(showPrivacyPage(dialog));
    QVERIFY(clickShownLink(child<QLabel>(dialog, "trackingDescriptionLabel")));
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QCOMPARE(m_boxes->shown().first().informativeText.trimmed(), policy);
    // The failed link must leave the dialog open behind the message.
    QVERIFY(dialog.isVisible());
}

void TestPreferencesDialog::applicationRunsTheDialogModally()
{
    // Ends the client made by init() before the recorder for this case is set up.
    Metrics::destroyInstance();
    RecordedActions recorded;
    QString shown;
    // showPreferences() does not return until the dialog is closed, so the look at the dialog and
    // the click on its OK button are queued beforehand. The timer fires inside the dialog's own
    // event loop. Should some other window be the modal one, the title stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, this, [&] {
        if (auto *dialog = qobject_cast<PreferencesDialog *>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle();
            dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        }
    });
    m_application->showPreferences();
    QCOMPARE(shown, QStringLiteral("Preferences"));
    QCOMPARE(recorded.actions(QStringLiteral("Application")), QStringList{QStringLiteral("preferences dialog opened")});
    // Destroyed when it ends.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<PreferencesDialog *>(window));
}

void TestPreferencesDialog::privacyPageListsWhatTheConsentQuestionDoes_data()
{
    addLanguageRows();
}

// The two pages once named different data, and linked different policies.
void TestPreferencesDialog::privacyPageListsWhatTheConsentQuestionDoes()
{
    QFETCH(QString, language);
    // The ampersand is deliberate: in HTML it is written as an entity, which shows whether both
    // pages escape the address.
    const QString policy = QStringLiteral("https://privacy.example.org/policy?a=1&b=2");
    GSettings().setValue(QStringLiteral("services/privacy"), policy);
    switchTranslations(translationState(), language);
    // The shortest match keeps neighbouring entries apart, and the dot also matches line breaks.
    // simplified() then evens out the blanks, so an entry broken over two lines equals the same
    // entry on one.
    const auto items = [](const QString &html) {
        QStringList found;
        static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        for (auto it = item.globalMatch(html); it.hasNext();)
            found.append(it.next().captured(1).simplified());
        return found;
    };
    const auto links = [](const QString &html) {
        QStringList found;
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            // Turns entities back into characters, so that "a=1&amp;b=2" in the attribute compares
            // equal to the stored "a=1&b=2".
            QTextDocument unescaped;
            unescaped.setHtml(it.next().captured(1));
            found.append(unescaped.toPlainText());
        }
        return found;
    };

    PreferencesDialog preferences;
    StatisticsConsentDialog question;
    const QString page = child<QLabel>(preferences, "trackingDescriptionLabel")->text();
    const QString asked = question.textLabel()->text();
    // Without a minimum, two pages with no list entries at all would compare as equal.
    QVERIFY(items(asked).size() >= 5);
    QCOMPARE(items(page), items(asked));
    QCOMPARE(links(page), QStringList{policy});
    QCOMPARE(links(asked), QStringList{policy});
}

void TestPreferencesDialog::privacyPageIsReachableAtTheInitialSize_data()
{
    addLanguageRows();
}

// At the dialog's first size the consent list was cut after a few lines:
// its end, the policy link and the user's id were out of sight, and no
// scroll bar led to them.
void TestPreferencesDialog::privacyPageIsReachableAtTheInitialSize()
{
    QFETCH(QString, language);
    // The id makes the notice as long as a user would see it, and its presence is checked below
    // before anything is measured.
    GSettings().setValue(QStringLiteral("statisticsUUID"), UserId);
    switchTranslations(translationState(), language);
    PreferencesDialog dialog;
    QWidget *page = showPrivacyPage(dialog);
    QVERIFY(page);
    // Some languages need a little more width for a check box's text; the
    // height is the first one's in every language.
    QCOMPARE(dialog.height(), 584);

    const QString notice = child<QLabel>(dialog, "trackingDescriptionLabel")->text();
    QVERIFY(notice.contains(UserId) && notice.contains(QStringLiteral("href=")));
    QStringList unreachable;
    int checked = 0;
    // Looks at labels and buttons at any depth of the page. Hidden ones are skipped, since they
    // take no place that a user would look for.
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(page) || !(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
            continue;
        ++checked;
        // Problems are collected instead of ending at the first, so one failing run names all the
        // texts that are cut in that language.
        if (const QString problem = outOfReach(widget, page); !problem.isEmpty())
            unreachable.append(problem);
    }
    // Guards against passing because hardly any widget was examined.
    QVERIFY(checked >= 5);
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QLatin1Char('\n'))));
}

void TestPreferencesDialog::statisticsSwitchStaysUnderItsTextInATallDialog_data()
{
    addLanguageRows();
}

// Once the consent text scrolled, a tall dialog put "Enable data collection"
// at the foot of the page, far below the text it answers.
void TestPreferencesDialog::statisticsSwitchStaysUnderItsTextInATallDialog()
{
    QFETCH(QString, language);
    switchTranslations(translationState(), language);
    PreferencesDialog dialog;
    // Resized before it is shown, so the height under test is also the height of the first layout;
    // the comparison after showing proves that the window kept it.
    dialog.resize(dialog.width(), 1600);
    QWidget *page = showPrivacyPage(dialog);
    QVERIFY(page);
    QCOMPARE(dialog.height(), 1600);

    const auto *area = child<QScrollArea>(dialog, "trackingDescriptionArea");
    const auto *text = child<QLabel>(dialog, "trackingDescriptionLabel");
    const auto *statistics = child<QCheckBox>(dialog, "sendStatisticsCheckBox");
    // Uses the height the text needs at its present width, not the label's height, which a layout
    // may have stretched. All four positions are mapped to the page so that they can be compared.
    const int textBottom = area->mapTo(page, QPoint(0, 0)).y() + text->heightForWidth(text->width());
    const int areaBottom = area->mapTo(page, QPoint(0, area->height())).y();
    const int switchTop = statistics->mapTo(page, QPoint(0, 0)).y();
    const int switchBottom = switchTop + statistics->height();
    const QString where = QStringLiteral("text ends at %1, its area at %2, the switch spans %3 to %4 of %5")
                              .arg(textBottom).arg(areaBottom).arg(switchTop).arg(switchBottom).arg(page->height());
    // All of the text in view, the switch right under it (the page's
    // spacing of 15 pixels apart) and the free space below the switch.
    QVERIFY2(!area->verticalScrollBar()->isVisibleTo(page), qPrintable(where));
    // The area may not reach below the text, or empty space would separate text and switch even
    // without a scroll bar. Text ending at 500 allows a switch top of at most 515.
    QVERIFY2(areaBottom <= textBottom && switchTop - textBottom <= 15, qPrintable(where));
    QVERIFY2(page->height() - switchBottom > 400, qPrintable(where));
}

void TestPreferencesDialog::privacyTextScrollBarStandsOutFromItsGroove_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("light") << ColorScheme::Light;
    QTest::newRow("dark") << ColorScheme::Dark;
}

// The handle was a shade of its groove, 1.17:1 in the light scheme and
// 1.41:1 in the dark one: nothing told that the text went on.
void TestPreferencesDialog::privacyTextScrollBarStandsOutFromItsGroove()
{
    QFETCH(ColorScheme, scheme);
    // Set before the dialog is built, so that it is styled in this scheme from the start;
    // cleanup() removes the override.
    ColorSchemeSource::instance().setOverride(scheme);
    PreferencesDialog dialog;
    QVERIFY(showPrivacyPage(dialog));
    QScrollBar *bar = child<QScrollArea>(dialog, "trackingDescriptionArea")->verticalScrollBar();
    // The measurement needs a text longer than its area; without a visible bar there would be no
    // handle to compare.
    QVERIFY(bar->isVisible());

    const QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = shown.devicePixelRatio();
    // The style answers in logical pixels while the grabbed image has device pixels. At a ratio of
    // 2, an area at 0,10 of 8 by 40 becomes one at 0,20 of 16 by 80.
    const auto inImage = [scale](const QRect &area) { return QRect(area.topLeft() * scale, area.size() * scale); };
    const QStyleOptionSlider option = scrollBarOption(*bar);
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    // At the top of the text the handle starts the groove; the rest of the
    // groove lies below it.
    const QRect rest(groove.left(), handle.bottom() + 1, groove.width(), groove.bottom() - handle.bottom());
    // With the handle ending at row 119 and the groove at 299, the rest is rows 120 to 299, 180
    // pixels high. A few pixels would be too little to read a groove colour from.
    QVERIFY2(rest.height() > 4, qPrintable(QStringLiteral("%1 pixels of groove below the handle").arg(rest.height())));
    // The groove's colour is taken from the painted image and not from the palette, so the check
    // covers what the style really draws.
    const QColor grooveColor = Contrast::surface(shown, inImage(rest));
    const double contrast = Contrast::strongest(shown, inImage(handle), grooveColor);
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("the handle on its groove %1 is %2:1")
                                             .arg(grooveColor.name())
                                             .arg(contrast, 0, 'f', 2)));
}

// No application object is made by this main function, because initTestCase() builds the program's
// own one and Qt allows only one at a time. It also leaves room to set the environment first.
QTEST_APPLESS_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
