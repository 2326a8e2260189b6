/*
 * Tests the behaviour MetaDataPoint gives every datapoint, through a subclass that adds only an
 * empty string form. Each datapoint is made on a fake bench from one shared numeric dictionary
 * entry; tests change its array flag, sub-index and friendly name, and init resets them. The
 * checks cover the value cache and its valueUpdated signal, which sub-index the traffic goes to,
 * numbered names for array elements, raw bus access that bypasses the cache, and answers shared by
 * all datapoints of one address. They also cover subscriptions whose executioners come from
 * SubscriptionExecutionerFactory and are made once and shared. The sample dictionary must be open
 * for the name checks.
 */
#include "benchaddress.h"
#include "bus/subscriptionexecutionerfactory.h"
#include "bus/subscriptiononchangetoken.h"
#include "bus/subscriptionperiodictoken.h"
#include "datapointbench.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "fakefunctionunit.h"
#include "fakesubscriptionexecutioners.h"
#include "logcapture.h"
#include "subscriptionbench.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The base has no value type of its own.
class PlainDataPoint : public MetaDataPoint
{
public:
    using MetaDataPoint::getCachedValue;
    using MetaDataPoint::MetaDataPoint;
    // The one override the class needs to be built on its own; it gives no string form.
    QString getValueAsString(int) override { return QString(); }
};

} // namespace

class TestMetaDataPoint : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;
    // Dictionary index every test datapoint uses; with Line and Node it forms the address the fake
    // bus answers at.
    static constexpr uint16_t Index = 0x3402;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void valueUpdatedOnlyOnChange();
    void subIndexResolution_data();
    void subIndexResolution();
    void friendlyNames_data();
    void friendlyNames();
    void rawAccessLeavesTheCache();
    void asynchronousValuesReachEveryDatapointOfTheAddress();
    void onChangeSubscriptionIsMadeOnce();
    void periodicSubscriptionIsMadeOnce();
    void noSubscriptionWithoutExecutioner();
    void subscriptionsGoOutAsCANIPMessages();
    void namesOwnerAndAccessLevels();

private:
    // Builds a datapoint on the bench from m_entry, optionally with a properties record and a
    // requested sub-index.
    std::unique_ptr<PlainDataPoint> make(const DatapointProperties *properties = nullptr, int subIndex = 0)
    {
        return m_bench.make<PlainDataPoint>(&m_entry, properties, subIndex);
    }

    // The third argument is the owner name that getOwnerName reports until a function unit is set.
    DataPointBench m_bench{Line, Node, QStringLiteral("Boiler - 1A")};
    // A U16 entry at Index with sub-index 0; tests change its fields before calling make.
    ObdMetaDataPointNumeric m_entry{ObdDataType::U16, Index, 0};
};

void TestMetaDataPoint::initTestCase()
{
    // The sample dictionary supplies the texts getName returns in namesOwnerAndAccessLevels.
    QVERIFY(openSampleDictionary());
}

void TestMetaDataPoint::init()
{
    m_bench.setUp();
    // Makers from a test capture its locals by reference, so the factory is reset on both sides of
    // every test.
    SubscriptionExecutionerFactory::resetForTesting();
    // Data-driven rows change these fields, and they would otherwise carry into the next test.
    m_entry.IsArray = false;
    m_entry.SubIndex = 0;
    m_entry.FriendlyName.clear();
}

void TestMetaDataPoint::cleanup()
{
    m_bench.tearDown();
    SubscriptionExecutionerFactory::resetForTesting();
}

void TestMetaDataPoint::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestMetaDataPoint::valueUpdatedOnlyOnChange()
{
    auto dp = make();
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);

    dp->onNewValue(QByteArray()); // the empty cache does not change
    QCOMPARE(updated.count(), 0);
    dp->onNewValue(QByteArray::fromHex("0102"));
    // The same bytes twice signal once: only a change of the cached value emits.
    dp->onNewValue(QByteArray::fromHex("0102"));
    QCOMPARE(updated.count(), 1);
    dp->onNewValue(QByteArray::fromHex("0103"));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(dp->getCachedValue(), QByteArray::fromHex("0103"));
    // Going back to empty is a change too, so it signals and the cache ends empty.
    dp->onNewValue(QByteArray());
    QCOMPARE(updated.count(), 3);
    QVERIFY(dp->getCachedValue().isEmpty());
}

void TestMetaDataPoint::subIndexResolution_data()
{
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<int>("recordSubIndex");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expected");
    // The dictionary entry's own sub-index is 1.
    QTest::newRow("argument wins") << false << 0 << 4 << 4;
    QTest::newRow("argument 0 falls back") << false << 0 << 0 << 1;
    QTest::newRow("negative argument falls back") << false << 0 << -1 << 1;
    QTest::newRow("record wins over argument") << true << 5 << 2 << 5;
    QTest::newRow("record 0 falls back despite argument") << true << 0 << 7 << 1;
}

void TestMetaDataPoint::subIndexResolution()
{
    QFETCH(bool, hasRecord);
    QFETCH(int, recordSubIndex);
    QFETCH(int, argument);
    QFETCH(int, expected);
    m_entry.SubIndex = 1;
    DatapointProperties record;
    record.subIndex = uint8_t(recordSubIndex);
    auto dp = make(hasRecord ? &record : nullptr, argument);
    QCOMPARE(dp->getSubIndex(), expected);

    // Synchronous and asynchronous traffic both go to that sub-index.
    m_bench.bus.setValue(Line, Node, Index, uint8_t(expected), QByteArray::fromHex("2a00"));
    bool ok = false;
    QCOMPARE(dp->readRaw(&ok, 0), QByteArray::fromHex("2a00"));
    QVERIFY(ok);
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    dp->readAsync();
    // The asynchronous answer arrives through the event loop, hence QTRY.
    QTRY_COMPARE(updated.count(), 1);
    QCOMPARE(dp->getCachedValue(), QByteArray::fromHex("2a00"));
}

void TestMetaDataPoint::friendlyNames_data()
{
    QTest::addColumn<bool>("isArray");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<QString>("expected");
    // Elements 0 and 1 keep the name. Element n adds n - 1 to the trailing number, padded to three
    // digits: AB001 element 12 is AB012, AB042 element 3 is AB044, and AB998 element 5 grows to
    // AB1002. ABxyz element 2 gives AB001, and an empty name stays empty.
    QTest::newRow("not an array") << false << "AB001" << 12 << "AB001";
    QTest::newRow("array count") << true << "AB001" << 0 << "AB001";
    QTest::newRow("first element") << true << "AB001" << 1 << "AB001";
    QTest::newRow("twelfth element") << true << "AB001" << 12 << "AB012";
    QTest::newRow("numbered on") << true << "AB042" << 3 << "AB044";
    QTest::newRow("four digits") << true << "AB998" << 5 << "AB1002";
    QTest::newRow("no number") << true << "ABxyz" << 2 << "AB001";
    QTest::newRow("empty") << true << "" << 2 << "";
}

void TestMetaDataPoint::friendlyNames()
{
    QFETCH(bool, isArray);
    QFETCH(QString, name);
    QFETCH(int, subIndex);
    QFETCH(QString, expected);
    m_entry.IsArray = isArray;
    m_entry.FriendlyName = name;
    QCOMPARE(make(nullptr, subIndex)->getFriendlyName(), expected);
}

void TestMetaDataPoint::rawAccessLeavesTheCache()
{
    auto dp = make();
    dp->onNewValue(QByteArray::fromHex("0100"));
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);
    m_bench.bus.setValue(Line, Node, Index, 0, QByteArray::fromHex("2a00"));

    bool ok = false;
    // The second argument, the read mode, makes no difference here.
    QCOMPARE(dp->readRaw(&ok, 1), QByteArray::fromHex("2a00")); // read mode ignored
    QVERIFY(ok);
    QCOMPARE(dp->readRaw(), QByteArray::fromHex("2a00"));
    // The write goes straight to the bus at sub-index 0 and leaves the cache as it was.
    QVERIFY(dp->writeRaw(QByteArray::fromHex("0700")));
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.last().address, (FakeBusQuery::Address{Line, Node, Index, 0}));
    QCOMPARE(m_bench.bus.writes.last().value, QByteArray::fromHex("0700"));

    m_bench.bus.failAllReads = m_bench.bus.failAllWrites = true;
    // A failed read returns empty bytes and clears ok.
    QVERIFY(dp->readRaw(&ok, 0).isEmpty());
    QVERIFY(!ok);
    QVERIFY(!dp->writeRaw(QByteArray::fromHex("0800")));

    // With no bus query at all, reads and writes fail the same way.
    m_bench.handler.setBusQuery(nullptr);
    // Set true first, so the check proves that readRaw clears it.
    ok = true;
    QVERIFY(dp->readRaw(&ok, 0).isEmpty());
    QVERIFY(!ok);
    QVERIFY(!dp->writeRaw(QByteArray::fromHex("0800")));

    // None of the raw traffic touched the cache or emitted valueUpdated.
    QCOMPARE(dp->getCachedValue(), QByteArray::fromHex("0100"));
    QCOMPARE(updated.count(), 0);
}

void TestMetaDataPoint::asynchronousValuesReachEveryDatapointOfTheAddress()
{
    m_bench.bus.setValue(Line, Node, Index, 0, QByteArray::fromHex("2a00"));
    auto first = make();
    auto second = make();
    QSignalSpy firstUpdated(first.get(), &MetaDataPoint::valueUpdated);
    QSignalSpy secondUpdated(second.get(), &MetaDataPoint::valueUpdated);

    // One read on the first datapoint updates every datapoint at the address.
    first->readAsync();
    QTRY_COMPARE(secondUpdated.count(), 1);
    QCOMPARE(firstUpdated.count(), 1);
    QCOMPARE(second->getCachedValue(), QByteArray::fromHex("2a00"));

    // A successful write leaves the written bytes in the cache.
    QVERIFY(second->writeAsync(QByteArray::fromHex("0700")));
    // The write made on the second datapoint reaches the first as well, and the fake bus now holds
    // the written bytes.
    QTRY_COMPARE(firstUpdated.count(), 2);
    QCOMPARE(first->getCachedValue(), QByteArray::fromHex("0700"));
    QCOMPARE(m_bench.bus.value(Line, Node, Index, 0), QByteArray::fromHex("0700"));

    // A datapoint may go away while a read for its address is under way.
    second->readAsync();
    // The first datapoint is destroyed while a read for its address is in flight; the answer must
    // still be handled without it.
    first.reset();
    QTRY_COMPARE(m_bench.bus.asyncReadCount, 2);
    QCoreApplication::processEvents();
    // The answer repeats the cached 0700, so the second datapoint emits nothing new and its count
    // stays at 2.
    QCOMPARE(secondUpdated.count(), 2);
}

void TestMetaDataPoint::onChangeSubscriptionIsMadeOnce()
{
    QList<FakeBusQuery::Address> made;
    FakeOnChangeExecutioner *executioner = nullptr;
    SubscriptionExecutionerFactory::setOnChangeMaker([&](uint8_t line, uint8_t node, uint16_t index, uint8_t sub) {
        made << FakeBusQuery::Address{line, node, index, sub};
        auto fake = std::make_unique<FakeOnChangeExecutioner>();
        executioner = fake.get();
        return fake;
    });
    auto dp = make(nullptr, 2);
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);

    auto first = dp->subscribeOnChange();
    auto second = dp->subscribeOnChange();
    QVERIFY(first && second);
    // Two subscriptions on one datapoint make one executioner, at the resolved sub-index 2, and
    // activate it once.
    QCOMPARE(made, (QList<FakeBusQuery::Address>{{Line, Node, Index, 2}}));
    QCOMPARE(executioner->takeCalls(), QStringList{"activate"});

    emit executioner->update(QByteArray::fromHex("1400"));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dp->getCachedValue(), QByteArray::fromHex("1400"));

    first.reset();
    // Releasing one of two tokens leaves the subscription running.
    QVERIFY(executioner->takeCalls().isEmpty());
    second.reset();
    // Releasing the last token deactivates the executioner.
    QCOMPARE(executioner->takeCalls(), QStringList{"deactivate"});
    // The bundler stays: a new subscriber shares the same executioner.
    auto third = dp->subscribeOnChange();
    QCOMPARE(made.size(), 1);
    QCOMPARE(executioner->takeCalls(), QStringList{"activate"});
}

void TestMetaDataPoint::periodicSubscriptionIsMadeOnce()
{
    QList<FakeBusQuery::Address> made;
    FakePeriodicExecutioner *executioner = nullptr;
    SubscriptionExecutionerFactory::setPeriodicMaker([&](uint8_t line, uint8_t node, uint16_t index, uint8_t sub) {
        made << FakeBusQuery::Address{line, node, index, sub};
        auto fake = std::make_unique<FakePeriodicExecutioner>();
        executioner = fake.get();
        return fake;
    });
    auto dp = make();
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);

    auto slow = dp->subscribePeriodic(60);
    auto fast = dp->subscribePeriodic(10);
    QVERIFY(slow && fast);
    QCOMPARE(made, (QList<FakeBusQuery::Address>{{Line, Node, Index, 0}}));
    // Only the first recorded call is checked; it carries 60, the interval of the first
    // subscriber.
    QCOMPARE(executioner->takeCalls().first(), QStringLiteral("activate 60"));

    emit executioner->update(QByteArray::fromHex("1500"));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dp->getCachedValue(), QByteArray::fromHex("1500"));
}

void TestMetaDataPoint::noSubscriptionWithoutExecutioner()
{
    // A bus access that cannot subscribe the address.
    SubscriptionExecutionerFactory::setOnChangeMaker([](uint8_t, uint8_t, uint16_t, uint8_t) { return nullptr; });
    SubscriptionExecutionerFactory::setPeriodicMaker([](uint8_t, uint8_t, uint16_t, uint8_t) { return nullptr; });
    auto dp = make();
    // With no executioner, there is no token to hand out.
    QVERIFY(!dp->subscribeOnChange());
    QVERIFY(!dp->subscribePeriodic(10));

    // Made on the first request that gets an executioner.
    SubscriptionExecutionerFactory::setOnChangeMaker(
        [](uint8_t, uint8_t, uint16_t, uint8_t) { return std::make_unique<FakeOnChangeExecutioner>(); });
    // A failed attempt is not remembered, so a later request with a working maker succeeds.
    QVERIFY(dp->subscribeOnChange());
}

// By default the subscriptions travel as CANIP messages; a token may be
// released after its datapoint is gone.
void TestMetaDataPoint::subscriptionsGoOutAsCANIPMessages()
{
    // The bench records the messages the executioners send; init's reset left no maker installed.
    SubscriptionBench bus;
    bus.setUp();
    auto dp = make(nullptr, 2);
    QSignalSpy updated(dp.get(), &MetaDataPoint::valueUpdated);

    auto onChange = dp->subscribeOnChange();
    auto periodic = dp->subscribePeriodic(60);
    QVERIFY(onChange && periodic);
    const QList<FakeCANIPClient::Call> calls = bus.takeCalls();
    QCOMPARE(calls.size(), 2);
    // The payload bytes are compared whole, so any change to the message layout fails here.
    QCOMPARE(calls.at(0).payload.toHex(), QByteArray("020000000a140334020201019001"));
    QCOMPARE(calls.at(1).payload.toHex(), QByteArray("020000000a1403340202000190" "0000003c" "00000064" "00"));

    // The value an acknowledgement carries reaches the datapoint.
    QVERIFY(SubscriptionBench::answer(calls.at(0), QByteArray::fromHex("020000000b14033402020000001400")));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dp->getCachedValue(), QByteArray::fromHex("1400"));

    // The datapoint goes first; releasing its tokens afterwards sends no message.
    dp.reset();
    onChange.reset();
    periodic.reset();
    QVERIFY(bus.takeCalls().isEmpty());
    bus.tearDown();
}

void TestMetaDataPoint::namesOwnerAndAccessLevels()
{
    auto dp = make();
    // getName's argument picks between texts the sample dictionary holds for this entry.
    QCOMPARE(dp->getName(1), QStringLiteral("Flow set point"));
    QCOMPARE(dp->getName(3), QStringLiteral("Fixed flow temperature of the zone when it runs without weather compensation"));

    QCOMPARE(dp->getOwnerName(), QStringLiteral("Boiler - 1A"));
    FakeFunctionUnit unit(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 1"));
    // Once a function unit is set, its name replaces the bench's owner name.
    dp->setFunctionUnit(&unit);
    QCOMPARE(dp->getFunctionUnit(), &unit);
    QCOMPARE(dp->getOwnerName(), QStringLiteral("Zone 1"));

    // Without a properties record, the read level is 0 and the write level -1.
    QCOMPARE(dp->getReadAccessLevel(), 0);
    QCOMPARE(dp->getWriteAccessLevel(), -1);
    DatapointProperties record;
    record.readAccessLevel = 2;
    record.writeAccessLevel = 3;
    // The record's levels take over once it is set, and the datapoint hands back the same pointer.
    dp->setDatapointProperties(&record);
    QCOMPARE(dp->getDatapointProperties(), &record);
    QCOMPARE(dp->getReadAccessLevel(), 2);
    QCOMPARE(dp->getWriteAccessLevel(), 3);

    // Flags as the node leaves them before it learns about the device.
    QVERIFY(dp->isSupported());
    QVERIFY(!dp->isSignalOrCounter());
    QVERIFY(!dp->isReadOnly());
    QCOMPARE(dp->getNode(), &m_bench.node);
    QCOMPARE(dp->getBusQuery(), &m_bench.handler);
    // The cast succeeds only if MetaDataPoint declares IMetaDataPoint as a Qt interface.
    QVERIFY(qobject_cast<IMetaDataPoint *>(static_cast<QObject *>(dp.get())));
}

TAVRINO_TEST_GUILESS_MAIN(TestMetaDataPoint)
#include "tst_metadatapoint.moc"
