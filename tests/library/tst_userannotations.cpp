/*
 * Checks the count of records whose removal would lose a user's notes, tags or favourite mark.
 * Such a record is not counted when a record of the same design stays and has the same ones or
 * more. Records belong to the same design when their content hashes match, so one without a hash
 * has no partner. Each row lists its records in a short notation, which records() turns into
 * files, and the path of each file tells the test's predicate whether it goes.
 */
#include "library/file.h"
#include "library/project.h"
#include "library/userannotations.h"

#include <QtTest>

namespace {

// One record per entry, in a small notation: "go" or "stay" (whether the
// record goes), then "#<digest>", "note:<text>", "tag:<tag>" and "fav" as
// the record has them.
QList<QSharedPointer<IFile>> records(Project &project, const QStringList &entries)
{
    QList<QSharedPointer<IFile>> files;
    for (const QString &entry : entries) {
        auto file = QSharedPointer<File>::create(&project);
        const QStringList words = entry.split(QLatin1Char(' '));
        // The first word becomes the folder and the position makes the name unique: "go #a" as the
        // first entry gives /go/d0.pes, which the test's predicate matches by its start.
        file->setPath(QStringLiteral("/%1/d%2.pes").arg(words.first()).arg(files.size()));
        QStringList tags;
        // Entries are split at spaces, so a note or tag must be one word. A word that matches no
        // form is skipped without an error.
        for (const QString &word : words.mid(1)) {
            // The digest is padded to 16 bytes, "a" becoming "a" and 15 dots, so equal short names
            // give equal hashes.
            if (word.startsWith(QLatin1Char('#')))
                file->setContentHash(word.mid(1).toUtf8().leftJustified(16, '.'));
            else if (word.startsWith(QLatin1String("note:")))
                file->setNotes(word.mid(5));
            else if (word.startsWith(QLatin1String("tag:")))
                tags.append(word.mid(4));
            else if (word == QLatin1String("fav"))
                file->setFavorite(true);
        }
        file->setTags(tags);
        files.append(file);
    }
    return files;
}

} // namespace

class TestUserAnnotations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designsLosingAnnotations_data();
    void designsLosingAnnotations();
};

void TestUserAnnotations::designsLosingAnnotations_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("losing");

    QTest::newRow("nothing annotated goes") << QStringList{"go #a", "stay #b note:felt"} << 0;
    // Any one of the three is enough to count; the record of #d has none of them and loses
    // nothing, hence 3 of 4.
    QTest::newRow("note, tag or favourite alone")
        << QStringList{"go #a note:felt", "go #b tag:spring", "go #c fav", "go #d"} << 3;
    QTest::newRow("another record of the design keeps the same ones")
        << QStringList{"go #a note:felt tag:spring fav", "stay #a note:felt tag:spring fav"} << 0;
    QTest::newRow("another record of the design keeps more")
        << QStringList{"go #a tag:spring", "stay #a note:felt tag:spring tag:red fav"} << 0;
    QTest::newRow("other notes") << QStringList{"go #a note:felt", "stay #a note:silk"} << 1;
    // One shared tag is not enough: each tag of the record that goes must be on the one that
    // stays.
    QTest::newRow("a tag missing") << QStringList{"go #a tag:spring tag:red", "stay #a tag:spring"} << 1;
    QTest::newRow("favourite not kept") << QStringList{"go #a note:felt fav", "stay #a note:felt"} << 1;
    QTest::newRow("the same ones on another design") << QStringList{"go #a note:felt", "stay #b note:felt"} << 1;
    // Two equal records that both go can't vouch for each other, so both are counted.
    QTest::newRow("the other record goes too")
        << QStringList{"go #a note:felt", "go #a note:felt", "stay #b note:felt"} << 2;
    // A copy matched by name, size and time has no digest until its preview is read.
    QTest::newRow("no digest on the record that goes") << QStringList{"go note:felt", "stay #a note:felt"} << 1;
    QTest::newRow("no digest on the record that stays") << QStringList{"go #a note:felt", "stay note:felt"} << 1;
    // The first record that stays has other notes, but the last one has them all, so the search
    // must not stop at the first match by hash.
    QTest::newRow("one of several records keeps them")
        << QStringList{"stay #a note:silk", "go #a note:felt fav", "stay #a note:felt fav"} << 0;
}

void TestUserAnnotations::designsLosingAnnotations()
{
    QFETCH(QStringList, entries);
    QFETCH(int, losing);
    Project project;
    const QList<QSharedPointer<IFile>> files = records(project, entries);
    const auto goes = [](const QString &path) { return path.startsWith(QLatin1String("/go/")); };
    // The leading :: is needed: inside the class the bare name means the test slot, which takes no
    // arguments.
    QCOMPARE(::designsLosingAnnotations(files, goes), losing);
}

QTEST_GUILESS_MAIN(TestUserAnnotations)
#include "tst_userannotations.moc"
