/*
 * Checks the translation catalogues of two sets, "program" and "framework", against the texts
 * marked in the code. Qt's lupdate and lrelease run as child processes: once at the start to
 * refresh copies of the catalogues, then to list what the code marks, and to compile each
 * catalogue. Most tests run once for each catalogue file found in the folders and compare maps
 * made by readCatalogue(), which serves both committed files and those lupdate has just written.
 * Two tests load the English catalogue through the program's own loader and look at the finished
 * sentences.
 */
#include "framework/app/translations.h"
#include "tests/support/programwait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

// One text as a catalogue holds it; a text is known by its context, source
// and comment.
struct CatalogueMessage
{
    bool numerus = false;
    // "unfinished", "obsolete", "vanished" or empty.
    QString type;
    // One entry for an ordinary text, one for each plural form if numerus is set. Japanese has a
    // single plural form and English two, so the length depends on the language.
    QStringList translations;
};

using MessageKey = std::tuple<QString, QString, QString>;
using Catalogue = std::map<MessageKey, CatalogueMessage>;

QString sourceDir()
{
    // The variable lets the tests run against a source tree that is not at the path compiled in.
    return qEnvironmentVariable("HLM_TEST_SOURCE_DIR", QStringLiteral(HLM_SOURCE_DIR));
}

QString catalogueDir(const QString &set)
{
    return sourceDir() + QStringLiteral("/resources/translations/") + set;
}

// The build passes the folders as one text separated by "|". A set name other than "framework"
// gets the program's folders.
QStringList codeFolders(const QString &set)
{
    const QString folders = set == QLatin1String("framework") ? QStringLiteral(HLM_FRAMEWORK_TRANSLATION_SOURCES)
                                                              : QStringLiteral(HLM_PROGRAM_TRANSLATION_SOURCES);
    return folders.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Reads a .ts file into a map. A file that cannot be opened gives an empty map, and broken XML
// ends the reading with what was found so far; neither is reported, so a caller that needs texts
// has to check for an empty result.
Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
        // Going on without skipping steps into the root element, so the next round sees its
        // children. Skipping it would pass over the whole file.
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Ends at the closing tag of the context, after which the outer loop goes on with the next
        // one.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // A context's name stands before its messages, so it is known when their keys are
                // built.
                context = xml.readElementText();
                continue;
            }
            if (xml.name() != QLatin1String("message")) {
                xml.skipCurrentElement();
                continue;
            }
            CatalogueMessage message;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString source;
            QString comment;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The attributes have to be read before the text, because reading on moves the
                    // reader away from the start tag.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        // A plural text has one child element for each form, and the forms are
                        // kept in file order.
                        while (xml.readNextStartElement())
                            message.translations.append(xml.readElementText());
                    } else {
                        message.translations.append(xml.readElementText());
                    }
                } else {
                    // Elements such as notes for the translator are passed over whole. Otherwise
                    // the loop would step into them and lose its place in the message.
                    xml.skipCurrentElement();
                }
            }
            // A key that occurs twice keeps the later message.
            catalogue[{context, source, comment}] = message;
        }
    }
    return catalogue;
}

QString describe(const MessageKey &key)
{
    // Both values go into one arg() call, which replaces them in a single pass. With two calls, a
    // "%1" or "%2" inside a source text could be replaced as well. The comment is left out, so
    // texts that differ only in it look alike in a report.
    return QStringLiteral("%1: \"%2\"").arg(std::get<0>(key), std::get<1>(key));
}

// Runs a tool of Qt's linguist set; its output, or a failure with it.
bool runTool(const QString &program, const QStringList &arguments, QByteArray *output)
{
    // Error output is merged in, so a failure message shows what the tool complained about.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false if the program could not be started; errorString() then tells that from a
    // timeout. A tool still running is killed when the QProcess is destroyed.
    if (!process.waitForFinished(ProgramWaitMs)) {
        *output = process.errorString().toUtf8();
        return false;
    }
    *output = process.readAll();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogueSetsCoverTheLanguages();
    void everyMarkedTextIsInTheCatalogue_data();
    void everyMarkedTextIsInTheCatalogue();
    void refreshingChangesNothing_data();
    void refreshingChangesNothing();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void englishCountsReadInSingularAndPlural_data();
    void englishCountsReadInSingularAndPlural();
    void noEnglishCountKeepsTheParenthesisedPlural();
    void noTextNamesTheWindowsFileManager_data();
    void noTextNamesTheWindowsFileManager();

private:
    // Fills the "set" and "language" columns that the tests on single catalogues share.
    void addCatalogueRows();
    // What lupdate finds in the code of a set, read from a catalogue it made.
    Catalogue marked(const QString &set, bool pluralOnly);

    // Removed together with the test object, so the refreshed copies and compiled files leave
    // nothing behind and the committed catalogues are never written to.
    QTemporaryDir m_work;
    // The committed catalogues after lupdate has run over them.
    QString m_refreshedDir;
    // Keyed by set name, with "-plural" added for a run limited to plural texts, such as
    // "program-plural". lupdate then scans the code once for each key, not once for each language.
    std::map<QString, Catalogue> m_markedByRun;
};

void TestCatalogues::initTestCase()
{
    QVERIFY(m_work.isValid());
    // The refresh as the build target runs it, into copies of the catalogues.
    m_refreshedDir = m_work.filePath(QStringLiteral("refreshed"));
    for (const QString &set : {QStringLiteral("program"), QStringLiteral("framework")}) {
        // Both sets have files of the same name, such as de.ts, so each needs its own folder.
        QVERIFY(QDir().mkpath(m_refreshedDir + QLatin1Char('/') + set));
        QStringList translated;
        QString english;
        for (const QFileInfo &info : QDir(catalogueDir(set)).entryInfoList({QStringLiteral("*.ts")}, QDir::Files)) {
            const QString copy = m_refreshedDir + QLatin1Char('/') + set + QLatin1Char('/') + info.fileName();
            QVERIFY(QFile::copy(info.filePath(), copy));
            // A copy takes over the permissions of its original. lupdate must be able to write it
            // even if the source tree is read-only.
            QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            // English is kept apart because its catalogue holds plural texts only and needs a run
            // of its own with -pluralonly. In the common run lupdate would add every marked text
            // to it.
            if (info.baseName() == QLatin1String("en"))
                english = copy;
            else
                translated.append(copy);
        }
        // Dropped texts are removed instead of being kept as obsolete, and no source positions are
        // written, so moving code about does not change a catalogue.
        const QStringList options{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                  QStringLiteral("none")};
        QByteArray output;
        QVERIFY2(runTool(QStringLiteral(HLM_LUPDATE_PATH),
                         options + codeFolders(set) + QStringList{QStringLiteral("-ts")} + translated, &output),
                 output.constData());
        // The framework set has no English catalogue, so this run is left out for it.
        if (!english.isEmpty()) {
            QVERIFY2(runTool(QStringLiteral(HLM_LUPDATE_PATH),
                             options + QStringList{QStringLiteral("-pluralonly")} + codeFolders(set)
                                 + QStringList{QStringLiteral("-ts"), english},
                             &output),
                     output.constData());
        }
    }
}

Catalogue TestCatalogues::marked(const QString &set, bool pluralOnly)
{
    const QString run = set + (pluralOnly ? QStringLiteral("-plural") : QString());
    // The result is returned as a copy, so a caller cannot change what later tests get.
    const auto known = m_markedByRun.find(run);
    if (known != m_markedByRun.end())
        return known->second;
    // The file does not exist yet, so lupdate starts from nothing and the result holds only what
    // the code marks now.
    const QString path = m_work.filePath(run + QStringLiteral(".ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    if (pluralOnly)
        arguments.append(QStringLiteral("-pluralonly"));
    arguments += codeFolders(set);
    arguments += {QStringLiteral("-ts"), path};
    QByteArray output;
    if (!runTool(QStringLiteral(HLM_LUPDATE_PATH), arguments, &output))
        qWarning("lupdate failed: %s", output.constData());
    return m_markedByRun[run] = readCatalogue(path);
}

void TestCatalogues::addCatalogueRows()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("language");
    for (const QString &set : {QStringLiteral("program"), QStringLiteral("framework")}) {
        // Rows come from the files present, named like "program de", so a new language is tested
        // without a change here.
        for (const QFileInfo &info : QDir(catalogueDir(set)).entryInfoList({QStringLiteral("*.ts")}, QDir::Files))
            QTest::addRow("%s %s", qPrintable(set), qPrintable(info.baseName())) << set << info.baseName();
    }
}

void TestCatalogues::catalogueSetsCoverTheLanguages()
{
    // Because the other tests take their rows from the folder, a missing catalogue would only mean
    // fewer rows. The fixed lists below make it a failure. The names are sorted so that the order
    // of the folder listing does not matter.
    const auto languages = [](const QString &set) {
        QStringList names;
        for (const QFileInfo &info : QDir(catalogueDir(set)).entryInfoList({QStringLiteral("*.ts")}, QDir::Files))
            names.append(info.baseName());
        names.sort();
        return names;
    };
    QCOMPARE(languages(QStringLiteral("program")),
             (QStringList{"de", "en", "es", "fr", "it", "ja", "nl", "pt_BR"}));
    QCOMPARE(languages(QStringLiteral("framework")),
             (QStringList{"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "zh_CN", "zh_TW"}));
}

void TestCatalogues::everyMarkedTextIsInTheCatalogue_data()
{
    addCatalogueRows();
}

// Each text the code marks is in the catalogue, and the catalogue holds no
// text the code has dropped. English is the source language: its catalogue
// holds the plural forms only.
void TestCatalogues::everyMarkedTextIsInTheCatalogue()
{
    QFETCH(QString, set);
    QFETCH(QString, language);
    const Catalogue code = marked(set, language == QLatin1String("en"));
    // An empty result means lupdate failed or found nothing. Without this check every catalogue
    // text would be reported as stale, hiding the real cause.
    QVERIFY(!code.empty());
    const Catalogue catalogue = readCatalogue(catalogueDir(set) + QLatin1Char('/') + language + QStringLiteral(".ts"));
    // All differences are collected first, so one run names every text. Missing texts are reported
    // first; stale ones show only once none is missing.
    QStringList missing;
    for (const auto &[key, message] : code) {
        if (!catalogue.count(key))
            missing.append(describe(key));
    }
    QStringList stale;
    for (const auto &[key, message] : catalogue) {
        if (!code.count(key))
            stale.append(describe(key));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogue:\n") + missing.join(QLatin1Char('\n'))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer in the code:\n") + stale.join(QLatin1Char('\n'))));
}

void TestCatalogues::refreshingChangesNothing_data()
{
    addCatalogueRows();
}

// The committed catalogue is what the refresh target leaves: refreshing it
// again adds, drops and reorders nothing.
void TestCatalogues::refreshingChangesNothing()
{
    QFETCH(QString, set);
    QFETCH(QString, language);
    const QString name = set + QLatin1Char('/') + language + QStringLiteral(".ts");
    QFile committed(catalogueDir(set) + QLatin1Char('/') + language + QStringLiteral(".ts"));
    // The copy was refreshed in initTestCase(), so this test runs no tool itself.
    QFile refreshed(m_refreshedDir + QLatin1Char('/') + name);
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY(refreshed.open(QIODevice::ReadOnly));
    // Compares the bytes, so a change in order or layout counts as well as a change of text. The
    // message gives the command that brings the catalogue up to date.
    QVERIFY2(committed.readAll() == refreshed.readAll(),
             qPrintable(QStringLiteral("%1 is not refreshed: cmake --build build --target hlm_update_translations")
                            .arg(name)));
}

void TestCatalogues::everyTextIsTranslated_data()
{
    addCatalogueRows();
}

void TestCatalogues::everyTextIsTranslated()
{
    QFETCH(QString, set);
    QFETCH(QString, language);
    const QString path = catalogueDir(set) + QLatin1Char('/') + language + QStringLiteral(".ts");
    QStringList unfinished;
    for (const auto &[key, message] : readCatalogue(path)) {
        // One empty plural form is enough: a text with "1 Datei" but nothing for the second form
        // counts as unfinished.
        const bool blank = message.translations.isEmpty()
            || std::any_of(message.translations.begin(), message.translations.end(),
                           [](const QString &text) { return text.isEmpty(); });
        // A finished text has no type at all, so obsolete and vanished ones are reported here too.
        if (!message.type.isEmpty() || blank)
            unfinished.append(describe(key));
    }
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("%1 unfinished:\n%2").arg(unfinished.size()).arg(unfinished.join(QLatin1Char('\n')))));

    // lrelease, as the build runs it, reports nothing unfinished or left out.
    QByteArray output;
    QVERIFY2(runTool(QStringLiteral(HLM_LRELEASE_PATH),
                     {path, QStringLiteral("-qm"), m_work.filePath(set + language + QStringLiteral(".qm"))}, &output),
             output.constData());
    // The space before the 0 matters: without it "10 unfinished)" would match as well.
    QVERIFY2(output.contains(" 0 unfinished)"), output.constData());
    QVERIFY2(!output.contains("Ignored"), output.constData());
}

void TestCatalogues::englishCountsReadInSingularAndPlural_data()
{
    // Context and source are the key of the lookup, so they must match the code letter by letter.
    // A changed source text has to be changed here too.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one file") << "ExportDialog" << "%n file(s) will be copied." << 1 << "1 file will be copied.";
    QTest::newRow("two files") << "ExportDialog" << "%n file(s) will be copied." << 2 << "2 files will be copied.";
    QTest::newRow("one file gone") << "MainWindow" << "%n file(s) are no longer accessible." << 1
                                   << "1 file is no longer accessible.";
    // Only %n is filled in by the translation. %1 must survive, because it is left for the caller
    // to replace.
    QTest::newRow("one design in a folder") << "DropOfferDialog" << "%1 (%n designs)" << 1 << "%1 (1 design)";
    QTest::newRow("two designs in a folder") << "DropOfferDialog" << "%1 (%n designs)" << 2 << "%1 (2 designs)";
    QTest::newRow("tag on one file") << "TagsBox" << "This tag is attached to %n files" << 1
                                     << "This tag is attached to 1 file";
    // The sentence after the count follows it too.
    QTest::newRow("tag removed from one file")
        << "TagsBox" << "Deleting the tag will also remove it from these files. Continue?" << 1
        << "Deleting the tag will also remove it from this file. Continue?";
    // There is no %n in this text; the count only chooses between "them" and "it". The next row
    // checks that a count of 2 keeps the plural wording.
    QTest::newRow("one gone file removed")
        << "MainWindow"
        << "%1\n\nRemove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites "
           "for these files."
        << 1
        << "%1\n\nRemove it from your hemloomZidididaz library? This will also remove tags, notes, and favorites for "
           "this file.";
    QTest::newRow("two gone files removed")
        << "MainWindow"
        << "%1\n\nRemove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites "
           "for these files."
        << 2
        << "%1\n\nRemove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites "
           "for these files.";
    QTest::newRow("folder of one design") << "DropController" << "It contains %n designs." << 1
                                          << "It contains 1 design.";
    QTest::newRow("one design with nothing to draw")
        << "CatalogExportController" << "%n design(s) have nothing to draw and were left out of the catalog." << 1
        << "1 design has nothing to draw and was left out of the catalog.";
}

// Through the program's own loader and the compiled English catalogue.
void TestCatalogues::englishCountsReadInSingularAndPlural()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, expected);
    TranslationState state;
    installTranslations(state, QStringLiteral("en"));
    // The count picks the plural form and replaces %n. The byte arrays made by toUtf8() live until
    // the end of the statement, long enough for the pointers taken from them.
    const QString text = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                                     nullptr, count);
    // Comes before the comparison because QCOMPARE leaves the function when it fails, and the
    // English texts would then stay installed for the tests that follow.
    installTranslations(state, QString());
    QCOMPARE(text, expected);
}

// A count text added later without its English forms would read "1 file(s)".
void TestCatalogues::noEnglishCountKeepsTheParenthesisedPlural()
{
    TranslationState state;
    installTranslations(state, QStringLiteral("en"));
    QStringList wrong;
    // Goes through the plural texts found in the code, not those in the catalogue, so a text with
    // no entry yet is caught too.
    for (const auto &[key, message] : marked(QStringLiteral("program"), true)) {
        // English has two forms, and these counts reach both of them.
        for (int count : {1, 2}) {
            const QString text = QCoreApplication::translate(std::get<0>(key).toUtf8().constData(),
                                                             std::get<1>(key).toUtf8().constData(),
                                                             std::get<2>(key).isEmpty()
                                                                 ? nullptr
                                                                 : std::get<2>(key).toUtf8().constData(),
                                                             count);
            // "(s)" left over means the source text was shown for want of an English form. "%n"
            // left over means the number was not filled in.
            if (text.contains(QLatin1String("(s)")) || text.contains(QLatin1String("%n")))
                wrong.append(text);
        }
    }
    installTranslations(state, QString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestCatalogues::noTextNamesTheWindowsFileManager_data()
{
    addCatalogueRows();
}

// "Show in File Explorer" named a Windows program, in every language: here a
// folder opens in the desktop's file manager.
void TestCatalogues::noTextNamesTheWindowsFileManager()
{
    QFETCH(QString, set);
    QFETCH(QString, language);
    // The program's name as the translations of Windows give it.
    static const QStringList names{"Explorer",    "Explorador", "Explorateur", "Esplora",  "Verkenner",
                                   "Eksplorator", "エクスプローラー", "탐색기",      "资源管理器", "檔案總管"};
    const QString path = catalogueDir(set) + QLatin1Char('/') + language + QStringLiteral(".ts");
    QStringList naming;
    for (const auto &[key, message] : readCatalogue(path)) {
        // The source text is checked along with the translations, so a name in the code itself is
        // reported for every catalogue that holds the text.
        for (const QString &text : QStringList{std::get<1>(key)} + message.translations) {
            // A match anywhere in the text counts, with case respected: "Show in File Explorer" is
            // found through "Explorer", while "explorer" in lower case is not.
            if (std::any_of(names.begin(), names.end(), [&text](const QString &name) { return text.contains(name); }))
                naming.append(QStringLiteral("%1 → \"%2\"").arg(describe(key), text));
        }
    }
    QVERIFY2(naming.isEmpty(), qPrintable(naming.join(QLatin1Char('\n'))));
}

// The translation lookups and child processes need a QCoreApplication but no GUI, so the tests
// also run where there is no display.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
