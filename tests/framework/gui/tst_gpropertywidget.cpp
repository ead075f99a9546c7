/*
 * Checks the binding of a QObject property to a slot: the current value is shown at once, later
 * changes arrive through the property's notify signal, and writes go back by property name.
 * Settings is the bound object and Receiver the widget side, which keeps the values its slot was
 * given. A log sink catches the message for a connection that could not be made, so it has to
 * exist before bindProperty is called.
 */
#include "framework/gui/gpropertywidget.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

namespace {

// Offers one property for each case of the tests: level can be followed and written, fixed has no
// notify signal, and word notifies with a QString, which cannot be connected to a slot taking an
// int.
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int fixed READ fixed CONSTANT)
    Q_PROPERTY(QString word MEMBER m_word NOTIFY wordChanged)

public:
    int level() const { return m_level; }
    void setLevel(int level)
    {
        // An unchanged value emits nothing, so a test has to set a different number to see the
        // slot run.
        if (level == m_level)
            return;
        m_level = level;
        emit levelChanged(level);
    }
    int fixed() const { return 12; }

    QString m_word = QStringLiteral("abc");

Q_SIGNALS:
    void levelChanged(int level);
    void wordChanged(const QString &word);

private:
    int m_level = 4;
};

// A bindable receiver that records what reaches its slot.
class Receiver : public QObject, public GPropertyWidget
{
    Q_OBJECT

public:
    // Fixes the value type to int and names the slot as text, so the signature must match setValue
    // exactly; a mistake there would show up at run time only.
    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override
    {
        GPropertyWidget::bindProperty<int>(object, propertyName, this, "setValue(int)", writeOnly);
    }
    void write(int value)
    {
        // The null check is what makes a write do nothing once the bound object is gone.
        if (m_object)
            m_object->setProperty(m_propertyName, value);
    }

    QList<int> shown;

public Q_SLOTS:
    void setValue(int value) { shown.append(value); }
};

// The log shows the function name of the category.
const QString bindingCategory = QStringLiteral("connectPropertyToSlot");

}

class tst_GPropertyWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsAndFollowsTheProperty();
    void bindingTwiceConnectsOnce();
    void failedConnectionIsLogged_data();
    void failedConnectionIsLogged();
    void writeOnlyShowsNothingAndStillWrites();
    void unreadableValueGivesTheDefault();
    void destroyedObjectStopsWrites();
};

void tst_GPropertyWidget::showsAndFollowsTheProperty()
{
    Settings settings;
    Receiver receiver;
    RecordingLogSink sink;
    receiver.bindProperty(&settings, "level", false);
    settings.setLevel(7);
    // 4 is the value at the time of binding, 7 came through levelChanged.
    QCOMPARE(receiver.shown, (QList<int>{4, 7}));
    QVERIFY(sink.messages(bindingCategory, QStringLiteral("CRIT")).isEmpty());
}

void tst_GPropertyWidget::bindingTwiceConnectsOnce()
{
    Settings settings;
    Receiver receiver;
    receiver.bindProperty(&settings, "level", false);
    receiver.bindProperty(&settings, "level", false);
    // Drops what the two bindings showed at once. A doubled connection would then give {8, 8} for
    // a single change.
    receiver.shown.clear();
    settings.setLevel(8);
    QCOMPARE(receiver.shown, QList<int>{8});
}

void tst_GPropertyWidget::failedConnectionIsLogged_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QList<int>>("shown");
    // The value is read independently of the connection, so fixed still shows 12. The misspelled
    // name reads as an invalid variant and "abc" is not a number; both become 0.
    QTest::newRow("no notify signal") << QByteArray("fixed") << QList<int>{12};
    QTest::newRow("misspelled property") << QByteArray("levle") << QList<int>{0};
    QTest::newRow("signal does not fit the slot") << QByteArray("word") << QList<int>{0};
}

void tst_GPropertyWidget::failedConnectionIsLogged()
{
    QFETCH(QByteArray, property);
    QFETCH(QList<int>, shown);
    Settings settings;
    Receiver receiver;
    RecordingLogSink sink;
    receiver.bindProperty(&settings, property.constData(), false);
    QCOMPARE(receiver.shown, shown);
    // One message per failed binding, naming the property as it was passed in.
    QCOMPARE(sink.messages(bindingCategory, QStringLiteral("CRIT")),
             QStringList{QStringLiteral("connection to property  %1  failed.").arg(QString::fromLatin1(property))});
}

void tst_GPropertyWidget::writeOnlyShowsNothingAndStillWrites()
{
    Settings settings;
    Receiver receiver;
    RecordingLogSink sink;
    receiver.bindProperty(&settings, "level", true);
    settings.setLevel(5);
    QVERIFY(receiver.shown.isEmpty());
    // With writeOnly no connection is attempted, so not even a failure may be logged.
    QVERIFY(sink.records().isEmpty());
    receiver.write(9);
    QCOMPARE(settings.level(), 9);
}

void tst_GPropertyWidget::unreadableValueGivesTheDefault()
{
    Settings settings;
    Receiver receiver;
    // "abc" does not read as a number.
    receiver.GPropertyWidget::bindProperty<int>(&settings, "word", &receiver, "setValue(int)", false);
    QCOMPARE(receiver.shown, QList<int>{0});
}

void tst_GPropertyWidget::destroyedObjectStopsWrites()
{
    auto settings = std::make_unique<Settings>();
    Receiver receiver;
    receiver.bindProperty(settings.get(), "level", false);
    // Destroys the object while the receiver is still bound to it.
    settings.reset();
    receiver.write(3); // would write into freed memory
    QCOMPARE(receiver.shown, QList<int>{4});
}

QTEST_MAIN(tst_GPropertyWidget)
#include "tst_gpropertywidget.moc"
