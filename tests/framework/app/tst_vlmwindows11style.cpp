/*
 * Tests a style that wraps the Windows 11 style and looks after the background filling of scroll
 * area viewports. FillingStyle plays the wrapped style, so the tests run on any platform: it
 * changes the filling and lists the widgets it was handed. Each test drives polish and unpolish on
 * the wrapper, then compares the base's lists, the viewport's filling and the property in which
 * the wrapper records it.
 */
#include "framework/app/vlmwindows11style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QtTest>

namespace {

// A base style that, like the Windows 11 style, switches the viewport's
// background filling on when polishing and off when unpolishing.
class FillingStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the style it is given, so the fusion style is deleted along
    // with this one.
    FillingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    {
    }
    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        polished.append(widget);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            area->viewport()->setAutoFillBackground(true);
    }
    void unpolish(QWidget *widget) override
    {
        QProxyStyle::unpolish(widget);
        unpolished.append(widget);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            area->viewport()->setAutoFillBackground(false);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // Every call appends, so comparing with a one-element list also shows that the wrapper passed
    // the widget on exactly once.
    QList<QWidget *> polished;
    QList<QWidget *> unpolished;
};

} // namespace

class TestVlmWindows11Style : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wantedOnlyForTheWindows11Style_data();
    void wantedOnlyForTheWindows11Style();
    void notInstalledOverOtherStyles();
    void polishRecordsTheFillingAfterTheBase();
    void unpolishKeepsFillingOfUnrecordedViewport();
    void unpolishOfRecordedViewportIsTheBases();
    void otherWidgetsGoToTheBaseUnchanged();
};

void TestVlmWindows11Style::wantedOnlyForTheWindows11Style_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wanted");
    QTest::newRow("windows11") << "windows11" << true;
    // The name is compared without regard to case.
    QTest::newRow("Windows11 in other case") << "Windows11" << true;
    QTest::newRow("windowsvista") << "windowsvista" << false;
    QTest::newRow("fusion") << "fusion" << false;
    QTest::newRow("empty") << "" << false;
}

void TestVlmWindows11Style::wantedOnlyForTheWindows11Style()
{
    QFETCH(QString, name);
    QFETCH(bool, wanted);
    QCOMPARE(VlmWindows11Style::isWantedFor(name), wanted);
}

void TestVlmWindows11Style::notInstalledOverOtherStyles()
{
    // Sets a known style first, so that the outcome does not depend on the platform's default.
    QApplication::setStyle(QStringLiteral("fusion"));
    QStyle *before = QApplication::style();
    QVERIFY(!VlmWindows11Style::installIfWanted(qApp));
    // The same pointer as before means that no wrapper was put around the style.
    QCOMPARE(QApplication::style(), before);
}

void TestVlmWindows11Style::polishRecordsTheFillingAfterTheBase()
{
    // Kept as a plain pointer beside the wrapper so that the test can read the base's lists
    // afterwards.
    auto *base = new FillingStyle;
    VlmWindows11Style style(base);
    QCOMPARE(style.objectName(), QStringLiteral("vlm windows11"));
    QScrollArea area;
    // Starts without filling, so the recorded true can only stem from reading the viewport after
    // the base had polished it. Recorded beforehand, it would be false.
    area.viewport()->setAutoFillBackground(false);
    style.polish(&area);
    QCOMPARE(base->polished, QList<QWidget *>{&area});
    QCOMPARE(area.viewport()->property(VlmWindows11Style::originalAutoFillProperty), QVariant(true));
    // Kept from the first polish on.
    area.viewport()->setAutoFillBackground(false);
    style.polish(&area);
    QCOMPARE(area.viewport()->property(VlmWindows11Style::originalAutoFillProperty), QVariant(true));
}

void TestVlmWindows11Style::unpolishKeepsFillingOfUnrecordedViewport()
{
    auto *base = new FillingStyle;
    VlmWindows11Style style(base);
    QScrollArea area;
    // Filling is on without a preceding polish, so nothing is recorded. The base switches it off
    // in unpolish, and the wrapper has to bring it back to true.
    area.viewport()->setAutoFillBackground(true);
    style.unpolish(&area);
    QCOMPARE(base->unpolished, QList<QWidget *>{&area});
    QVERIFY(area.viewport()->autoFillBackground());
}

void TestVlmWindows11Style::unpolishOfRecordedViewportIsTheBases()
{
    auto *base = new FillingStyle;
    VlmWindows11Style style(base);
    QScrollArea area;
    style.polish(&area);
    style.unpolish(&area);
    // With a record present, the wrapper leaves the base's result alone: polish turned the filling
    // on, unpolish turned it off, and off it stays.
    QVERIFY(!area.viewport()->autoFillBackground());
}

void TestVlmWindows11Style::otherWidgetsGoToTheBaseUnchanged()
{
    auto *base = new FillingStyle;
    VlmWindows11Style style(base);
    // Not a scroll area, so it has no viewport to look after.
    QPushButton button;
    style.polish(&button);
    style.unpolish(&button);
    QCOMPARE(base->polished, QList<QWidget *>{&button});
    QCOMPARE(base->unpolished, QList<QWidget *>{&button});
    // A record would show up as a dynamic property, so an empty list proves that the wrapper left
    // none on the button.
    QVERIFY(button.dynamicPropertyNames().isEmpty());
}

QTEST_MAIN(TestVlmWindows11Style)
#include "tst_vlmwindows11style.moc"
