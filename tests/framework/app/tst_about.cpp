#include "framework/app/about.h"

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

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
