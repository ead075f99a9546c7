/*
 * Writes INI files with QSettings and reads them back through the extension's own reader, so the
 * two must agree on quoting, escapes, groups and file location. The reader gets its input either
 * as text handed to it directly or from the file found through the XDG variables, which a
 * SettingsHome points into a temporary folder. That object has to exist before a settings path is
 * asked for. Each QSettings lives in a block of its own, because its destructor writes the file
 * that the next step reads.
 */
#include "shellext/shellextsettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

// Points the settings and data locations at a temporary folder for one test.
class SettingsHome
{
public:
    // The variables belong to the whole process and stay set after the test; the next SettingsHome
    // overwrites them, which the last argument 1 allows.
    SettingsHome()
    {
        setenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path() + "/config").constData(), 1);
        setenv("XDG_DATA_HOME", QFile::encodeName(m_folder.path() + "/data").constData(), 1);
    }
    QString path() const { return m_folder.path(); }
    // Asks the code under test for the path, so QSettings writes exactly where the reader will
    // look.
    QString settingsFile() const { return QString::fromStdString(ShellExt::settingsFilePath()); }

private:
    QTemporaryDir m_folder;
};

} // namespace

class TestShellExtSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsWhatQtWrites_data();
    void readsWhatQtWrites();
    void switchIsOn_data();
    void switchIsOn();
    void previewsFolderFollowsTheDataFolder_data();
    void previewsFolderFollowsTheDataFolder();
    void switchIsReadFromItsGroup();
};

void TestShellExtSettings::readsWhatQtWrites_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain path") << "/home/ann/designs";
    // Blanks at the ends survive only if the writer quotes the value and the reader honours the
    // quotes.
    QTest::newRow("blanks inside and around") << "  /home/ann/my designs  ";
    QTest::newRow("comma") << "/home/ann/a,b";
    QTest::newRow("semicolon and equals") << "/home/ann/a;b=c";
    QTest::newRow("quotes and backslashes") << "/home/\"ann\"/a\\b\\\\c";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/home/j\u00fcrgen/\u523a\u7ee3/\U0001F9F5");
    // QSettings doubles a leading at sign, since a single one introduces an encoded type; the
    // reader has to take one off again.
    QTest::newRow("leading at sign") << "@home/ann";
    QTest::newRow("control characters") << "/a\tb\nc";
}

void TestShellExtSettings::readsWhatQtWrites()
{
    QFETCH(QString, value);
    QTemporaryDir folder;
    const QString file = folder.path() + "/settings.conf";
    {
        QSettings settings(file, QSettings::IniFormat);
        // A key without a slash goes into the General section, while "shellext/disabled" becomes
        // the key "disabled" in the section shellext.
        settings.setValue("applicationDataPath", value);
        settings.setValue("recentFileList", QStringList{"x", "y"});
        settings.setValue("shellext/disabled", true);
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const std::string text = written.readAll().toStdString();
    const ShellExt::IniValue read = ShellExt::readIniValue(text, "General", "applicationDataPath");
    QVERIFY(read.found);
    QCOMPARE(QString::fromStdString(read.text), value);
    QCOMPARE(ShellExt::readIniValue(text, "shellext", "disabled").text, std::string("true"));
    // A list reads as empty, as through QSettings::value().toString().
    QVERIFY(ShellExt::readIniValue(text, "General", "recentFileList").text.empty());
    // The key exists in the other section, so a lookup that ignored sections would find it here.
    QVERIFY(!ShellExt::readIniValue(text, "General", "disabled").found);
}

void TestShellExtSettings::switchIsOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("other non-zero number") << "7" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("empty (missing)") << "" << false;
    // The whole word has to match; comparing just the first four letters would turn this row on.
    QTest::newRow("trueish") << "truex" << false;
}

void TestShellExtSettings::switchIsOn()
{
    QFETCH(QString, text);
    QFETCH(bool, on);
    QCOMPARE(ShellExt::switchIsOn(text.toStdString()), on);
}

void TestShellExtSettings::previewsFolderFollowsTheDataFolder_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("previewsFolder");
    QTest::newRow("path without separator") << "/srv/designs/data" << "/srv/designs/data/previews/";
    QTest::newRow("path with separator") << "/srv/designs/data/" << "/srv/designs/data/previews/";
    // An empty value means that no settings file is written. The temporary folder is known only at
    // run time, so {data} holds its place.
    QTest::newRow("missing value: default data folder") << "" << "{data}/Hemloom/hemloomZidididaz/previews/";
}

void TestShellExtSettings::previewsFolderFollowsTheDataFolder()
{
    QFETCH(QString, dataFolder);
    QFETCH(QString, previewsFolder);
    SettingsHome home;
    if (!dataFolder.isEmpty()) {
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue("applicationDataPath", dataFolder);
    }
    previewsFolder.replace("{data}", home.path() + "/data");
    const ShellExt::ShellExtSettings settings = ShellExt::readShellExtSettings();
    QCOMPARE(QString::fromStdString(settings.previewsFolder), previewsFolder);
    // No row writes the switch, so its absence must read as "not disabled".
    QVERIFY(!settings.disabled);
}

void TestShellExtSettings::switchIsReadFromItsGroup()
{
    SettingsHome home;
    QCOMPARE(home.settingsFile(), home.path() + "/config/Hemloom/hemloomZidididaz.conf");
    {
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue("disabled", true); // outside the group: not the switch
    }
    QVERIFY(!ShellExt::readShellExtSettings().disabled);
    {
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        // Adds to the same file, this time as the number 1, so the numeric form is checked through
        // a real file too.
        settings.setValue("shellext/disabled", 1);
    }
    QVERIFY(ShellExt::readShellExtSettings().disabled);
}

QTEST_APPLESS_MAIN(TestShellExtSettings)
#include "tst_shellextsettings.moc"
