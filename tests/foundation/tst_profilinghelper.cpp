#include "foundation/profilinghelper.h"

#include <QJsonArray>
#include <QtTest>

class TestProfilingHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void onlyWithTheArgument();
    void statistics();
    void zeroSampleLeavesNoMinimum();
    void restartCountsTheSecondStart();
    void report();
};

void TestProfilingHelper::cleanup()
{
    ProfilingHelper::resetForTesting({});
}

void TestProfilingHelper::onlyWithTheArgument()
{
    ProfilingHelper off({QStringLiteral("tavrino"), QStringLiteral("--profile")});
    QVERIFY(!off.isEnabled());
    off.start(QStringLiteral("FU_add_dp"));
    off.stop(QStringLiteral("FU_add_dp"));
    QCOMPARE(off.statistics(QStringLiteral("FU_add_dp")), nullptr);
    QVERIFY(off.buildReport().value(QStringLiteral("subjects")).toArray().isEmpty());

    ProfilingHelper on({QStringLiteral("tavrino"), QStringLiteral("--profiling")});
    QVERIFY(on.isEnabled());
    on.stop(QStringLiteral("never started"));
    QCOMPARE(on.statistics(QStringLiteral("never started")), nullptr);
    on.start(QStringLiteral("FU_add_dp"));
    on.stop(QStringLiteral("FU_add_dp"));
    QCOMPARE(on.statistics(QStringLiteral("FU_add_dp"))->count(), int64_t(1));

    ProfilingHelper::resetForTesting({QStringLiteral("--profiling")});
    QVERIFY(ProfilingHelper::instance().isEnabled());
}

void TestProfilingHelper::statistics()
{
    ProfilingStatistics statistics;
    for (int64_t sample : {10, 20, 30})
        statistics.addSample(sample);
    QCOMPARE(statistics.count(), int64_t(3));
    QCOMPARE(statistics.mean(), int64_t(20));
    QCOMPARE(statistics.minimum(), int64_t(10));
    QCOMPARE(statistics.maximum(), int64_t(30));
    QCOMPARE(statistics.standardDeviation(), int64_t(8));
    const QJsonObject json = statistics.toJson();
    QCOMPARE(json.value(QStringLiteral("std dev")).toInt(), 8);
    QCOMPARE(json.value(QStringLiteral("count")).toInt(), 3);
    QCOMPARE(json.keys().size(), 5);
}

void TestProfilingHelper::zeroSampleLeavesNoMinimum()
{
    ProfilingStatistics statistics;
    statistics.addSample(0);
    QCOMPARE(statistics.minimum(), int64_t(0));
    statistics.addSample(7);
    QCOMPARE(statistics.minimum(), int64_t(7));
    statistics.addSample(5);
    QCOMPARE(statistics.minimum(), int64_t(5));
}

void TestProfilingHelper::restartCountsTheSecondStart()
{
    ProfilingHelper helper({QStringLiteral("--profiling")});
    helper.start(QStringLiteral("ScreenChange"));
    helper.start(QStringLiteral("ScreenChange"));
    helper.stop(QStringLiteral("ScreenChange"));
    QCOMPARE(helper.statistics(QStringLiteral("ScreenChange"))->count(), int64_t(1));
    helper.stop(QStringLiteral("ScreenChange"));
    QCOMPARE(helper.statistics(QStringLiteral("ScreenChange"))->count(), int64_t(2));
}

void TestProfilingHelper::report()
{
    ProfilingHelper helper({QStringLiteral("--profiling")});
    helper.start(QStringLiteral("b"));
    helper.start(QStringLiteral("a"));
    helper.stop(QStringLiteral("a"));
    const QJsonArray subjects = helper.buildReport().value(QStringLiteral("subjects")).toArray();
    QCOMPARE(subjects.size(), 2);
    QCOMPARE(subjects.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("a"));
    QCOMPARE(subjects.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("b"));
    QCOMPARE(subjects.at(0).toObject().value(QStringLiteral("results")).toObject().value(QStringLiteral("count")).toInt(),
             1);
    QCOMPARE(subjects.at(1).toObject().value(QStringLiteral("results")).toObject().value(QStringLiteral("count")).toInt(),
             0);
}

QTEST_GUILESS_MAIN(TestProfilingHelper)
#include "tst_profilinghelper.moc"
