/*
 * Checks that a print job reaches lp as separate arguments and that a refusal comes back as error
 * text. A shell script named lp, placed first on PATH, stands for the real command: it records its
 * arguments one per line and ends with the exit code from the table row.
 */
#include "platform/printers.h"
#include "tests/support/temporarytree.h"

#include <QFile>
#include <QTest>

// The machine's print system: jobs go to the lp command, as arguments.
class TestPrinters : public QObject
{
    Q_OBJECT

private slots:
    void jobGoesToLpAsArguments_data();
    void jobGoesToLpAsArguments();
};

void TestPrinters::jobGoesToLpAsArguments_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expectedArguments");
    QTest::addColumn<QString>("expectedError");
    // The title with a semicolon must arrive as one argument, not as shell text. "--" ends the
    // options, so a file name starting with '-' is not taken for one. An empty printer name leaves
    // out -d.
    QTest::newRow("default printer")
        << QString() << 0 << QStringList{"-t", "Cat; rm -rf x", "-n", "2", "--", "-odd name.pdf"} << QString();
    QTest::newRow("named printer")
        << "Office" << 0 << QStringList{"-d", "Office", "-t", "Cat; rm -rf x", "-n", "2", "--", "-odd name.pdf"}
        << QString();
    QTest::newRow("refused") << "Office" << 1 << QStringList() << "lp: printer is offline";
}

void TestPrinters::jobGoesToLpAsArguments()
{
    QFETCH(QString, printer);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expectedArguments);
    QFETCH(QString, expectedError);
    TemporaryTree tree;
    const QString record = tree.path("arguments");
    tree.file("bin/lp", QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n"
                                       "[ %2 = 0 ] || { echo 'lp: printer is offline' >&2; exit %2; }\n")
                            .arg(record)
                            .arg(exitCode)
                            .toUtf8());
    // The script needs the execute bit to be started as a program.
    QFile::setPermissions(tree.path("bin/lp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tree.path("bin")) + ":" + path);
    QString error;
    const bool accepted = Platform::printers().submitJob(printer, "-odd name.pdf", "Cat; rm -rf x", 2, &error);
    // Put back before the checks, because a failing check leaves the function at once.
    qputenv("PATH", path);
    QCOMPARE(accepted, exitCode == 0);
    QCOMPARE(error, expectedError);
    if (accepted) {
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The last line also ends in a line break, which would otherwise yield an extra empty
        // entry.
        QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts), expectedArguments);
    }
}

QTEST_GUILESS_MAIN(TestPrinters)
#include "tst_printers.moc"
