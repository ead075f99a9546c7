/*
 * Feeds lists of paths to FileTypeStatistics and checks which become design files, which are
 * counted under a tracked type and which are reported as unknown. The helper statisticsOf sets the
 * design patterns and then adds the paths, and submitted sends the result to a recording sink and
 * sorts the reports for the tests. The paths are plain text that need not exist on disk. Several
 * tests repeat one path many times, since an unknown type is reported from ten sightings on.
 */
#include "tests/support/recordingmetricssink.h"
#include "tracking/filetypestatistics.h"

#include <QtTest>

namespace {

const QStringList DesignPatterns{"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                                 "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};

FileTypeStatistics statisticsOf(const QStringList &paths)
{
    // The patterns come first: setDesignExtensions also empties the design files and zeroes the
    // counts, so calling it after addFiles would lose the paths.
    FileTypeStatistics statistics;
    statistics.setDesignExtensions(DesignPatterns);
    statistics.addFiles(paths);
    return statistics;
}

// The "hlm found file types" and "hlm unknown file type" reports of one submit.
struct Submitted
{
    QJsonObject typeCounts;
    QList<QJsonObject> unknownTypes;
    // In the order sent, with the reports whose event name is empty; submitOrderAndProjectInfo
    // relies on that order.
    QList<RecordingMetricsSink::Report> all;
};

Submitted submitted(const FileTypeStatistics &statistics, int folders = 1, int files = 1)
{
    // Submit is not told of the sink, so the sink has to exist before the call to record its
    // reports.
    RecordingMetricsSink sink;
    statistics.submit(folders, files);
    const QList<QJsonObject> found = sink.propertiesOf(QStringLiteral("hlm found file types"));
    // value(0) gives an empty object when no such report was sent, where first() would fail on an
    // empty list.
    return {found.value(0), sink.propertiesOf(QStringLiteral("hlm unknown file type")), sink.reports()};
}

} // namespace

class TestFileTypeStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classification_data();
    void classification();
    void designFilesKeepTheirOrderAndResetEmptiesThem();
    void resetZeroesCountsButKeepsEarlierDesignSuffixes();
    void unknownTypesNeedTenSightings();
    void atMostTenUnknownTypesByCountThenName();
    void submitOrderAndProjectInfo();
    void emptyScanReportsEveryTrackedTypeAtZero();
};

void TestFileTypeStatistics::classification_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("design");
    QTest::addColumn<QString>("trackedType"); // counted under this key, or empty
    QTest::addColumn<QString>("unknownType"); // counted as unlisted, or empty

    // Suffixes are compared without regard to case, and a type can be both: pes makes a design
    // file and is counted as tracked.
    QTest::newRow("upper-case design suffix") << "C:/Designs/Rose.PES" << true << "pes" << "";
    // A leading dot with nothing before it starts no suffix, so this is neither a design file nor
    // a pes count.
    QTest::newRow("name that is only a suffix") << "C:/Designs/.pes" << false << "" << "";
    QTest::newRow("dot in a folder name") << "C:/Designs.old/readme" << false << "" << "";
    // Both separators end a folder name; otherwise "old\readme" would be taken for a suffix.
    QTest::newRow("dot in a folder, backslash separator") << "C:\\Designs.old\\readme" << false << "" << "";
    QTest::newRow("name ending with a dot") << "C:/Designs/rose." << false << "" << "";
    QTest::newRow("last suffix counts") << "C:/Designs/archive.tar.gz" << false << "" << "gz";
    // Only "bak" is looked at, so this is no design file. Ten sightings of it bring no unknown
    // report either, as with jpg below: such types are passed over.
    QTest::newRow("design suffix before another") << "C:/Designs/rose.pes.bak" << false << "" << "";
    QTest::newRow("common type in capitals") << "C:/Designs/photo.JPG" << false << "" << "";
    // The type is reported in lower case, so ABC and abc count as one.
    QTest::newRow("unknown type in capitals") << "C:/Designs/thing.ABC" << false << "" << "abc";
    QTest::newRow("too long for a type") << "C:/Designs/notes.verylongext" << false << "" << "";
    QTest::newRow("hyphen is no type") << "C:/Designs/file.ab-c" << false << "" << "";
    QTest::newRow("tracked type with a plus") << "C:/Designs/Design.EXP+" << false << "exp+" << "";
    QTest::newRow("tracked archive") << "C:/Designs/set.zip" << false << "zip" << "";
    QTest::newRow("digits only") << "C:/Designs/machine.100" << false << "100" << "";
}

void TestFileTypeStatistics::classification()
{
    QFETCH(QString, path);
    QFETCH(bool, design);
    QFETCH(QString, trackedType);
    QFETCH(QString, unknownType);

    // Ten copies, so that an unlisted type is reported.
    FileTypeStatistics statistics = statisticsOf(QStringList(10, path));
    QCOMPARE(statistics.designFiles().size(), design ? 10 : 0);

    const Submitted result = submitted(statistics);
    // The loop compares the count under the expected key; the total shows that no other key
    // counted the path as well. With 10 under "pes" and 10 more elsewhere it would be 20.
    int trackedTotal = 0;
    for (auto it = result.typeCounts.constBegin(); it != result.typeCounts.constEnd(); ++it) {
        trackedTotal += it.value().toInt();
        if (it.key() == trackedType)
            QCOMPARE(it.value().toInt(), 10);
    }
    QCOMPARE(trackedTotal, trackedType.isEmpty() ? 0 : 10);
    if (unknownType.isEmpty()) {
        QVERIFY(result.unknownTypes.isEmpty());
    } else {
        QCOMPARE(result.unknownTypes.size(), 1);
        // Comparing the whole object also fails on a property beyond name and count.
        QCOMPARE(result.unknownTypes.first(),
                 (QJsonObject{{QStringLiteral("name"), unknownType}, {QStringLiteral("count"), 10}}));
    }
}

void TestFileTypeStatistics::designFilesKeepTheirOrderAndResetEmptiesThem()
{
    FileTypeStatistics statistics = statisticsOf({"/d/b.dst", "/d/readme.txt", "/d/a.PES", "/d/c.jef"});
    // A second addFiles appends to what the first one found.
    statistics.addFiles({"/e/z.emd"});
    QCOMPARE(statistics.designFiles(), (QStringList{"/d/b.dst", "/d/a.PES", "/d/c.jef", "/e/z.emd"}));

    // Even the same patterns start a new scan.
    statistics.setDesignExtensions(DesignPatterns);
    QVERIFY(statistics.designFiles().isEmpty());
}

void TestFileTypeStatistics::resetZeroesCountsButKeepsEarlierDesignSuffixes()
{
    FileTypeStatistics statistics;
    statistics.setDesignExtensions({"*.pes"});
    // At this point dst is not yet a design suffix, but its 12 files are counted as a tracked
    // type; the 12 qqq files are enough for an unknown report.
    statistics.addFiles(QStringList(12, QStringLiteral("/d/x.dst")) + QStringList(12, QStringLiteral("/d/x.qqq")));
    statistics.setDesignExtensions({"*.dst"});
    statistics.addFiles({"/d/a.pes", "/d/b.dst"});

    // a.pes is still a design file though the new patterns name only dst: the suffixes of earlier
    // calls stay in force.
    QCOMPARE(statistics.designFiles(), (QStringList{"/d/a.pes", "/d/b.dst"}));
    const Submitted result = submitted(statistics);
    // 1 and not 13, as the 12 files from before the second setDesignExtensions no longer count.
    QCOMPARE(result.typeCounts.value(QStringLiteral("dst")).toInt(), 1);
    QCOMPARE(result.typeCounts.value(QStringLiteral("pes")).toInt(), 1);
    QVERIFY(result.unknownTypes.isEmpty());
}

void TestFileTypeStatistics::unknownTypesNeedTenSightings()
{
    // Nine and ten sightings stand on either side of the limit, which itself is enough for a
    // report.
    const FileTypeStatistics statistics =
        statisticsOf(QStringList(9, QStringLiteral("/d/x.nine")) + QStringList(10, QStringLiteral("/d/x.ten")));
    const Submitted result = submitted(statistics);
    QCOMPARE(result.unknownTypes.size(), 1);
    QCOMPARE(result.unknownTypes.first().value(QStringLiteral("name")).toString(), QStringLiteral("ten"));
}

void TestFileTypeStatistics::atMostTenUnknownTypesByCountThenName()
{
    // Twelve types: t01..t10 seen 20..11 times in turn, and "b2" and "a1" seen
    // 11 times like t10. Ten are reported: t01..t09 by count, then of the
    // three at 11 the one that sorts first by character code.
    QStringList paths;
    // 21 - i gives t01 20 paths and t10 11. The number is padded to two digits, so that the names
    // sort as the numbers do.
    for (int i = 1; i <= 10; ++i)
        paths += QStringList(21 - i, QStringLiteral("/d/x.t%1").arg(i, 2, 10, QLatin1Char('0')));
    paths += QStringList(11, QStringLiteral("/d/x.b2"));
    // Added last, so a1 can only win the tenth place by its name, not by the order of sighting.
    paths += QStringList(11, QStringLiteral("/d/x.a1"));
    const Submitted result = submitted(statisticsOf(paths));

    QStringList names;
    for (const QJsonObject &type : result.unknownTypes)
        names.append(type.value(QStringLiteral("name")).toString());
    QCOMPARE(names, (QStringList{"t01", "t02", "t03", "t04", "t05", "t06", "t07", "t08", "t09", "a1"}));
    QCOMPARE(result.unknownTypes.first().value(QStringLiteral("count")).toInt(), 20);
}

void TestFileTypeStatistics::submitOrderAndProjectInfo()
{
    // Ten copies, so that the unknown type report takes its place in the sequence too.
    const Submitted result = submitted(statisticsOf(QStringList(10, QStringLiteral("/d/x.abc"))), 12, 1000);
    QStringList events;
    for (const RecordingMetricsSink::Report &report : result.all)
        events.append(report.event);
    // Checked before the reports are read by index: QCOMPARE leaves the test on a failure, so
    // at(3) and at(4) below do exist.
    QCOMPARE(events, (QStringList{"hlm project info", "hlm found file types", "hlm unknown file type", "", ""}));

    const QJsonObject info = result.all.at(0).properties;
    QCOMPARE(info.value(QStringLiteral("num smartfolders")).toInt(), 12);
    QCOMPARE(info.value(QStringLiteral("num files")).toInt(), 1000);
    // The time differs from run to run, so only its kind and sign are checked. A missing key would
    // read as 0 and pass the second check, but fails this one.
    QVERIFY(info.value(QStringLiteral("sync time")).isDouble());
    QVERIFY(info.value(QStringLiteral("sync time")).toDouble() >= 0);
    // The last two reports carry the same numbers as ranges: 12 folders fall in 10-49, 1000 files
    // in 1000-4999.
    QCOMPARE(result.all.at(3).properties, (QJsonObject{{QStringLiteral("num smartfolders"), QStringLiteral("10-49")}}));
    QCOMPARE(result.all.at(4).properties, (QJsonObject{{QStringLiteral("num files"), QStringLiteral("1000-4999")}}));
}

void TestFileTypeStatistics::emptyScanReportsEveryTrackedTypeAtZero()
{
    const Submitted result = submitted(statisticsOf({}), 0, 0);
    // Tracked types are reported even when none was seen, so a type added to or taken from the
    // tracked ones changes this number.
    QCOMPARE(result.typeCounts.size(), 53);
    for (const QJsonValue &count : result.typeCounts)
        QCOMPARE(count.toInt(), 0);
    QVERIFY(result.unknownTypes.isEmpty());
    QCOMPARE(result.all.at(0).properties.value(QStringLiteral("num files")).toInt(), 0);
    // 0 is a range of its own.
    QCOMPARE(result.all.last().properties, (QJsonObject{{QStringLiteral("num files"), QStringLiteral("0")}}));
}

QTEST_GUILESS_MAIN(TestFileTypeStatistics)
#include "tst_filetypestatistics.moc"
