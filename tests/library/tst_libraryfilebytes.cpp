#include "framework/properties/gundostack.h"
#include "library/datamodelbootstrap.h"
#include "library/project.h"
#include "library/threadpool.h"

#include <QDir>
#include <QtTest>

// The library file's exact bytes for a generated library of a few hundred
// records, compared with a file written by an earlier build: any change to
// the text a save writes, however small, shows here. The stored file is
// never rewritten to make this test pass; a change to the format is a
// change of the file's schema.

namespace {

constexpr int Records = 300;
const char *const ExpectedName = "generated-library.hlml";

QString expectedPath()
{
    return QStringLiteral(HLM_TESTS_SOURCE_DIR "/library/data/") + QLatin1String(ExpectedName);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every kind of value a record holds, in every form the writer treats apart:
// left out as default, bare text, quoted text (spaces, escapes, text that
// reads as a number or a keyword, empty), non-ASCII text, fractional sizes,
// large numbers, repeated and unused thread colours.
QSharedPointer<Project> makeGeneratedLibrary()
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({"/home/user/Designs", "/media/user/USB Stick/Embroidery", QString::fromUtf8("/daten/Stickmuster ä")},
                             "add directory");
    QStringList tags;
    for (int i = 0; i < 12; ++i)
        tags << QStringLiteral("tag %1").arg(i);
    tags << "flowers" << "true" << "42" << QString::fromUtf8("Blüten") << "with \"quotes\"";
    project->setAllTags(tags);

    ThreadPool *pool = project->threadPool();
    QList<int> colours;
    for (int i = 0; i < 40; ++i) {
        const QColor colour = i == 7 ? QColor() : QColor::fromRgb(quint32(i) * 2654435761u);
        const QString name = i % 5 == 0 ? QString() : QStringLiteral("Colour %1").arg(i);
        const QString chart = i % 3 == 0 ? QStringLiteral("Madeira Rayon") : i % 3 == 1 ? QStringLiteral("Isacord") : QString();
        colours << pool->findOrAddThread(colour, name, chart)->id();
    }

    const QStringList folders = project->smartFolders();
    const QStringList oddNames{"true", "1e5", "", "a=b", "-7", "tab\there", QString::fromUtf8("Rosé"), "nan", "[x]"};
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < Records; ++i) {
        QSharedPointer<File> file(new File(project.data()));
        const QString folder = folders.at(i % folders.size()) + QStringLiteral("/folder %1").arg(i / 25);
        file->setPath(QStringLiteral("%1/design %2.%3").arg(folder).arg(i).arg(i % 4 ? "pes" : "DST"));
        if (i % 11 == 0) {
            files.append(file); // a record with only its path
            continue;
        }
        file->setFileSize(1000 + quint64(i) * 7919 + (i % 13 == 0 ? 5000000000ull : 0));
        file->setModificationDate(1600000000 + quint64(i) * 86413);
        if (i % 6)
            file->setContentHash(QByteArray::number(i * 7777).leftJustified(16, char(i)));
        file->setName(i % 9 == 0 ? oddNames.at((i / 9) % oddNames.size()) : QStringLiteral("Design %1").arg(i));
        if (i % 8)
            file->setDesignSize(QSizeF(12.5 + (i % 150) * 0.1, 9.75 + (i % 120) / 3.0));
        file->setStitchCount(i % 17 ? 100 + i * 37 : 0);
        QList<int> ids;
        for (int t = 0; t < i % 7; ++t)
            ids << colours.at((i * 3 + t * 5) % (colours.size() - 4)); // the last four stay unused
        if (i % 19 == 0 && !ids.isEmpty())
            ids << ids.first();
        file->setThreadIds(ids);
        if (i % 4 == 1)
            file->setTags({tags.at(i % tags.size()), tags.at((i + 3) % tags.size())});
        if (i % 10 == 3)
            file->setNotes(QStringLiteral("Note %1: two\nlines, \"quoted\", \\ and a\ttab").arg(i));
        else if (i % 10 == 7)
            file->setNotes(QStringLiteral("plain"));
        file->setFavorite(i % 5 == 2);
        files.append(file);
    }
    project->setFiles(files);
    project->missingFoldersProperty()->assignValue({QString::fromUtf8("/daten/Stickmuster ä")});
    project->undoStack()->clear();
    return project;
}

} // namespace

class TestLibraryFileBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveWritesTheStoredBytes();
    void loadAndSaveGiveTheStoredBytes();

private:
    void compareWithExpected(const QByteArray &actual);
    QTemporaryDir m_folder;
    QString m_appVersion;
};

void TestLibraryFileBytes::initTestCase()
{
    bootstrapDataModel();
    QVERIFY(m_folder.isValid());
    // The header names the program version; the stored file has a fixed one.
    m_appVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    QVERIFY2(QFile::exists(expectedPath()), qPrintable(expectedPath()));
}

void TestLibraryFileBytes::cleanupTestCase()
{
    QCoreApplication::setApplicationVersion(m_appVersion);
}

void TestLibraryFileBytes::compareWithExpected(const QByteArray &actual)
{
    const QByteArray expected = readBytes(expectedPath());
    QVERIFY(!expected.isEmpty());
    if (actual == expected)
        return;
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    const QString actualPath = m_folder.filePath(QStringLiteral("actual.hlml"));
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    m_folder.setAutoRemove(false);
    QFAIL(qPrintable(QStringLiteral("bytes differ from offset %1 (sizes %2, %3): expected \"%4\", got \"%5\"; written to %6")
                         .arg(at)
                         .arg(expected.size())
                         .arg(actual.size())
                         .arg(QString::fromUtf8(expected.mid(at, 40)), QString::fromUtf8(actual.mid(at, 40)), actualPath)));
}

void TestLibraryFileBytes::saveWritesTheStoredBytes()
{
    const QSharedPointer<Project> library = makeGeneratedLibrary();
    const QString path = m_folder.filePath(QStringLiteral("saved.hlml"));
    library->save(path);
    compareWithExpected(readBytes(path));
}

// Loading keeps everything the file holds: saving it again writes it unchanged.
void TestLibraryFileBytes::loadAndSaveGiveTheStoredBytes()
{
    Project loaded;
    loaded.load(expectedPath());
    QCOMPARE(loaded.files().size(), Records);
    const QString path = m_folder.filePath(QStringLiteral("resaved.hlml"));
    loaded.save(path);
    compareWithExpected(readBytes(path));
}

QTEST_GUILESS_MAIN(TestLibraryFileBytes)
#include "tst_libraryfilebytes.moc"
