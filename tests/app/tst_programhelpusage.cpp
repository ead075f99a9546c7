/*
 * Runs a help zone and a split test with ProgramHelpUsage installed as the help usage sink, then
 * compares what the metrics recorder collected. The notice goes in and out through a provider's
 * signal, and the split test through two free functions. All reports are made before the earlier
 * sink is put back, and the comparisons come last.
 */
#include "app/programservices.h"

#include "framework/help/ghelpitemprovider.h"
#include "framework/help/ghelpzone.h"
#include "framework/help/splittests.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/settingssandbox.h"

#include <QtTest>

// The help notices report through their own sink; in the program those
// reports must reach the usage statistics as they always have.
class TestProgramHelpUsage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpReportsReachTheStatistics();
};

void TestProgramHelpUsage::helpReportsReachTheStatistics()
{
    SettingsSandbox settings;
    RecordingMetricsSink metrics;
    ProgramHelpUsage usage;
    // The sink is process-wide and usage lives on this stack, so the pointer returned here must go
    // back before the function ends.
    HelpUsageSink *const previous = HelpUsageSink::replace(&usage);

    {
        GHelpZone zone(nullptr);
        auto *provider = new GHelpItemProvider;
        zone.addProvider(provider);
        emit provider->updateHelpItems(QStringLiteral("feed"),
                                       {GHelpItem(GHelpItem::Warning, QStringLiteral("news"), QStringLiteral("text"), {},
                                                  GHelpItem::IgnoreGlobally)});
        // An empty list under the same "feed" key withdraws the notice, which accounts for the
        // single hidden report expected below.
        emit provider->updateHelpItems(QStringLiteral("feed"), {});
    }
    // With "A" as the sole treatment on offer, the expected value cannot vary between runs.
    chooseSplitTestTreatment(QStringLiteral("banner"), {QStringLiteral("A")});
    splitTestTreatment(QStringLiteral("banner"), false);
    HelpUsageSink::replace(previous);

    // Comparing whole lists also fails on a duplicate report.
    QCOMPARE(metrics.propertiesOf(QStringLiteral("help item shown")),
             (QList<QJsonObject>{{{QStringLiteral("id"), QStringLiteral("news")},
                                  {QStringLiteral("type"), int(GHelpItem::Warning)}}}));
    QCOMPARE(metrics.propertiesOf(QStringLiteral("help item hidden")),
             (QList<QJsonObject>{{{QStringLiteral("id"), QStringLiteral("news")}}}));
    QCOMPARE(metrics.propertiesOf(QString()),
             (QList<QJsonObject>{{{QStringLiteral("split test banner"), QStringLiteral("A")}}}));
}

QTEST_MAIN(TestProgramHelpUsage)
#include "tst_programhelpusage.moc"
