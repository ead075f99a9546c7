/*
 * Exercises a registry store that keeps its keys in an ini file: what survives a reopen, the exact
 * text written, name matching, deletion and failed writes. Each test works on a file in its own
 * temporary tree, so the tests share no state and can run in any order. An empty value name
 * addresses the key's default value, which the file shows as @.
 */
#include "platform/inifileregistrystore.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

using Platform::IniFileRegistryStore;
using Platform::RegistryStore;
using Platform::RegistryValue;

class TestIniFileRegistryStore : public QObject
{
    Q_OBJECT

private slots:
    void valuesKeepTypeAndDataAcrossStores();
    void fileFormat();
    void namesIgnoreLetterCase();
    void deletingKeysAndValues();
    void unwritableFileFailsTheWrite();
};

void TestIniFileRegistryStore::valuesKeepTypeAndDataAcrossStores()
{
    TemporaryTree tree;
    const QString file = tree.path("config/registry.ini");
    const QString key = QStringLiteral("Software\\Classes\\CLSID\\{X}");
    // Holds characters that mean something in the file format: backslash, quote, line break, '='
    // and brackets. Written raw, the line break alone would split the entry in two.
    const QString awkward = QStringLiteral("C:\\a \"quoted\" path\nwith = and [brackets]\r");
    {
        // The inner scope ends the writer before the reader is created, so the values can reach
        // the reader only through the file.
        IniFileRegistryStore writer(file);
        QVERIFY(writer.setValue(key, {}, RegistryValue::string(awkward)));
        // Above 2147483647, so a detour through a signed 32-bit number would fail here.
        QVERIFY(writer.setValue(key, "Number", RegistryValue::dword(0xfffffffe)));
        // Looks like a number but must come back as a string, not as dword 1.
        QVERIFY(writer.setValue(key, "Text", RegistryValue::string("1")));
        QVERIFY(writer.setValue(key, "Empty", RegistryValue::string(QString())));
        QVERIFY(writer.setValue(key + "\\Below", "\"odd\" = name", RegistryValue::string("x")));
    }
    IniFileRegistryStore reader(file);
    QCOMPARE(reader.value(key, {}).value_or(RegistryValue()), RegistryValue::string(awkward));
    QCOMPARE(reader.value(key, "Number").value_or(RegistryValue()), RegistryValue::dword(0xfffffffe));
    QCOMPARE(reader.value(key, "Text").value_or(RegistryValue()), RegistryValue::string("1"));
    // The fallback is a dword here, so that a missing value cannot pass for the stored empty
    // string.
    QCOMPARE(reader.value(key, "Empty").value_or(RegistryValue::dword(7)), RegistryValue::string(QString()));
    QCOMPARE(reader.value(key + "\\Below", "\"odd\" = name").value_or(RegistryValue()), RegistryValue::string("x"));
    QVERIFY(!reader.value(key, "Missing"));
    QVERIFY(!reader.value("Software\\Nothing", {}));
    const std::optional<RegistryStore::KeyInfo> info = reader.keyInfo(key);
    QVERIFY(info);
    // The default value, Number, Text and Empty; the value stored in the sub-key Below does not
    // count.
    QCOMPARE(info->values, 4);
    QCOMPARE(info->subKeys, 1);
    // Software was never written itself and exists only as a parent. Just its direct child Classes
    // counts, not the levels beneath.
    QCOMPARE(reader.keyInfo("Software")->subKeys, 1);
}

void TestIniFileRegistryStore::fileFormat()
{
    TemporaryTree tree;
    IniFileRegistryStore store(tree.path("registry.ini"));
    store.setValue("Software\\K", {}, RegistryValue::string("a\\b"));
    store.setValue("Software\\K", "Flag", RegistryValue::dword(1));
    QFile file(tree.path("registry.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The parent key gets a section of its own even without values. Backslashes are doubled in
    // value data but stay single in section names, and a dword is written as eight hex digits.
    QCOMPARE(file.readAll(), QByteArray("[Software]\n\n[Software\\K]\n@=\"a\\\\b\"\n\"Flag\"=dword:00000001\n\n"));
}

void TestIniFileRegistryStore::namesIgnoreLetterCase()
{
    TemporaryTree tree;
    IniFileRegistryStore store(tree.path("registry.ini"));
    store.setValue("Software\\Classes\\.PES", "Value", RegistryValue::string("first"));
    // Differs from the first write in letter case only, so it must replace that value rather than
    // add one; the count below stays 1.
    store.setValue("software\\classes\\.pes", "VALUE", RegistryValue::string("second"));
    QCOMPARE(store.value("SOFTWARE\\Classes\\.Pes", "value").value_or(RegistryValue()), RegistryValue::string("second"));
    QCOMPARE(store.keyInfo("Software\\Classes\\.pes")->values, 1);
}

void TestIniFileRegistryStore::deletingKeysAndValues()
{
    TemporaryTree tree;
    IniFileRegistryStore store(tree.path("registry.ini"));
    store.setValue("Software\\A", "v", RegistryValue::dword(1));
    store.setValue("Software\\A\\B\\C", {}, RegistryValue::string("c"));
    // Begins with the same text as Software\A without lying below it; deleting by bare text prefix
    // would take it along.
    store.setValue("Software\\AB", {}, RegistryValue::string("sibling"));

    QCOMPARE(store.deleteKey("Software\\A"), RegistryStore::Outcome::Failed); // it has sub-keys
    QCOMPARE(store.deleteTree("Software\\A"), RegistryStore::Outcome::Done);
    // deleteTree removes sub-keys and values but leaves the key itself, now empty, which is why
    // deleteKey succeeds further down.
    const std::optional<RegistryStore::KeyInfo> emptied = store.keyInfo("Software\\A");
    QVERIFY(emptied && emptied->subKeys == 0 && emptied->values == 0);
    QVERIFY(!store.keyInfo("Software\\A\\B"));
    QCOMPARE(store.deleteKey("Software\\A"), RegistryStore::Outcome::Done);
    QCOMPARE(store.deleteTree("Software\\A"), RegistryStore::Outcome::NotFound);
    QCOMPARE(store.value("Software\\AB", {}).value_or(RegistryValue()), RegistryValue::string("sibling"));
    QCOMPARE(store.deleteValue("Software\\AB", {}), RegistryStore::Outcome::Done);
    QCOMPARE(store.deleteValue("Software\\AB", {}), RegistryStore::Outcome::NotFound);
    // Losing its last value does not remove a key.
    QVERIFY(store.keyInfo("Software\\AB"));
}

void TestIniFileRegistryStore::unwritableFileFailsTheWrite()
{
    TemporaryTree tree;
    // A regular file stands where the store needs a folder, so the write fails even for a user
    // whom permission bits do not stop.
    tree.file("blocker", 1);
    IniFileRegistryStore store(tree.path("blocker/registry.ini"));
    QVERIFY(!store.setValue("Software\\K", {}, RegistryValue::string("x")));
    // A value that could not be written must not remain readable from memory either.
    QVERIFY(!store.value("Software\\K", {}));
}

QTEST_GUILESS_MAIN(TestIniFileRegistryStore)
#include "tst_inifileregistrystore.moc"
