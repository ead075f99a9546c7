#include "tests/support/temporarytree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

// What the test registration (cmake/Hemloom.cmake) gives every test: on any
// machine, exactly the fonts of the packages scripts/setup.sh installs, one
// of which covers the Japanese interface, also in a checkout deep in a home
// folder, and a settings folder that no other test shares, made from the
// settings template.
class TestTestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreThoseOfTheSetupOnly();
    void fontsStartCleanlyInADeepCheckout();
    void settingsFolderIsTheTestsOwn();
    void settingsFolderHoldsTheTemplate();
};

namespace {

const QString settingsTemplate = QStringLiteral(HLM_TEST_SETTINGS_TEMPLATE);

// The entries below a folder, relative to it, a folder's with a "/" at the end.
QStringList entriesBelow(const QString &folder)
{
    const QDir root(folder);
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << root.relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

} // namespace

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
// over 100 characters; fontconfig reads its per-user files there once a
// process first asks for a font, so a child process starts the fonts in such
// a folder, made from the template as the registration makes each test's.
// The sanitized run ends the child with a leak report if the start leaks.
void TestTestEnvironment::fontsStartCleanlyInADeepCheckout()
{
    TemporaryTree tree;
    const QString home = QStringLiteral("home/a-user-with-a-long-name/projects/embroidery/"
                                        "a-checkout-deep-in-the-home-folder");
    const QString settings = home + QStringLiteral("/build-asan/tests/config/build.testenvironment");
    tree.folder(settings);
    QVERIFY2(tree.path(settings).size() > 128, qPrintable(tree.path(settings)));
    const QStringList entries = entriesBelow(settingsTemplate);
    QVERIFY2(!entries.isEmpty(), qPrintable(settingsTemplate));
    for (const QString &entry : entries) {
        const QString path = settings + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            tree.folder(path);
        } else {
            QFile file(settingsTemplate + QLatin1Char('/') + entry);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            tree.file(path, file.readAll());
        }
    }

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

void TestTestEnvironment::settingsFolderHoldsTheTemplate()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    const QStringList own = entriesBelow(config);
    const QStringList entries = entriesBelow(settingsTemplate);
    QVERIFY2(!entries.isEmpty(), qPrintable(settingsTemplate));
    for (const QString &entry : entries)
        QVERIFY2(own.contains(entry), qPrintable(entry + QStringLiteral(" is missing from ") + own.join(u' ')));
}

QTEST_MAIN(TestTestEnvironment)
#include "tst_testenvironment.moc"
