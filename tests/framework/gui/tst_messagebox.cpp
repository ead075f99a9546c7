/*
 * Checks the program's message boxes: buttons, icons and parent per kind, the form of their texts,
 * the way links are opened, and how names that look like markup are shown. Boxes come from
 * createMessageBox() or are built by hand, and execMessageBox() is the step that presents them.
 * The tests put a recorder or a presenter of their own in the place of the real display, then read
 * back what was shown and which answer came out. Both replacements act on the whole program, so
 * they have to be gone before the next test.
 */
#include "framework/gui/messagebox.h"
#include "framework/gui/colorschemesource.h"
#include "tests/support/openedlinks.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/showntext.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsPerKind_data();
    void buttonsPerKind();
    void informativeTextEndsWithLineFeed_data();
    void informativeTextEndsWithLineFeed();
    void criticalShowsOkBoxAndReturnsTheAnswer();
    void parentIsTheActiveWindow();
    void kindsCarryTheirIcons_data();
    void kindsCarryTheirIcons();
    void questionAnswersYesOrNo();
    void ownButtonsReportTheClickedRole();
    void standardIconsBecomeTheSchemesIcons();
    void listShowsTenThenTheRest_data();
    void listShowsTenThenTheRest();
    void notOpenedTargetsAreNamed();
    void linksOpenLikeEveryLinkOfTheProgram_data();
    void linksOpenLikeEveryLinkOfTheProgram();
    void namesShowAsWritten_data();
    void namesShowAsWritten();
    void richTextOfOurOwnKeepsItsLinks();
};

void TestMessageBox::buttonsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");

    QTest::newRow("critical") << MessageBoxKind::Critical << QMessageBox::StandardButtons(QMessageBox::Ok)
                              << QMessageBox::Ok;
    QTest::newRow("warning") << MessageBoxKind::Warning << QMessageBox::StandardButtons(QMessageBox::Ok)
                             << QMessageBox::Ok;
    QTest::newRow("information") << MessageBoxKind::Information << QMessageBox::StandardButtons(QMessageBox::Ok)
                                 << QMessageBox::Ok;
    QTest::newRow("question answers No by default")
        << MessageBoxKind::Question << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::No;
    // 7 is no known kind: the box is still created, but gets neither a button nor a default.
    QTest::newRow("unknown kind sets nothing") << 7 << QMessageBox::StandardButtons() << QMessageBox::NoButton;
}

void TestMessageBox::buttonsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);

    const std::unique_ptr<QMessageBox> box = createMessageBox(kind);
    QCOMPARE(box->standardButtons(), buttons);
    // defaultButton() is a null pointer when none is set, so that case is mapped to NoButton
    // before comparing.
    QCOMPARE(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
             defaultButton);
    QVERIFY(box->isModal());
}

// One line feed is added whatever the text looks like: an empty text becomes "\n", and
// "two\nlines\n" ends with two of them.
void TestMessageBox::informativeTextEndsWithLineFeed_data()
{
    QTest::addColumn<QString>("informative");
    QTest::newRow("text") << "disk full";
    QTest::newRow("empty text") << "";
    QTest::newRow("text with its own line feed") << "two\nlines\n";
}

void TestMessageBox::informativeTextEndsWithLineFeed()
{
    QFETCH(QString, informative);
    RecordingMessageBoxes boxes;
    showMessageBox(MessageBoxKind::Warning, QStringLiteral("Title"), informative);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Title"));
    QCOMPARE(boxes.shown().first().informativeText, informative + QLatin1Char('\n'));
}

void TestMessageBox::criticalShowsOkBoxAndReturnsTheAnswer()
{
    // Cancel is not among the buttons of this box, so getting it back shows that the function
    // passes on the presenter's answer and does not make up its own.
    RecordingMessageBoxes boxes(QMessageBox::Cancel);
    QCOMPARE(messageBoxCritical(QStringLiteral("Importer error:"), QStringLiteral("broken")),
             int(QMessageBox::Cancel));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes.shown().first().informativeText, QStringLiteral("broken\n"));
}

void TestMessageBox::parentIsTheActiveWindow()
{
    // No window has been shown by this test yet, so there is none to serve as parent.
    QVERIFY(createMessageBox(MessageBoxKind::Critical)->parentWidget() == nullptr);

    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    // Some platforms ignore the activation request; the rest of the test would then say nothing
    // about the box.
    if (QApplication::activeWindow() != &window)
        QSKIP("the platform does not activate windows");
    // The box is a temporary that is deleted at the end of the statement, so it is gone before the
    // window that is its parent.
    QCOMPARE(createMessageBox(MessageBoxKind::Critical)->parentWidget(), &window);
}

void TestMessageBox::kindsCarryTheirIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("critical") << MessageBoxKind::Critical << true;
    QTest::newRow("warning") << MessageBoxKind::Warning << true;
    QTest::newRow("information") << MessageBoxKind::Information << true;
    QTest::newRow("question") << MessageBoxKind::Question << true;
    QTest::newRow("unknown kind") << 7 << false;
}

void TestMessageBox::kindsCarryTheirIcons()
{
    QFETCH(int, kind);
    QFETCH(bool, hasIcon);
    const std::unique_ptr<QMessageBox> box = createMessageBox(kind);
    const QPixmap icon = box->iconPixmap();
    QCOMPARE(!icon.isNull(), hasIcon);
    // An unknown kind has no picture, so there is no path or size left to check.
    if (!hasIcon)
        return;
    QVERIFY(QFile::exists(messageBoxIconPath(kind)));
    // Measured in device-independent pixels, so the check also holds on a screen with a higher
    // pixel ratio.
    QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    // Drawn, not an empty square: the centre of the artwork is opaque.
    QCOMPARE(qAlpha(icon.toImage().pixel(icon.width() / 2, icon.height() / 2)), 255);
}

void TestMessageBox::questionAnswersYesOrNo()
{
    RecordingMessageBoxes boxes(QMessageBox::Yes);
    // Even a null informative text comes out as a single line feed, the same as for an empty one.
    QCOMPARE(messageBoxQuestion(QStringLiteral("Remove the folder?"), QString()), int(QMessageBox::Yes));
    QCOMPARE(boxes.shown().first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(boxes.shown().first().defaultButton, QMessageBox::No);
    QCOMPARE(boxes.shown().first().informativeText, QStringLiteral("\n"));
}

void TestMessageBox::ownButtonsReportTheClickedRole()
{
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Warning);
    setMessageBoxButtons(*box, QMessageBox::Cancel, QMessageBox::Cancel);
    QPushButton *keep = addMessageBoxButton(*box, QStringLiteral("Keep both"), QMessageBox::AcceptRole);
    setMessageBoxDetailedText(*box, QStringLiteral("a.pes\nb.pes"));
    QCOMPARE(box->detailedText(), QStringLiteral("a.pes\nb.pes"));
    // Nothing has been clicked so far; InvalidRole is how the function reports that.
    QCOMPARE(messageBoxClickedRole(*box), QMessageBox::InvalidRole);

    // The presenter clicks the added button in place of a user. The role is then read from the box
    // itself, since the result value of an added button does not tell its role.
    const MessageBoxPresenter previous = setMessageBoxPresenter([keep](QMessageBox &shown) {
        keep->click();
        return shown.result();
    });
    execMessageBox(*box);
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // would keep a presenter that refers to a button of a deleted box.
    setMessageBoxPresenter(previous);
    QCOMPARE(messageBoxClickedRole(*box), QMessageBox::AcceptRole);
}

void TestMessageBox::standardIconsBecomeTheSchemesIcons()
{
    // A box built with a standard icon of the style shows the framework's
    // icon of that kind, which follows the colour scheme.
    QImage shown;
    const MessageBoxPresenter previous = setMessageBoxPresenter([&shown](QMessageBox &box) {
        // Taken while the box is being presented, so the exchange of the icon has to be done
        // before the presenter is called.
        shown = box.iconPixmap().toImage();
        return int(QMessageBox::Ok);
    });
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok);
    execMessageBox(box);
    // The box still exists after execMessageBox() returned, and it must follow the switch without
    // being executed again.
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    const QImage dark = box.iconPixmap().toImage();
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    setMessageBoxPresenter(previous);

    const std::unique_ptr<QMessageBox> own = createMessageBox(MessageBoxKind::Warning);
    QCOMPARE(shown, own->iconPixmap().toImage());
    // An open box redraws its icon for the new scheme.
    QCOMPARE(dark.size(), shown.size());
    // With equal sizes the difference between the two pictures can come from their pixels alone.
    QVERIFY(dark != shown);
}

void TestMessageBox::listShowsTenThenTheRest_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("last");
    // Splitting an empty text still gives one part, an empty one, hence one line for no names.
    QTest::newRow("none") << 0 << 1 << "";
    QTest::newRow("one") << 1 << 1 << "d0";
    QTest::newRow("exactly ten") << 10 << 10 << "d9";
    // Ten names are written out and the rest is counted: 11 names give ten lines plus "and 1
    // more", and 250 give the same eleven lines with 250 - 10 = 240.
    QTest::newRow("eleven") << 11 << 11 << "and 1 more";
    QTest::newRow("many") << 250 << 11 << "and 240 more";
}

void TestMessageBox::listShowsTenThenTheRest()
{
    QFETCH(int, count);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("d%1").arg(i));
    const QStringList lines = messageBoxList(names).split(QLatin1Char('\n'));
    // QTEST fetches the expected value from the named column itself, which is why these two
    // columns have no QFETCH.
    QTEST(int(lines.size()), "lines");
    QTEST(lines.last(), "last");
    QCOMPARE(lines.first(), count ? QStringLiteral("d0") : QString());
}

void TestMessageBox::notOpenedTargetsAreNamed()
{
    RecordingMessageBoxes boxes;
    // Nothing failed to open, so no box may appear.
    reportNotOpened({});
    QCOMPARE(boxes.shown().size(), 0);
    // Two targets lead to the plural "these" in the text; a single one gives "this", as the link
    // test shows. The "<b>" has to stay visible and must not turn the list into rich text.
    reportNotOpened({QStringLiteral("/data/render-diagnostic.log"), QStringLiteral("https://example.org/<b>")});
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown()[0].text, QStringLiteral("No program on this computer is set up to open these:"));
    QCOMPARE(boxes.shown()[0].informativeText.trimmed(), QStringLiteral("/data/render-diagnostic.log\nhttps://example.org/<b>"));
    QVERIFY(boxes.shown()[0].plainText);
}

void TestMessageBox::linksOpenLikeEveryLinkOfTheProgram_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("informative");
    QTest::addColumn<QStringList>("desktopSchemes");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("told");

    QTest::newRow("mail link that nothing opens is told")
        << "mailto:support@example.org" << false << QStringList() << false << true;
    // The desktop would accept this scheme here, so it is the program that must refuse it; the
    // refusal happens without a second box.
    QTest::newRow("script link is not opened") << "javascript:alert(1)" << false << QStringList{"javascript"} << false
                                               << false;
    // The "&" is written as an entity in the markup and has to arrive as a plain "&" in the opened
    // address.
    QTest::newRow("web link of the informative text")
        << "https://example.org/help?a=1&b=2" << true << QStringList{"https"} << true << false;
}

// The box's labels opened their links themselves: any scheme, and a link
// that nothing opens only left a line in the log.
void TestMessageBox::linksOpenLikeEveryLinkOfTheProgram()
{
    QFETCH(QString, link);
    QFETCH(bool, informative);
    QFETCH(QStringList, desktopSchemes);
    QFETCH(bool, opened);
    QFETCH(bool, told);
    OpenedLinks desktop(desktopSchemes);
    RecordingMessageBoxes boxes;
    // Has the recorder follow the links of a box while it is shown, as a user's click would.
    boxes.clickLinks();
    const QString linkText = QStringLiteral("Please report to <a href=\"%1\">us</a>.").arg(link.toHtmlEscaped());
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Critical);
    setMessageBoxRichTexts(*box, informative ? QStringLiteral("It failed.") : linkText,
                           informative ? linkText : QString());
    execMessageBox(*box);

    QCOMPARE(desktop.urls, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>());
    // The first box is the one with the link; a second one is the report that nothing could open
    // it.
    QCOMPARE(boxes.shown().size(), told ? 2 : 1);
    if (told) {
        QCOMPARE(boxes.shown()[1].text, QStringLiteral("No program on this computer is set up to open this:"));
        QCOMPARE(boxes.shown()[1].informativeText.trimmed(), link);
    }
}

// How a box gets its texts: through the framework's setters, or built by
// hand as QMessageBox allows.
enum class Filling { Setter, ShowFunction, KindFunction, BuiltByHand };
// Lets the enumeration be used as a column type for test data and with QFETCH.
Q_DECLARE_METATYPE(Filling)

void TestMessageBox::namesShowAsWritten_data()
{
    QTest::addColumn<Filling>("filling");
    QTest::addColumn<QString>("name");
    const QList<QPair<const char *, Filling>> fillings{{"setter", Filling::Setter},
                                                       {"show function", Filling::ShowFunction},
                                                       {"warning function", Filling::KindFunction},
                                                       {"box built by hand", Filling::BuiltByHand}};
    // Combines every way of filling a box with every sample name, and puts both into the row name
    // so a failure shows which pair broke.
    for (const auto &[fillingRow, filling] : fillings) {
        for (const MarkupName &name : markupNames())
            QTest::addRow("%s, %s", fillingRow, name.row) << filling << name.name;
    }
}

// Qt reads a text that starts with a tag as rich text: a design's name
// would show as a link to anywhere, or in bold.
void TestMessageBox::namesShowAsWritten()
{
    QFETCH(Filling, filling);
    QFETCH(QString, name);
    const QString text = QStringLiteral("\u201c%1\u201d is no longer there.").arg(name);
    // The informative text begins with the name itself, so a tag at its start meets Qt's guess
    // directly, while in the main text a quotation mark comes first.
    const QString informative = name + QStringLiteral("\n/designs/") + name;
    RecordingMessageBoxes boxes;
    switch (filling) {
    case Filling::Setter: {
        const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Information);
        setMessageBoxTexts(*box, text, informative);
        execMessageBox(*box);
        break;
    }
    case Filling::ShowFunction:
        showMessageBox(MessageBoxKind::Question, text, informative);
        break;
    case Filling::KindFunction:
        messageBoxWarning(text, informative);
        break;
    case Filling::BuiltByHand: {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
        // The framework's functions add the line feed themselves; for a box built by hand it is
        // added here, so one expected value fits all four cases.
        box.setInformativeText(informative + QLatin1Char('\n'));
        execMessageBox(box);
        break;
    }
    }
    QCOMPARE(boxes.shown().size(), 1);
    const RecordingMessageBoxes::Shown shown = boxes.shown().first();
    // This is the text as a reader sees it: if the name were taken as markup, its tags would be
    // missing here.
    QCOMPARE(shown.shownText, text);
    QCOMPARE(shown.shownInformativeText, informative + QLatin1Char('\n'));
    QCOMPARE(shown.links, QStringList());
    QVERIFY(shown.plainText);
}

void TestMessageBox::richTextOfOurOwnKeepsItsLinks()
{
    RecordingMessageBoxes boxes;
    const QString name = markupNames().first().name;
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Critical);
    // Rich text is passed on as markup, so the caller has to escape foreign names first. The name
    // then appears literally, while the bold tag and the link still work.
    setMessageBoxRichTexts(*box, QStringLiteral("<b>%1</b> failed.").arg(name.toHtmlEscaped()),
                           QStringLiteral("Please report to <a href=\"mailto:support@example.org\">us</a>."));
    execMessageBox(*box);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().shownText, name + QStringLiteral(" failed."));
    QCOMPARE(boxes.shown().first().links, QStringList{"mailto:support@example.org"});

    // A box built by hand that asks for rich text keeps it.
    QMessageBox own(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("Report to <a href=\"mailto:support@example.org\">us</a>"), QMessageBox::Ok);
    // Asking for rich text explicitly makes the difference: a box left at its default format is
    // shown as plain text, as the previous test checks.
    own.setTextFormat(Qt::RichText);
    execMessageBox(own);
    QCOMPARE(boxes.shown().size(), 2);
    QCOMPARE(boxes.shown().last().links, QStringList{"mailto:support@example.org"});
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
