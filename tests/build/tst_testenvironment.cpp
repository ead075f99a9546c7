#include "tests/support/temporarytree.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

// What the test registration (cmake/Hemloom.cmake) gives every test: on any
// machine, exactly the fonts of the packages scripts/setup.sh installs, one
// of which covers the Japanese interface, also in a checkout deep in a home
// folder, and a settings folder that no other test shares.
class TestTestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreThoseOfTheSetupOnly();
    void fontsStartCleanlyInADeepCheckout();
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

// A checkout deep in a home folder gives each test a settings folder of well
// over 100 characters, where fontconfig finds no per-user files; it reads
// them once a process first asks for a font, so a child process starts the
// fonts there. The sanitized run also ends the child with a leak report if
// the start leaks.
void TestTestEnvironment::fontsStartCleanlyInADeepCheckout()
{
    TemporaryTree tree;
    const QString home = QStringLiteral("home/a-user-with-a-long-name/projects/embroidery/"
                                        "a-checkout-deep-in-the-home-folder");
    const QString settings = home + QStringLiteral("/build-asan/tests/config/build.testenvironment");
    tree.folder(settings);
    QVERIFY2(tree.path(settings).size() > 128, qPrintable(tree.path(settings)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), tree.path(home));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tree.path(settings));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fontsAreThoseOfTheSetupOnly")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qWarning().noquote() << output;
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestTestEnvironment::settingsFolderIsTheTestsOwn()
{
    const QString config = QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY2(config.endsWith(QStringLiteral("/tests/config/build.testenvironment")), qPrintable(config));
}

QTEST_MAIN(TestTestEnvironment)
#include "tst_testenvironment.moc"
