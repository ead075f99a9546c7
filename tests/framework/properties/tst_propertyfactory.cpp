/*
 * Checks what the base factory answers when a subclass supplies little more than item creation and
 * enum lookup: it accepts items whatever their tag, and it has neither presets nor blobs to offer.
 */
#include "framework/properties/propertyfactory.h"
#include "framework/properties/propertyint.h"

#include <QtTest>

namespace {

// Overrides only what every factory must supply.
class MinimalFactory : public PropertyFactory
{
public:
    Property *createItem(const QString &, PropertyList *) override { return new PropertyInt(nullptr, 0); }
    PropertyEnumElement enumElement(PropertyDescriptionEnum *, const QString &text) override
    {
        return PropertyEnumElement(text, text);
    }
};

} // namespace

class TestPropertyFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseAnswers();
};

void TestPropertyFactory::baseAnswers()
{
    MinimalFactory factory;
    QVERIFY(factory.acceptsItem(QStringLiteral("file")));
    // An empty tag is accepted as well, so a factory that wants to refuse items has to override
    // this answer.
    QVERIFY(factory.acceptsItem(QString()));
    QCOMPARE(factory.createPreset(QStringLiteral("look")), nullptr);
    QCOMPARE(factory.loadBinaryLargeObject(QStringLiteral("blob")), QByteArray());
}

QTEST_GUILESS_MAIN(TestPropertyFactory)
#include "tst_propertyfactory.moc"
