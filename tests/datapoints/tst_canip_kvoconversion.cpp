/*
 * Checks that CANIP_KvoConversion builds IParamMapper objects. Each creator binds an index to a
 * value variable, taking node and sub-index from its arguments where given and otherwise from the
 * factory's current node and sub-index, fixed at the moment of creation. creators runs every
 * overload from a table of lambdas and sees the address used from the read it makes through a
 * FakeBusQuery. The other tests check the defaults, that changing the current values affects only
 * mappers made afterwards, and that getOnce decodes into the variable and calls the callback.
 */
#include "bus/busqueryhandler.h"
#include "datapoints/canip_kvoconversion.h"
#include "fakebusquery.h"
#include "testmain.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The variables the mappers fill, one per kind.
struct Values
{
    // Each mapper writes into one of these fields, which must outlive the mapper within a test.
    KVODate date;
    QString text;
    DaySchedule day;
    std::vector<unsigned char> raw;
};

using Make = std::function<std::unique_ptr<IParamMapper>(CANIP_KvoConversion &, Values &)>;

} // namespace

// Registering the std::function type lets it be a QTest data column.
Q_DECLARE_METATYPE(Make)

class TestCANIP_KvoConversion : public QObject
{
    Q_OBJECT

private slots:
    void creators_data();
    void creators();
    void currentValuesApplyToLaterMappers();
    void mappersReadAndCallBack();
};

void TestCANIP_KvoConversion::creators_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("subIdx");

    // A new factory's current node and sub-index are 1; the creators below
    // run after setCurrentNodeId(5) and setCurrentSubIdx(7).
    QTest::newRow("time, node and sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createTimeConversion(9, 0x3000, 2, nullptr, &v.date);
    }) << 9 << 2;
    QTest::newRow("time, sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createTimeConversion(0x3000, 2, nullptr, &v.date);
    }) << 5 << 2;
    QTest::newRow("time, index only") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createTimeConversion(0x3000, nullptr, &v.date);
    }) << 5 << 7;
    QTest::newRow("string, node and sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createStringConversion(9, 0x3000, 2, nullptr, &v.text);
    }) << 9 << 2;
    QTest::newRow("string, sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createStringConversion(0x3000, 2, nullptr, &v.text);
    }) << 5 << 2;
    QTest::newRow("string, index only") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createStringConversion(0x3000, nullptr, &v.text);
    }) << 5 << 7;
    QTest::newRow("schedule, node and sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createScheduleConversion(9, 0x3000, 2, nullptr, &v.day);
    }) << 9 << 2;
    QTest::newRow("schedule, sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createScheduleConversion(0x3000, 2, nullptr, &v.day);
    }) << 5 << 2;
    QTest::newRow("schedule, index only")
        << Make([](CANIP_KvoConversion &f, Values &v) { return f.createScheduleConversion(0x3000, nullptr, &v.day); })
        << 5 << 7;
    // The raw rows cover only the sub-index and index-only overloads.
    QTest::newRow("raw, sub-index") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createNoConversion(0x3000, 2, nullptr, &v.raw);
    }) << 5 << 2;
    QTest::newRow("raw, index only") << Make([](CANIP_KvoConversion &f, Values &v) {
        return f.createNoConversion(0x3000, nullptr, &v.raw);
    }) << 5 << 7;
}

void TestCANIP_KvoConversion::creators()
{
    QFETCH(Make, make);
    QFETCH(int, node);
    QFETCH(int, subIdx);

    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    // The factory's handler is the one every mapper reads through.
    CANIP_KvoConversion factory(&handler);
    factory.setCurrentNodeId(5);
    factory.setCurrentSubIdx(7);
    Values values;
    const std::unique_ptr<IParamMapper> mapper = make(factory, values);

    QVERIFY(mapper->matchesNode(uint8_t(node)));
    QCOMPARE(int(mapper->getIdx()), 0x3000);
    QCOMPARE(int(mapper->getSubIdx()), subIdx);
    // It reads through the factory's handler.
    mapper->getOnce();
    QCOMPARE(bus.reads.size(), 1);
    // The read's address shows which node and sub-index the creator chose; its first field is 0 in
    // every row.
    QCOMPARE(bus.reads.at(0), (FakeBusQuery::Address{0, uint8_t(node), 0x3000, uint8_t(subIdx)}));
}

void TestCANIP_KvoConversion::currentValuesApplyToLaterMappers()
{
    // A null handler is enough here, since nothing reads.
    CANIP_KvoConversion factory(nullptr);
    // A new factory starts at node 1 and sub-index 1.
    QCOMPARE(int(factory.getCurrentNodeId()), 1);
    QCOMPARE(int(factory.getCurrentSubIdx()), 1);
    Values values;
    const std::unique_ptr<IParamMapper> first = factory.createTimeConversion(0x3000, nullptr, &values.date);
    QVERIFY(first->matchesNode(1));
    QCOMPARE(int(first->getSubIdx()), 1);

    factory.setCurrentNodeId(5);
    const std::unique_ptr<IParamMapper> second = factory.createTimeConversion(0x3000, nullptr, &values.date);
    QVERIFY(second->matchesNode(5));
    // The first mapper keeps node 1 after the factory moves on to 5.
    QVERIFY(first->matchesNode(1));
    QVERIFY(!first->matchesNode(5));

    // The sub-index moves only the creators that take none.
    factory.setCurrentSubIdx(4);
    QCOMPARE(int(factory.createNoConversion(0x3000, nullptr, &values.raw)->getSubIdx()), 4);
    QCOMPARE(int(factory.createNoConversion(0x3000, 2, nullptr, &values.raw)->getSubIdx()), 2);
    // Mappers already made keep their sub-index.
    QCOMPARE(int(second->getSubIdx()), 1);
}

void TestCANIP_KvoConversion::mappersReadAndCallBack()
{
    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    CANIP_KvoConversion factory(&handler);
    // Stored at the default node 1, index 0x3043, sub-index 1. The last two bytes give day 59,
    // which the time-of-day decoding maps to 29 February 1984.
    bus.setValue(1, 0x3043, 1, QByteArray::fromHex("000000003b00"));
    KVODate date;
    QList<IParamMapper *> called;
    const std::unique_ptr<IParamMapper> mapper = factory.createTimeConversion(
        0x3043, [&](IParamMapper *m) { called << m; }, &date);
    mapper->getOnce();
    // The callback runs once, with the mapper that read.
    QCOMPARE(called, QList<IParamMapper *>{mapper.get()});
    QCOMPARE(date.year, 1984);
    QCOMPARE(date.month, 2);
    QCOMPARE(date.day, 29);
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIP_KvoConversion)
#include "tst_canip_kvoconversion.moc"
