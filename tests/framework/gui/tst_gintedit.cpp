/*
 * Tests an integer editor that joins a text field and a slider over one scale. Values go in
 * through setValue, typed characters, arrow and page keys, the slider or a bound property. The
 * tests compare the resulting text and value with the sequence of valueChanged signals, since user
 * input is reported and values set by code are not. One test starts the program again under
 * another locale to repeat the typing rows there.
 */
#include "framework/gui/gintedit.h"
#include "tests/support/localerun.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int zoom MEMBER m_zoom NOTIFY zoomChanged)

public:
    // Lies within the scale of 10 to 400 used by the binding test, so binding can show it without
    // clamping.
    int m_zoom = 150;

Q_SIGNALS:
    void zoomChanged(int zoom);
};

// Flattens the recorded signals into their first arguments, so a test can compare the whole
// sequence and not just the last value.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

}

class tst_GIntEdit : public QObject
{
    Q_OBJECT

private slots:
    void setValueClampsAndStaysQuiet();
    void typedTexts_data();
    void typedTexts();
    void typedTextsUnderDecimalCommaLocale();
    void keysStepAndReport_data();
    void keysStepAndReport();
    void sliderReportsTheScaleValue();
    void typedTextStaysAsTypedWhenSetBack();
    void stepByPercentStaysInTheScale();
    void boundPropertyFollowsBothWays();

private:
    QLineEdit *text(GIntEdit &edit) { return edit.findChild<QLineEdit *>(); }
};

void tst_GIntEdit::setValueClampsAndStaysQuiet()
{
    GIntEdit edit(nullptr, true, false);
    edit.setScale(GSliderScale<int>(10, 100, 400));
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    // 1000 is above the scale's top of 400, so the value, the text and the slider must all end at
    // the top. The slider holds a position and not the value, and 9999 is its position for 400.
    edit.setValue(1000);
    QCOMPARE(edit.value(), 400);
    QCOMPARE(text(edit)->text(), QStringLiteral("400 %"));
    QCOMPARE(edit.findChild<QSlider *>()->value(), 9999);
    edit.updateWidget(400);
    QCOMPARE(changed.count(), 0);
}

void tst_GIntEdit::typedTexts_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("powerOfTwo");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("reported");
    // "2" is below 10 and reports nothing, "25" and "250" are reported, and the percent sign
    // reports 250 once more because the text changed even though the number did not.
    QTest::newRow("percent sign") << true << false << true << "250%" << QList<int>{25, 250, 250};
    QTest::newRow("without percent sign") << true << false << true << "250" << QList<int>{25, 250};
    QTest::newRow("below the minimum is not taken") << true << false << true << "5" << QList<int>{};
    // The prefixes are 1, 10 and 100. 10 is nearer to 8 than to 16, and 100 is 36 away from 64 but
    // only 28 from 128, which gives 1, 8 and 128.
    QTest::newRow("power of two rounds up when nearer") << false << true << false << "100" << QList<int>{1, 8, 128};
    QTest::newRow("validator's own range before any scale") << false << false << false << "500"
                                                             << QList<int>{5, 50, 500};
}

void tst_GIntEdit::typedTexts()
{
    QFETCH(bool, percent);
    QFETCH(bool, powerOfTwo);
    QFETCH(bool, scaled);
    QFETCH(QString, typed);
    QFETCH(QList<int>, reported);
    GIntEdit edit(nullptr, percent, powerOfTwo);
    if (scaled)
        edit.setScale(GSliderScale<int>(10, 100, 400));
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    // The spy is already listening, so this also shows that an emptied field reports no value.
    text(edit)->clear();
    QTest::keyClicks(text(edit), typed);
    QCOMPARE(emitted(changed), reported);
    if (!reported.isEmpty())
        QCOMPARE(edit.value(), reported.last());
}

void tst_GIntEdit::keysStepAndReport_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 50 << int(Qt::Key_Up) << 51;
    // The key press is reported even though the value can't rise, so a listener must cope with
    // receiving the same value again.
    QTest::newRow("up at the maximum stays and still reports") << 400 << int(Qt::Key_Up) << 400;
    QTest::newRow("page down") << 50 << int(Qt::Key_PageDown) << 40;
    // A page step is 10, so 15 would become 5, which is below the scale, and the result is 10.
    QTest::newRow("page down near the minimum clamps") << 15 << int(Qt::Key_PageDown) << 10;
}

void tst_GIntEdit::keysStepAndReport()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QWidget window;
    // Deleted by the window, its parent. The window is needed because the keys are sent to a text
    // field that must have the focus in an active window.
    auto *edit = new GIntEdit(&window, true, false);
    edit->setScale(GSliderScale<int>(10, 100, 400));
    edit->setValue(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    text(*edit)->setFocus();
    QTRY_VERIFY(text(*edit)->hasFocus());
    // Created after the start value is set, so it records the key press alone.
    QSignalSpy changed(edit, &GIntEdit::valueChanged);
    QTest::keyClick(text(*edit), Qt::Key(key));
    QCOMPARE(emitted(changed), QList<int>{expected});
    QCOMPARE(edit->value(), expected);
}

void tst_GIntEdit::sliderReportsTheScaleValue()
{
    GIntEdit edit(nullptr, true, false);
    const GSliderScale<int> scale(10, 100, 400);
    edit.setScale(scale);
    QSignalSpy changed(&edit, &GIntEdit::valueChanged);
    // This is a slider position, not a percentage. The expected value comes from an equal scale
    // object, so the test doesn't depend on how the scale spreads its values.
    edit.findChild<QSlider *>()->setValue(7000);
    QCOMPARE(emitted(changed), QList<int>{scale.valueAt(7000)});
    QCOMPARE(text(edit)->text(), QStringLiteral("%1 %").arg(scale.valueAt(7000)));
}

void tst_GIntEdit::typedTextStaysAsTypedWhenSetBack()
{
    GIntEdit edit(nullptr, true, false);
    edit.setScale(GSliderScale<int>(10, 100, 400));
    text(edit)->clear();
    QTest::keyClicks(text(edit), QStringLiteral("250"));
    // The owner echoes the reported value back.
    edit.setValue(250);
    // The value is the same as the typed one, so the text is left alone and gets no " %". A
    // different value, 260, rewrites the text in full.
    QCOMPARE(text(edit)->text(), QStringLiteral("250"));
    edit.setValue(260);
    QCOMPARE(text(edit)->text(), QStringLiteral("260 %"));
}

void tst_GIntEdit::stepByPercentStaysInTheScale()
{
    GIntEdit edit(nullptr, false, false);
    const GSliderScale<int> scale(0, 1000);
    edit.setScale(scale);
    edit.setValue(500);
    edit.stepByPercent(10);
    // Ten percent is 1000 slider positions, so the step is made on the slider's range and then
    // turned back into a value. Steps of 200 and -300 percent would leave that range and stop at
    // the ends, 1000 and 0.
    QCOMPARE(edit.value(), scale.valueAt(scale.indexOf(500) + 1000));
    edit.stepByPercent(200);
    QCOMPARE(edit.value(), 1000);
    edit.stepByPercent(-300);
    QCOMPARE(edit.value(), 0);
}

void tst_GIntEdit::boundPropertyFollowsBothWays()
{
    Settings settings;
    GIntEdit edit(nullptr, true, false);
    edit.setScale(GSliderScale<int>(10, 100, 400));
    edit.bindProperty(&settings, "zoom", false);
    QCOMPARE(edit.value(), 150);
    settings.setProperty("zoom", 200);
    emit settings.zoomChanged(200);
    QCOMPARE(edit.value(), 200);
    // Position 0 stands for the lowest value of the scale, so the property receives 10.
    edit.findChild<QSlider *>()->setValue(0);
    QCOMPARE(settings.m_zoom, 10);
}

void tst_GIntEdit::typedTextsUnderDecimalCommaLocale()
{
    // A run that was itself started with a locale stops here, otherwise it would start another
    // child.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already the child run");
    const LocaleRun child = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("typedTexts")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // Five rows of typedTexts plus initTestCase and cleanupTestCase make 7. The count must be
    // changed along with the rows; it also catches a child that exits with 0 without having run
    // them all.
    QVERIFY2(child.output.contains("Totals: 7 passed"), child.output.constData());
}

QTEST_MAIN(tst_GIntEdit)
#include "tst_gintedit.moc"
