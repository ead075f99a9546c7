/*
 * Drives the feedback dialog as a user would and checks what reaches a local HTTPS server, what
 * the message boxes say and what the dialog does next. For each test, init() makes a settings
 * sandbox and a server that answers "OK", then registers a URL provider that leads the dialog to
 * that server. Tests fill in the widgets, click Send and wait for the event loop to deliver the
 * outcome. The crash report test also starts a separate program that crashes, and relies on both
 * processes sharing one temporary folder.
 */
#include "framework/app/dependencyregistry.h"
#include "framework/app/gurlprovider.h"
#include "framework/app/translations.h"
#include "framework/core/gcrashlogcollector.h"
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "framework/feedback/feedbackdialog.h"
#include "framework/gui/gfiledialog.h"
#include "tests/support/labellinks.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/openedlinks.h"
#include "tests/support/programwait.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

namespace {

// Only the row about a silent service shortens the wait for an answer: on a
// busy machine a healthy post can be still for longer than that short wait.
constexpr int shortStallTimeout = 300;

// Replaces the feedback address alone; the other addresses still come from GUrlProvider.
class LoopbackUrls : public GUrlProvider
{
public:
    explicit LoopbackUrls(const QUrl &url)
        : GUrlProvider(QStringLiteral("tester"))
        , m_url(url)
    {
    }
    QUrl feedbackUrl() const override { return m_url; }

private:
    QUrl m_url;
};

// Finds the button by its English text, so it works only while no other language is installed. It
// gives null if no button has that text.
QPushButton *sendButton(FeedbackDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Send"))
            return button;
    }
    return nullptr;
}

// The page's line edits without the e-mail field, in layout order.
QLineEdit *topicOf(FeedbackDialog &dialog, int tab)
{
    QWidget *page = dialog.findChild<QTabWidget *>()->widget(tab);
    const QList<QLineEdit *> lines = page->findChildren<QLineEdit *>();
    // Null for a page without a line edit; callers then leave the topic out.
    return lines.isEmpty() ? nullptr : lines.first();
}

// The first edit holds the main text. On the bug tab the second one holds the steps to reproduce.
QList<QTextEdit *> editsOf(FeedbackDialog &dialog, int tab)
{
    return dialog.findChild<QTabWidget *>()->widget(tab)->findChildren<QTextEdit *>();
}

// A body that isn't well-formed XML gives a null element. Its children read as empty texts, so the
// comparisons that follow fail instead of crashing.
QDomElement parsed(const QByteArray &body)
{
    QDomDocument document;
    if (!document.setContent(body))
        return {};
    return document.documentElement();
}

// A missing child and an empty one both give an empty text; a test that has to tell them apart
// checks the element names.
QString childText(const QDomElement &element, const QString &name)
{
    return element.firstChildElement(name).text();
}

// The shown label whose link has that text, on the given tab of a shown
// dialog.
QLabel *linkLabel(FeedbackDialog &dialog, int tab, const QString &linkText)
{
    // The tab has to be current and the window exposed first, because the loop below accepts
    // visible labels only.
    dialog.findChild<QTabWidget *>()->setCurrentIndex(tab);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    for (QLabel *candidate : dialog.findChildren<QLabel *>()) {
        // The bracket in front and the closing tag behind make the whole link text match, not a
        // part of a longer one.
        if (candidate->isVisible() && candidate->text().contains(QStringLiteral(">") + linkText + QStringLiteral("</a>")))
            return candidate;
    }
    return nullptr;
}

} // namespace

class TestFeedbackDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validatesEmail_data();
    void validatesEmail();
    void sendFollowsTheTabsRules_data();
    void sendFollowsTheTabsRules();
    void invalidAddressShowsItsHintLater();
    void tabTitlesShowWhole_data();
    void tabTitlesShowWhole();
    void postsEachKindOfFeedback_data();
    void postsEachKindOfFeedback();
    void carriesTheAdditionalValues();
    void reportsFailuresAndKeepsTheDialogOpen_data();
    void reportsFailuresAndKeepsTheDialogOpen();
    void sendsOnceWhileAPostRuns();
    void certificateErrorsStopTheMessage();
    void followsARedirectOnTheSameServer();
    void crashReportCarriesTheDumpOfACrashedProcess();
    void linkThatNothingOpensIsTold_data();
    void linkThatNothingOpensIsTold();
    void linkDeliversTheAddressAsBuilt_data();
    void linkDeliversTheAddressAsBuilt();

private:
    // Defined below with its rules: it returns every dump in the folder, not just those of the
    // call at hand.
    QStringList crashChildDumps(const QString &mode);

    // One folder for the whole run. This process and the crashing child both take it as TMPDIR, so
    // the dialog looks for dumps where the child leaves them.
    QTemporaryDir m_temp;
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // Declared after the sandbox, so it is destroyed first, in the same order as in cleanup().
    std::unique_ptr<LoopbackHttpServer> m_server;
};

void TestFeedbackDialog::initTestCase()
{
    // Has to be set before anything asks for the temporary folder.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // The name and the version come back in the posted XML, and the name in lower case is part of
    // the dump folder's path.
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Hemloom"));
}

void TestFeedbackDialog::init()
{
    // The wait is static, and one row of reportsFailuresAndKeepsTheDialogOpen() shortens it.
    // Setting it here brings it back even after that row failed.
    FeedbackDialog::setStallTimeout(FeedbackDialog::defaultStallTimeoutMilliseconds);
    m_sandbox = std::make_unique<SettingsSandbox>();
    m_server = std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Tls);
    // The dialog gives up on certificate errors, so no post would arrive unless this process
    // accepted the server's certificate.
    m_server->trustInThisProcess();
    LoopbackHttpServer::Reply ok;
    // The line break belongs to the test: "OK\n" has to count as success just like the bare "OK"
    // in followsARedirectOnTheSameServer().
    ok.body = "OK\n";
    m_server->setReplies({ok});
    // The dialog takes its address from this registry entry, so the entry has to be in place
    // before a test sends anything.
    DependencyRegistry::instance().insert(
        QStringLiteral("GApplication::UrlProvider"),
        new ConcreteInstance<GUrlProvider>(
            QSharedPointer<LoopbackUrls>::create(m_server->url(QStringLiteral("/api/feedback")))));
}

void TestFeedbackDialog::cleanup()
{
    // Goes first, because the provider holds the address of the server that is stopped next.
    DependencyRegistry::instance().remove(QStringLiteral("GApplication::UrlProvider"));
    m_server.reset();
    m_sandbox.reset();
}

void TestFeedbackDialog::validatesEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "ann@example.org" << true;
    // Accepted because the dialog trims the address before it posts and stores it.
    QTest::newRow("blanks around") << "  ann@example.org " << true;
    QTest::newRow("no full stop in host") << "ann@example" << false;
    // One letter is enough after the full stop, while a host without one, as in the row above, is
    // refused.
    QTest::newRow("one letter after the full stop") << "ann@example.o" << true;
    QTest::newRow("two at signs") << "ann@b@example.org" << false;
    QTest::newRow("blank inside") << "an n@example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFeedbackDialog::validatesEmail()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidEmail(text), valid);
}

void TestFeedbackDialog::sendFollowsTheTabsRules_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("fresh dialog") << 0 << "" << "" << "" << false;
    QTest::newRow("one letter") << 0 << "" << "x" << "" << true;
    QTest::newRow("blanks only") << 0 << "" << " \n\t" << "" << false;
    QTest::newRow("invalid address") << 0 << "" << "x" << "ann@example" << false;
    // The support tab is the one that can't do without an address, since the answer goes there.
    // The row below differs in the address alone.
    QTest::newRow("question without address") << 1 << "" << "How?" << "" << false;
    QTest::newRow("question with address") << 1 << "" << "How?" << "ann@example.org" << true;
    // Either the topic or the text will do; with an address given, the topic alone is enough here.
    QTest::newRow("question topic only") << 1 << "Export" << "" << "ann@example.org" << true;
    QTest::newRow("feature topic only") << 2 << "Export" << "" << "" << true;
    QTest::newRow("feature blank") << 2 << " " << "" << "" << false;
    QTest::newRow("bug text") << 3 << "" << "It broke" << "" << true;
    // The test ticks the critical box in every row of the bug tab. Without any text that tick must
    // not enable Send.
    QTest::newRow("bug critical box alone") << 3 << "" << "" << "" << false;
}

void TestFeedbackDialog::sendFollowsTheTabsRules()
{
    QFETCH(int, tab);
    QFETCH(QString, topic);
    QFETCH(QString, text);
    QFETCH(QString, mail);
    QFETCH(bool, enabled);
    FeedbackDialog dialog;
    auto *tabs = dialog.findChild<QTabWidget *>();
    QCOMPARE(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(tab);
    if (QLineEdit *topicLine = topicOf(dialog, tab)) {
        topicLine->setFocus();
        // Typed keys emit textEdited as well as textChanged, as real input does; setText() would
        // emit textChanged alone.
        QTest::keyClicks(topicLine, topic);
    }
    editsOf(dialog, tab).first()->setPlainText(text);
    if (tab == 3)
        dialog.findChild<QCheckBox *>()->setChecked(true);
    // One address field serves all the tabs, so it is looked up by its object name in the whole
    // dialog.
    dialog.findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(mail);
    QCOMPARE(sendButton(dialog)->isEnabled(), enabled);
}

void TestFeedbackDialog::invalidAddressShowsItsHintLater()
{
    FeedbackDialog dialog;
    dialog.show();
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice"));
    auto *mail = dialog.findChild<QLineEdit *>(QStringLiteral("feedbackMail"));
    auto *hint = dialog.findChild<QLabel *>(QStringLiteral("feedbackMailError"));
    auto *timer = dialog.findChild<QTimer *>(QStringLiteral("feedbackMailErrorTimer"));
    mail->setText(QStringLiteral("ann@example"));
    // Send is disabled at once, while the hint waits for the timer.
    QVERIFY(!sendButton(dialog)->isEnabled());
    QVERIFY(hint->isHidden());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    // Run the delay at once instead of waiting it out.
    timer->setInterval(0);
    timer->start();
    // The timer fires from the event loop, even with an interval of 0, so the check has to keep it
    // running.
    QTRY_VERIFY(!hint->isHidden());
    QCOMPARE(hint->text(), QStringLiteral("Please enter a valid email address or leave the field empty:"));
    // A valid address hides the hint immediately, with no delay in this direction.
    mail->setText(QStringLiteral("ann@example.o"));
    QVERIFY(hint->isHidden());
    QVERIFY(sendButton(dialog)->isEnabled());
    // The support tab asks for the address.
    dialog.findChild<QTabWidget *>()->setCurrentIndex(1);
    // The hint's wording follows the tab even while it is hidden, so it is already right when it
    // next appears.
    QCOMPARE(hint->text(), QStringLiteral("Please enter a valid email address:"));
    QCOMPARE(mail->placeholderText(), QStringLiteral("Required: we answer by email"));
}

void TestFeedbackDialog::tabTitlesShowWhole_data()
{
    QTest::addColumn<QString>("language");
    // Added by hand; the other rows come from the translation files built into the program.
    QTest::newRow("en") << QStringLiteral("en");
    // Every language the framework has texts for, the program's and more.
    const QDir translations(QStringLiteral(":/vlm_translations"));
    for (const QFileInfo &file : translations.entryInfoList({QStringLiteral("*.qm")})) {
        // Files that start with "qt_" hold Qt's own texts, which belong to a language listed
        // anyway.
        if (!file.baseName().startsWith(QLatin1String("qt_")))
            QTest::newRow(qPrintable(file.baseName())) << file.baseName();
    }
}

// At the size the dialog opens at, each tab shows its whole title: none is
// cut short or hidden behind scroll arrows.
void TestFeedbackDialog::tabTitlesShowWhole()
{
    QFETCH(QString, language);
    TranslationState translations;
    installTranslations(translations, language);
    // Runs before `translations` is destroyed, because it was declared later, and also after a
    // failed check. Later tests need English again: sendButton() looks for "Send".
    const auto english = qScopeGuard([&translations] { installTranslations(translations, QString()); });

    // Built after the language was installed, so that its texts and its opening size come from
    // that language.
    FeedbackDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTabBar *tabs = dialog.findChild<QTabWidget *>()->tabBar();
    // The bar's rectangle is converted to the dialog's coordinates, as the bar itself could be
    // wider than the window and still hold all its tabs.
    QVERIFY(dialog.rect().contains(QRect(tabs->mapTo(&dialog, QPoint(0, 0)), tabs->size())));
    // QTabBar keeps its scroll arrows as tool button children and shows them when the tabs don't
    // fit.
    for (const QToolButton *arrow : tabs->findChildren<QToolButton *>())
        QVERIFY(!arrow->isVisible());
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect shown = tabs->tabRect(tab);
        const int text = tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab));
        // A tab scrolled out of view lies partly outside the bar's rectangle. The width has to
        // exceed the text, not just equal it, as the style adds room around the title.
        QVERIFY2(tabs->rect().contains(shown) && shown.width() > text,
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, its tab has %3 from %4 in a bar of %5")
                                .arg(tabs->tabText(tab))
                                .arg(text)
                                .arg(shown.width())
                                .arg(shown.x())
                                .arg(tabs->width())));
    }
}

void TestFeedbackDialog::postsEachKindOfFeedback_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("children");
    // Each entry is "element=text", in the order in which the elements have to be sent. The angle
    // brackets, the line break and the two blanks at the end have to survive escaping and parsing
    // unchanged.
    QTest::newRow("quick feedback") << 0 << "" << "feedback" << QStringList{"message=first <line>\nsecond  "};
    QTest::newRow("support question") << 1 << "ann@example.org" << "support"
                                      << QStringList{"question=first <line>\nsecond  ", "topic=Topic & more"};
    QTest::newRow("feature request") << 2 << "" << "feature"
                                     << QStringList{"request=first <line>\nsecond  ", "urgency=Very important",
                                                    "topic=Topic & more"};
    // The blanks around the address are part of the case: the post, the message box and the stored
    // setting all have to hold it trimmed.
    QTest::newRow("bug report") << 3 << " ann@example.org " << "bug"
                                << QStringList{"expected=first <line>\nsecond  ", "reproduce=1. open", "critical=yes",
                                               "topic=Topic & more"};
}

void TestFeedbackDialog::postsEachKindOfFeedback()
{
    QFETCH(int, tab);
    QFETCH(QString, mail);
    QFETCH(QString, type);
    QFETCH(QStringList, children);
    RecordingMessageBoxes boxes;
    FeedbackDialog dialog;
    dialog.show();
    dialog.findChild<QTabWidget *>()->setCurrentIndex(tab);
    if (QLineEdit *topic = topicOf(dialog, tab))
        topic->setText(QStringLiteral("Topic & more"));
    const QList<QTextEdit *> edits = editsOf(dialog, tab);
    edits.first()->setPlainText(QStringLiteral("first <line>\nsecond  "));
    // Entry 1 is the one posted as "Very important" in the feature row.
    if (tab == 2)
        dialog.findChild<QComboBox *>()->setCurrentIndex(1);
    if (tab == 3) {
        edits.at(1)->setPlainText(QStringLiteral("1. open"));
        dialog.findChild<QCheckBox *>()->setChecked(true);
    }
    dialog.findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(mail);
    // Connected before the click, so that the signal can't be missed.
    QSignalSpy closed(&dialog, &QDialog::finished);
    sendButton(dialog)->click();
    // The answer arrives through the event loop. The dialog closes only once it is there, so from
    // here on the request is complete.
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toInt(), int(QDialog::Accepted));

    QCOMPARE(m_server->requests().size(), 1);
    const LoopbackHttpServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/api/feedback"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("text/xml"));
    // Checked on the raw bytes, because parsing drops the declaration and doesn't tell how the
    // lines were indented.
    QVERIFY(request.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feedback version=\"1.0\">\n\t<os>"));
    const QDomElement root = parsed(request.body);
    QStringList names;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    // The last element is named after the kind of feedback, such as "bug", and holds that kind's
    // own fields.
    QCOMPARE(names, (QStringList{"os", "mail", "appName", "appVersion", "additional", "type", type}));
    QCOMPARE(childText(root, "os"), SystemInquiry::instance()->osNameAndVersion());
    QCOMPARE(childText(root, "mail"), mail.trimmed());
    QCOMPARE(childText(root, "appName"), QStringLiteral("hemloomZidididaz"));
    QCOMPARE(childText(root, "appVersion"), QStringLiteral("2.4.0"));
    // The element is sent even if there are no additional values; it is then empty.
    QVERIFY(root.firstChildElement("additional").firstChild().isNull());
    // The support tab is the exception: its element is called "support", but its type reads
    // "question".
    QCOMPARE(childText(root, "type"), type == QLatin1String("support") ? QStringLiteral("question") : type);
    QStringList sent;
    for (QDomElement child = root.firstChildElement(type).firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        sent.append(child.tagName() + QLatin1Char('=') + child.text());
    QCOMPARE(sent, children);

    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Message sent"));
    const QString thanks = QStringLiteral("Thank you! Your message has been sent.");
    QCOMPARE(boxes.shown().first().informativeText,
             (mail.trimmed().isEmpty() ? thanks : thanks + QStringLiteral("\n\nReplies will go to: ") + mail.trimmed())
                 + QLatin1Char('\n'));
    // A successful post stores the address, read here through a new settings object. An empty
    // address is stored as empty.
    QCOMPARE(GSettings().feedbackMail(), mail.trimmed());
}

void TestFeedbackDialog::carriesTheAdditionalValues()
{
    RecordingMessageBoxes boxes;
    // The map sorts its keys, so "grid" is sent before "zoom" although it is given second. The
    // inner map becomes nested elements instead of a text.
    FeedbackDialog dialog(nullptr, QVariantMap{{"zoom", 3}, {"grid", QVariantMap{{"tiles", true}}}},
                          QStringList{"the library size"});
    QVERIFY(dialog.findChild<QLabel *>() != nullptr);
    bool consentNamesData = false;
    // The names in the third argument have to show up in the consent text, so that the user is
    // told what goes along. All labels are searched, as the test doesn't depend on which one
    // carries it.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        consentNamesData |= label->text().contains(QLatin1String("operating system, the library size,"));
    QVERIFY(consentNamesData);
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice"));
    sendButton(dialog)->click();
    QTRY_COMPARE(m_server->requests().size(), 1);
    const QByteArray body = m_server->requests().first().body;
    // Compared as bytes, since the indentation and the order are part of what is checked.
    QVERIFY2(body.contains("\t<additional>\n\t\t<key>grid</key>\n\t\t<value>\n\t\t\t<tiles>true</tiles>\n\t\t</value>\n"
                           "\t\t<key>zoom</key>\n\t\t<value>3</value>\n\t</additional>\n"),
             body.constData());
}

void TestFeedbackDialog::linkThatNothingOpensIsTold_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("linkText");
    QTest::newRow("privacy policy of the consent") << 0 << "privacy policy";
    QTest::newRow("knowledge base of a support question") << 1 << "knowledge base";
}

// QLabel's own opening of a link only logs that no browser was found: the
// click seemed to do nothing.
void TestFeedbackDialog::linkThatNothingOpensIsTold()
{
    QFETCH(int, tab);
    QFETCH(QString, linkText);
    RecordingMessageBoxes boxes;
    FeedbackDialog dialog(nullptr, {}, {});
    QLabel *label = linkLabel(dialog, tab, linkText);
    QVERIFY(label);
    QVERIFY(clickShownLink(label));
    // No waiting here: the box has been recorded by the time the click returns.
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QVERIFY(dialog.isVisible());
}

void TestFeedbackDialog::linkDeliversTheAddressAsBuilt_data()
{
    // Built with the same name as the provider in init(), which overrides only the feedback
    // address. Both therefore give the same links.
    const GUrlProvider urls(QStringLiteral("tester"));
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("address");
    QTest::newRow("privacy policy of the consent")
        << 0 << "privacy policy" << urls.redirectUrl(QStringLiteral("privacy"), {}).toString();
    QTest::newRow("knowledge base of a support question") << 1 << "knowledge base" << urls.supportUrl().toString();
}

// The addresses carry several query parameters: written in single quotes,
// the label handed over "&amp;" between them, and the browser got a parameter
// named "amp;p".
void TestFeedbackDialog::linkDeliversTheAddressAsBuilt()
{
    QFETCH(int, tab);
    QFETCH(QString, linkText);
    QFETCH(QString, address);
    // Makes sure that the case is worth testing: without an ampersand in the address there would
    // be nothing to escape wrongly.
    QVERIFY(address.contains(QLatin1Char('&')));
    // Collects the links opened during its lifetime, so it has to exist before the click.
    OpenedLinks opened;
    FeedbackDialog dialog(nullptr, {}, {});
    QLabel *label = linkLabel(dialog, tab, linkText);
    QVERIFY(label);
    QVERIFY(clickShownLink(label));
    QCOMPARE(opened.urls.size(), 1);
    QCOMPARE(opened.urls.first().toString(), address);
}

void TestFeedbackDialog::reportsFailuresAndKeepsTheDialogOpen_data()
{
    // Either names a fault that the test sets up or, if it is none of the known names, is itself
    // the body the server answers with.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    // Success is compared case-sensitively: "ok" is taken for a refusal and shown to the user as
    // the service's text.
    QTest::newRow("refusal in lower case") << "ok" << "ok";
    QTest::newRow("service text") << "Mailbox full" << "Mailbox full";
    QTest::newRow("server error") << "500" << "server replied";
    QTest::newRow("redirect to another host") << "redirect away" << "another address";
    QTest::newRow("stalled server") << "stall" << "The service did not answer.";
}

void TestFeedbackDialog::reportsFailuresAndKeepsTheDialogOpen()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    RecordingMessageBoxes boxes;
    // The target of the redirect to another address. It exists in every row and must never receive
    // a request.
    LoopbackHttpServer elsewhere(LoopbackHttpServer::Tls);
    LoopbackHttpServer::Reply reply;
    if (fault == QLatin1String("500")) {
        reply.status = 500;
        reply.body = "Internal";
    } else if (fault == QLatin1String("redirect away")) {
        // 307 asks for the same method and body again, so following it would hand the user's
        // message to the other server.
        reply.status = 307;
        reply.headers = {{"Location", elsewhere.url(QStringLiteral("/collect")).toEncoded()}};
    } else if (fault == QLatin1String("stall")) {
        reply.stall = true;
        // Set before the post starts; init() restores the normal wait for the next row.
        FeedbackDialog::setStallTimeout(shortStallTimeout);
    } else {
        // The status stays at its default, so it is the text alone that marks the failure.
        reply.body = fault.toUtf8();
    }
    m_server->setReplies({reply});

    FeedbackDialog dialog;
    dialog.show();
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice"));
    QSignalSpy closed(&dialog, &QDialog::finished);
    sendButton(dialog)->click();
    // Disabled as soon as the post starts; it comes back below, once the failure has been told.
    QVERIFY(!sendButton(dialog)->isEnabled());
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Sending message failed"));
    QVERIFY2(boxes.shown().first().informativeText.contains(text), qPrintable(boxes.shown().first().informativeText));
    QVERIFY(dialog.isVisible());
    QCOMPARE(closed.size(), 0);
    // After a failure the user has to be able to try again, so the text is still there and Send is
    // enabled.
    QCOMPARE(editsOf(dialog, 0).first()->toPlainText(), QStringLiteral("Nice"));
    QVERIFY(sendButton(dialog)->isEnabled());
    // The failed post wasn't repeated by the dialog itself.
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY(elsewhere.requests().isEmpty());
}

void TestFeedbackDialog::sendsOnceWhileAPostRuns()
{
    RecordingMessageBoxes boxes;
    LoopbackHttpServer::Reply slow;
    // The server never answers, and the normal wait is in force, so the post is still running at
    // the end of the test.
    slow.stall = true;
    m_server->setReplies({slow});
    FeedbackDialog dialog;
    dialog.show();
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice"));
    sendButton(dialog)->click();
    QVERIFY(!sendButton(dialog)->isEnabled());
    // Enter, or a second click that got through, sends nothing more.
    dialog.accept();
    sendButton(dialog)->click();
    QTRY_COMPARE(m_server->requests().size(), 1);
    // Leaves time for a second request to arrive; checking at once could pass before it got there.
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), 1);
    // An edit makes the dialog apply its rules for Send again. Valid text must not enable the
    // button while the post runs.
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice!"));
    QVERIFY(!sendButton(dialog)->isEnabled());
}

void TestFeedbackDialog::certificateErrorsStopTheMessage()
{
    RecordingMessageBoxes boxes;
    RecordingLogSink log;
    // The certificate names 127.0.0.1, not this host name.
    QUrl url = m_server->url(QStringLiteral("/api/feedback"));
    url.setHost(QStringLiteral("localhost"));
    // Takes the place of the provider that init() registered under the same name; cleanup()
    // removes whichever is there.
    DependencyRegistry::instance().insert(QStringLiteral("GApplication::UrlProvider"),
                                          new ConcreteInstance<GUrlProvider>(QSharedPointer<LoopbackUrls>::create(url)));
    FeedbackDialog dialog;
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice"));
    sendButton(dialog)->click();
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Sending message failed"));
    // The TLS handshake fails before any HTTP is sent, so the message never leaves this side.
    QVERIFY(m_server->requests().isEmpty());
    const QStringList warnings = log.messages(QStringLiteral("FeedbackDialog"));
    QVERIFY(!warnings.isEmpty());
    QVERIFY2(warnings.first().startsWith(QStringLiteral("SSL-ERROR: \"")), qPrintable(warnings.first()));
}

void TestFeedbackDialog::followsARedirectOnTheSameServer()
{
    RecordingMessageBoxes boxes;
    LoopbackHttpServer::Reply moved;
    // 308, like 307, keeps the method and the body, so the second request has to be a full copy of
    // the first.
    moved.status = 308;
    // A relative address, to be resolved against the one that was posted to.
    moved.headers = {{"Location", "/api/v2/feedback"}};
    LoopbackHttpServer::Reply ok;
    ok.body = "OK";
    // Replies are given in this order, one for each request.
    m_server->setReplies({moved, ok});
    FeedbackDialog dialog;
    editsOf(dialog, 0).first()->setPlainText(QStringLiteral("Nice"));
    QSignalSpy closed(&dialog, &QDialog::finished);
    sendButton(dialog)->click();
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_server->requests().at(1).path, QByteArray("/api/v2/feedback"));
    QCOMPARE(m_server->requests().at(1).body, m_server->requests().at(0).body);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Message sent"));
}

// Runs the crash program once in the given mode and lists all dumps in the folder, sorted by name.
// A second call therefore also returns the dump of the first. The list is empty if the program
// didn't start, took too long or ended without crashing.
QStringList TestFeedbackDialog::crashChildDumps(const QString &mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_temp.path());
    environment.insert(QStringLiteral("HOME"), m_temp.path());
    // Keeps the child's settings apart from the sandbox of this process.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_temp.filePath(QStringLiteral("child-config")));
    // The child needs no display this way.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(CRASH_CHILD_PATH), {mode});
    if (!child.waitForFinished(ProgramWaitMs) || child.exitStatus() != QProcess::CrashExit)
        return {};
    // The path follows from TMPDIR, the user id and the application name in lower case. For user
    // 1000 it ends in hemloom-1000/hemloomzidididaz-crashlogs.
    const QDir folder(m_temp.path() + QStringLiteral("/hemloom-%1/hemloomzidididaz-crashlogs").arg(geteuid()));
    QStringList dumps;
    for (const QString &name : folder.entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        dumps.append(folder.filePath(name));
    return dumps;
}

void TestFeedbackDialog::crashReportCarriesTheDumpOfACrashedProcess()
{
    RecordingMessageBoxes boxes;
    GFileDialog::setShellIconOverlayHandlers({QStringLiteral("SyncA"), QStringLiteral("SyncB")});
    // Puts the last check a minute back, so that the dumps written next count as new.
    GSettings().setLastCrashLogCheck(QDateTime::currentDateTime().addSecs(-60));
    // The result isn't needed, as the next call lists this dump as well.
    crashChildDumps(QStringLiteral("abort"));
    const QStringList dumps = crashChildDumps(QStringLiteral("null-write"));
    QCOMPARE(dumps.size(), 2);
    QFile first(dumps.first());
    QVERIFY(first.open(QIODevice::ReadOnly));
    // The dialog has to send the first dump by name, packed in the same way; this is the text to
    // compare with.
    const QString expectedLog = compressToBase64(&first);

    QString shownInformation;
    QString title;
    QTimer answer;
    // showPendingCrashReport() shows its dialog modally and doesn't return until it is closed. The
    // timer goes on firing inside that loop and plays the user.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<FeedbackDialog *>(QApplication::activeModalWidget());
        // A title already noted means that the dialog was answered. The timer fires every 20 ms
        // while the post runs and must not fill it in again.
        if (!dialog || !title.isEmpty())
            return;
        title = dialog->windowTitle();
        const QList<QTextEdit *> edits = dialog->findChildren<QTextEdit *>();
        for (QTextEdit *edit : edits) {
            // The read-only edit shows what will be sent; the other takes the user's description.
            if (edit->isReadOnly())
                shownInformation = edit->toPlainText();
            else
                edit->setPlainText(QStringLiteral("Opened a design"));
        }
        sendButton(*dialog)->click();
    });
    answer.start(20);
    FeedbackDialog::showPendingCrashReport();
    answer.stop();

    QCOMPARE(title, QStringLiteral("Hemloom crash reporter"));
    // The size shown is that of the Base64 text, in whole kB rounded down: 150000 characters would
    // give 146.
    QVERIFY2(shownInformation.startsWith(
                 QStringLiteral("Compressed Microsoft minidump file (size %1 kB)").arg(expectedLog.size() / 1024)),
             qPrintable(shownInformation));
    QCOMPARE(m_server->requests().size(), 1);
    const QDomElement root = parsed(m_server->requests().first().body);
    QCOMPARE(childText(root, "type"), QStringLiteral("crash"));
    const QDomElement crash = root.firstChildElement("crash");
    // The names of the overlay handlers set above are added to the user's text after a blank line.
    QCOMPARE(childText(crash, "description"), QStringLiteral("Opened a design\n\nOverlayIcons: SyncA, SyncB"));
    QCOMPARE(childText(crash, "log"), expectedLog);
    // Undoes the packing, Base64 first and then the compression. A minidump starts with the
    // signature "MDMP".
    QByteArray dump = qUncompress(QByteArray::fromBase64(childText(crash, "log").toLatin1()));
    QVERIFY(dump.startsWith("MDMP"));
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Message sent"));

    // The dumps stay where they are, and neither is offered again.
    QVERIFY(QFileInfo::exists(dumps.at(0)));
    QVERIFY(QFileInfo::exists(dumps.at(1)));
    // Cleared so that the timer would answer, and note, another dialog. If the title stays empty,
    // none was shown.
    title.clear();
    answer.start(20);
    FeedbackDialog::showPendingCrashReport();
    answer.stop();
    QVERIFY(title.isEmpty());
    QCOMPARE(m_server->requests().size(), 1);
    // The list is static, so it would otherwise show up in later crash reports.
    GFileDialog::setShellIconOverlayHandlers({});
}

QTEST_MAIN(TestFeedbackDialog)
#include "tst_feedbackdialog.moc"
