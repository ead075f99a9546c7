#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtTest>

// What the test registration (cmake/Hemloom.cmake) gives every test: on any
// machine, exactly the fonts of the packages scripts/setup.sh installs, one
// of which covers the Japanese interface, and a settings folder that no
// other test shares.
class TestTestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreThoseOfTheSetupOnly();
    void settingsFolderIsTheTestsOwn();
};

void TestTestEnvironment::fontsAreThoseOfTheSetupOnly()
{
    // fonts-dejavu-core and fonts-droid-fallback.
    const QStringList setup = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                               QStringLiteral("DejaVu Serif"), QStringLiteral("Droid Sans Fallback")};
    // Qt's generic names stand for fonts of the list.
    const QStringList generic = {QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        QVERIFY2(setup.contains(family) || generic.contains(family),
                 qPrintable(family + QStringLiteral(" is no font of the setup")));
    }
    QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")), qPrintable(families.join(QStringLiteral(", "))));
    QVERIFY2(QFontDatabase::families(QFontDatabase::Japanese).contains(QStringLiteral("Droid Sans Fallback")),
             qPrintable(QFontDatabase::families(QFontDatabase::Japanese).join(QStringLiteral(", "))));
}

void TestTestEnvironment::settingsFolderIsTheTestsOwn()
{
    const QString config = QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY2(config.endsWith(QStringLiteral("/tests/config/build.testenvironment")), qPrintable(config));
}

QTEST_MAIN(TestTestEnvironment)
#include "tst_testenvironment.moc"
