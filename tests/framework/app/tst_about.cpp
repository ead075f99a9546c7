#include "framework/app/about.h"
#include "framework/app/translations.h"

#include "tests/support/openedlinks.h"

#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsNameAndVersionOnThePicture();
    void cannotBeResized();
    void linkOpensInTheBrowserAndDialogStays();
    void versionPlaceOfUnknownProducts();
    void pageIsInTheInterfaceLanguage_data();
    void pageIsInTheInterfaceLanguage();
};

void TestAbout::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
}

void TestAbout::showsNameAndVersionOnThePicture()
{
    About about(nullptr);
    QCOMPARE(about.windowTitle(), QStringLiteral("About hemloomZidididaz"));
    QCOMPARE(about.versionLabel()->text(), QStringLiteral("2.4.0"));
    QCOMPARE(about.versionLabel()->pos(), QPoint(510, 57));
    QCOMPARE(about.textBrowser()->geometry(), QRect(200, 145, 381, 144));
    QVERIFY(about.textBrowser()->toPlainText().contains(QStringLiteral("hemloomZidididaz")));
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));

    // The picture fills the dialog behind the widgets.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shown = about.grab().toImage();
    QCOMPARE(shown.size() / shown.devicePixelRatio(), QSize(600, 370));
    const QColor band = shown.pixelColor(10, 10);
    QVERIFY2(band.blue() > band.red() + 30, qPrintable(band.name()));
}

void TestAbout::cannotBeResized()
{
    About about(nullptr);
    QCOMPARE(about.minimumSize(), QSize(600, 370));
    QCOMPARE(about.maximumSize(), QSize(600, 370));
    about.resize(900, 700);
    QCOMPARE(about.size(), QSize(600, 370));
}

void TestAbout::linkOpensInTheBrowserAndDialogStays()
{
    OpenedLinks links;
    About about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTextBrowser *browser = about.textBrowser();
    QVERIFY(browser->openExternalLinks());
    QVERIFY(browser->find(QStringLiteral("acknowledgements")));
    QTextCursor cursor = browser->textCursor();
    cursor.setPosition(cursor.selectionStart() + 2);
    browser->setTextCursor(cursor);
    const QPoint onLink = browser->cursorRect().center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, onLink);
    QTRY_COMPARE(links.urls.size(), 1);
    QCOMPARE(links.urls.first().path(), QStringLiteral("/acknowledgements"));
    QVERIFY(about.isVisible());
}

void TestAbout::versionPlaceOfUnknownProducts()
{
    QCOMPARE(About::versionLabelX(QStringLiteral("hemloomZidididaz")), 510);
    QCOMPARE(About::versionLabelX(QStringLiteral("someOtherProduct")), 470);
}

void TestAbout::pageIsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "es", "fr", "it", "ja", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The title was translated while the page stayed English.
void TestAbout::pageIsInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    const QString english = About(nullptr).textBrowser()->toPlainText();
    installTranslations(translationState(), language);
    About about(nullptr);
    const QString title = about.windowTitle();
    const QString page = about.textBrowser()->toPlainText();
    const QString html = about.textBrowser()->toHtml();
    installTranslations(translationState(), QString());

    QVERIFY2(title != QStringLiteral("About hemloomZidididaz"), qPrintable(title));
    QVERIFY2(page != english, qPrintable(page));
    // Every English sentence is gone; names and addresses stay.
    for (const QString &line : english.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.count(QLatin1Char(' ')) >= 2 && !line.startsWith(QStringLiteral("Qt 6")))
            QVERIFY2(!page.contains(line), qPrintable(line));
    }
    QVERIFY(page.contains(QStringLiteral("hemloomZidididaz")));
    QVERIFY(page.contains(QStringLiteral("support@hemloom.example")));
    QVERIFY(html.contains(QStringLiteral("https://hemloom.example/acknowledgements")));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
