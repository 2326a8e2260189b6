/*
 * Checks ProfilingHelper, which records timings per named subject between start and stop, but only
 * when "--profiling" is among its arguments. It also checks ProfilingStatistics, which folds
 * samples into a count, mean, standard deviation, minimum and maximum as JSON. The report lists
 * subjects by name, and resetForTesting replaces the shared instance.
 */
#include "foundation/profilinghelper.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

class TestProfilingHelper : public QObject
{
    Q_OBJECT

private slots:
    void onlyWithTheArgument_data();
    void onlyWithTheArgument();
    void statistics_data();
    void statistics();
    void stopWithoutStartRecordsNothing();
    void reportInNameOrder();
    void resetForTests();
};

void TestProfilingHelper::onlyWithTheArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("enabled");
    // The first argument is the program name.
    QTest::newRow("none") << QStringList({"tavrino"}) << false;
    // The flag is recognised at any position, here after another option.
    QTest::newRow("--profiling") << QStringList({"tavrino", "--sim", "--profiling"}) << true;
    // Matching is exact and case-sensitive: neither a capital letter nor a single dash enables
    // profiling.
    QTest::newRow("other spelling") << QStringList({"tavrino", "--Profiling", "-profiling"}) << false;
}

void TestProfilingHelper::onlyWithTheArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, enabled);
    ProfilingHelper profiling(arguments);
    QCOMPARE(profiling.isEnabled(), enabled);
    profiling.start(QStringLiteral("ScreenChange"));
    profiling.stop(QStringLiteral("ScreenChange"));
    // A disabled helper keeps no statistics at all, so the lookup returns null instead of an empty
    // record.
    QCOMPARE(profiling.statistics(QStringLiteral("ScreenChange")) != nullptr, enabled);
    if (enabled)
        QCOMPARE(profiling.statistics(QStringLiteral("ScreenChange"))->count(), 1);
    // The test itself runs without the argument.
    QVERIFY(!ProfilingHelper::instance().isEnabled());
}

void TestProfilingHelper::statistics_data()
{
    QTest::addColumn<QList<qint64>>("samples");
    QTest::addColumn<QList<qint64>>("expected"); // count, mean, std dev, min, max
    // Mean 20, and the standard deviation divides by the count: √((100 + 0 + 100) / 3) ≈ 8.16 is
    // stored as the whole number 8. Dividing by count − 1 would give 10.
    QTest::newRow("10, 20, 30") << QList<qint64>({10, 20, 30}) << QList<qint64>({3, 20, 8, 10, 30});
    // A zero sample leaves the minimum at 0, which also stands for "no minimum yet".
    QTest::newRow("0 means no minimum yet") << QList<qint64>({0}) << QList<qint64>({1, 0, 0, 0, 0});
    // After 0 the minimum still counts as unset, so 7 becomes the minimum. The mean 3.5 and
    // deviation 3.5 are both stored as 3.
    QTest::newRow("0 then 7") << QList<qint64>({0, 7}) << QList<qint64>({2, 3, 3, 7, 7});
    // A single sample has zero deviation, and minimum and maximum equal it.
    QTest::newRow("one sample") << QList<qint64>({42}) << QList<qint64>({1, 42, 0, 42, 42});
}

void TestProfilingHelper::statistics()
{
    QFETCH(QList<qint64>, samples);
    QFETCH(QList<qint64>, expected);
    ProfilingStatistics statistics;
    for (qint64 sample : samples)
        statistics.addSample(sample);
    const QJsonObject json = statistics.toJson();
    QCOMPARE(json.value(QStringLiteral("count")).toInt(), int(expected.at(0)));
    QCOMPARE(json.value(QStringLiteral("mean")).toInt(), int(expected.at(1)));
    QCOMPARE(json.value(QStringLiteral("std dev")).toInt(), int(expected.at(2)));
    QCOMPARE(json.value(QStringLiteral("min")).toInt(), int(expected.at(3)));
    QCOMPARE(json.value(QStringLiteral("max")).toInt(), int(expected.at(4)));
}

void TestProfilingHelper::stopWithoutStartRecordsNothing()
{
    ProfilingHelper profiling({QStringLiteral("--profiling")});
    // A stop without a matching start adds no subject, neither to the lookup nor to the report.
    profiling.stop(QStringLiteral("FU_add_dp"));
    QVERIFY(!profiling.statistics(QStringLiteral("FU_add_dp")));
    QVERIFY(profiling.buildReport().value(QStringLiteral("subjects")).toArray().isEmpty());
}

void TestProfilingHelper::reportInNameOrder()
{
    ProfilingHelper profiling({QStringLiteral("--profiling")});
    for (const char *name : {"ScreenChange", "FU_add_dp", "MetaDataPointRepresentation_updateValue"}) {
        profiling.start(QString::fromLatin1(name));
        profiling.stop(QString::fromLatin1(name));
    }
    const QJsonArray subjects = profiling.buildReport().value(QStringLiteral("subjects")).toArray();
    QCOMPARE(subjects.size(), 3);
    QStringList names;
    for (const QJsonValue &subject : subjects) {
        names << subject.toObject().value(QStringLiteral("name")).toString();
        const QJsonObject results = subject.toObject().value(QStringLiteral("results")).toObject();
        QCOMPARE(results.value(QStringLiteral("count")).toInt(), 1);
        QVERIFY(results.contains(QStringLiteral("std dev")));
    }
    // Subjects come sorted by name, not in the order they were timed.
    QCOMPARE(names, QStringList({"FU_add_dp", "MetaDataPointRepresentation_updateValue", "ScreenChange"}));
}

void TestProfilingHelper::resetForTests()
{
    // resetForTesting builds a new shared instance from the given arguments.
    ProfilingHelper::resetForTesting({QStringLiteral("--profiling")});
    QVERIFY(ProfilingHelper::instance().isEnabled());
    ProfilingHelper::instance().start(QStringLiteral("FU_add_dp"));
    ProfilingHelper::resetForTesting({});
    QVERIFY(!ProfilingHelper::instance().isEnabled());
    // The timing started before the second reset belongs to the discarded instance, so nothing for
    // it remains.
    QCOMPARE(ProfilingHelper::instance().statistics(QStringLiteral("FU_add_dp")), nullptr);
}

TAVRINO_TEST_MAIN(TestProfilingHelper)
#include "tst_profilinghelper.moc"
