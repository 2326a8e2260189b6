/*
 * Tests VirtualMetaDataPoint, an enumeration datapoint whose value is the value of a state
 * machine's current state, driven by input datapoints whose readings land in integer slots. Mirror
 * is the sample subclass: its two states carry the values 1 and 0, and its event handlers re-check
 * the first slot. Reading in mode 0 re-reads the inputs and dispatches; mode 1 answers from what
 * is held. Writing maps the value to slots through mapValueToInputs, then writes each input that
 * has been read, in order. A virtual input is read and written but its signals are not followed,
 * and a deleted input is neither read nor written.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/virtualmetadatapoint.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/superstate.h"
#include "foundation/topstate.h"
#include "foundation/valuedstate.h"
#include "logcapture.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Two enumerations of the sample dictionary serve as inputs.
constexpr uint16_t SwitchIndex = 0x3043;
constexpr uint16_t OtherIndex = 0x3011;

using Writes = QList<QPair<uint16_t, QByteArray>>;

QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// Follows its first input: value 1 while it reads 1, else 0. Writing 0 or 1
// sets the first input; the second input is only passed through. Texts are
// added for 1, 0, 2 and 3 in that order.
class Mirror : public VirtualMetaDataPoint
{
public:
    // The base gets the top state's address before that member is built; updateInputs runs last,
    // once every state exists.
    Mirror(INode *node, IMetaDataPointEnum *first, IMetaDataPointEnum *second, bool writable = true)
        : VirtualMetaDataPoint(node, &m_top)
        , m_top(handler(&Mirror::topInit))
        , m_on(&m_top, 1, handler(&Mirror::onEvent))
        , m_off(&m_top, 0, handler(&Mirror::offEvent))
        , m_writable(writable)
    {
        // The third argument is the slot's fallback: a reading of 255 sets the slot to it, as
        // followsTheInputSignals shows with 0 for the first input.
        addInput(first, &m_first, 0);
        addInput(second, &m_second, 7);
        // The texts are added out of order; getValueDescriptions lists them by value.
        addEnumValue(1, QStringLiteral("one"));
        addEnumValue(0, QStringLiteral("zero"));
        addEnumValue(2, QStringLiteral("two"));
        addEnumValue(3, QStringLiteral("three"));
        // After this call a point with a readable input is started, and one with no inputs is not.
        updateInputs();
    }

    QString getName(int) const override { return QStringLiteral("mirror"); }
    const ObdMetaDataPoint *getObdMetaDataPoint() const override { return nullptr; }
    BusQueryHandler *getBusQuery() const override { return nullptr; }

    // -1 marks a slot whose input has never been read, and writes skip such inputs.
    int m_first = -1;
    int m_second = -1;
    int events = 0;

protected:
    // Returns whether the value can be written; the read-only mirror defers to the base, which
    // refuses every value in aReadOnlyDatapointWritesNothing.
    bool mapValueToInputs(int value) override
    {
        if (!m_writable)
            return VirtualMetaDataPoint::mapValueToInputs(value);
        // Only 0 and 1 map to the first slot; the second slot keeps its reading and is written
        // back unchanged.
        if (value != 0 && value != 1)
            return false;
        setInput(&m_first, value);
        return true;
    }

private:
    // The start state is chosen from the first slot, so a first reading of 0 starts in the state
    // whose value is 0.
    void topInit(const int *) { startState(m_first == 1 ? &m_on : &m_off); }
    // Every event is counted, but a transition happens only when the first slot disagrees with the
    // state.
    void onEvent(const int *)
    {
        ++events;
        if (m_first != 1)
            transition(&m_off);
    }
    void offEvent(const int *)
    {
        ++events;
        if (m_first == 1)
            transition(&m_on);
    }

    // Declared before the states, so m_top exists when they take its address as their parent.
    TopState m_top;
    ValuedState m_on;
    ValuedState m_off;
    bool m_writable;
};

} // namespace

class TestVirtualMetaDataPoint : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void withoutInputsThereIsNoValue();
    void firstReadStartsTheMachine_data();
    void firstReadStartsTheMachine();
    void followsTheInputSignals();
    void readModes();
    void texts();
    void writes_data();
    void writes();
    void writesByTextAndRawBytes();
    void aReadOnlyDatapointWritesNothing();
    void anInputOfAnotherKindIsReadButNotFollowed();
    void asynchronousAccessGoesToTheInputs();
    void fixedAnswers();
    void aDeletedInputCountsAsAbsent();

private:
    std::unique_ptr<MetaDataPointEnum> input(uint16_t index)
    {
        return m_bench.makeFromDictionary<MetaDataPointEnum, ObdMetaDataPointEnum>(index);
    }
    Writes busWrites() const
    {
        Writes list;
        for (const FakeBusQuery::Write &write : m_bench.bus.writes)
            list.append({write.address.index, write.value});
        return list;
    }

    // The owner name the bench gives the node, which getOwnerName returns.
    DataPointBench m_bench {Line, Node, QStringLiteral("Boiler - 1A")};
};

void TestVirtualMetaDataPoint::initTestCase()
{
    // The sample dictionary provides the enumerations at SwitchIndex and OtherIndex.
    QVERIFY(openSampleDictionary());
}

void TestVirtualMetaDataPoint::init()
{
    m_bench.setUp();
}

void TestVirtualMetaDataPoint::cleanup()
{
    m_bench.tearDown();
}

void TestVirtualMetaDataPoint::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestVirtualMetaDataPoint::withoutInputsThereIsNoValue()
{
    Mirror mirror(&m_bench.node, nullptr, nullptr);
    QVERIFY(!mirror.isStarted());
    QCOMPARE(mirror.stateValue(), -1);

    // A caller's flag set beforehand does not survive "no value".
    bool ok = true;
    // With no value, getValue gives 255, readRaw gives a 0xFF byte, the texts are empty, and
    // setValue writes nothing.
    QCOMPARE(mirror.getValue(&ok, 0), uint8_t(255));
    QVERIFY(!ok);
    QCOMPARE(mirror.getValueDescription(0), QString());
    QCOMPARE(mirror.getValueAsString(1), QString());
    ok = true;
    QCOMPARE(mirror.readRaw(&ok, 1), byte(0xFF));
    QVERIFY(!ok);
    QVERIFY(!mirror.setValue(uint8_t(1)));
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestVirtualMetaDataPoint::firstReadStartsTheMachine_data()
{
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("value");
    // Equal to the default, the first read still counts as a change.
    QTest::newRow("the default") << 0 << 0;
    QTest::newRow("another value") << 1 << 1;
}

void TestVirtualMetaDataPoint::firstReadStartsTheMachine()
{
    QFETCH(int, reading);
    QFETCH(int, value);
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(reading));
    auto first = input(SwitchIndex);
    Mirror mirror(&m_bench.node, first.get(), nullptr);
    QVERIFY(mirror.isStarted());
    QCOMPARE(mirror.m_first, reading);
    bool ok = false;
    // Mode 1 answers from the reading the constructor made.
    QCOMPARE(int(mirror.getValue(&ok, 1)), value);
    QVERIFY(ok);
    QCOMPARE(mirror.readRaw(&ok, 1), byte(value));
    QCOMPARE(mirror.getValueDescription(1), value ? QStringLiteral("one") : QStringLiteral("zero"));
}

void TestVirtualMetaDataPoint::followsTheInputSignals()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    auto first = input(SwitchIndex);
    Mirror mirror(&m_bench.node, first.get(), nullptr);
    QSignalSpy updated(&mirror, &VirtualMetaDataPoint::valueUpdated);
    const int eventsBefore = mirror.events;

    // onNewValue updates the input, and its signal reaches the mirror at once.
    first->onNewValue(byte(1));
    QCOMPARE(mirror.stateValue(), 1);
    QCOMPARE(updated.count(), 1);

    // The same value again still dispatches, and changes nothing.
    emit first->valueUpdated();
    // Both deliveries dispatched an event, two in all, but valueUpdated fires only when the state
    // changes.
    QCOMPARE(mirror.events, eventsBefore + 2);
    QCOMPARE(mirror.stateValue(), 1);
    QCOMPARE(updated.count(), 1);

    // A value the input cannot give (255) counts as its default.
    first->onNewValue(byte(0xFF));
    QCOMPARE(mirror.m_first, 0);
    QCOMPARE(mirror.stateValue(), 0);
    QCOMPARE(updated.count(), 2);
}

void TestVirtualMetaDataPoint::readModes()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    m_bench.bus.setValue(Line, Node, OtherIndex, 0, byte(0));
    auto first = input(SwitchIndex);
    auto second = input(OtherIndex);
    Mirror mirror(&m_bench.node, first.get(), second.get());
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(1));
    m_bench.bus.clearRecords();

    bool ok = false;
    // Mode 1 returns the held 0 even though the bus now holds 1, and it makes no read.
    QCOMPARE(int(mirror.getValue(&ok, 1)), 0);
    QCOMPARE(m_bench.bus.syncReadCount, 0);

    QSignalSpy updated(&mirror, &VirtualMetaDataPoint::valueUpdated);
    QCOMPARE(int(mirror.getValue(&ok, 0)), 1);
    // Mode 0 reads both inputs, 2 reads, and the resulting transition emits valueUpdated once.
    QCOMPARE(m_bench.bus.syncReadCount, 2);
    QCOMPARE(updated.count(), 1);

    // A failed read keeps what the slot had.
    m_bench.bus.failAllReads = true;
    QCOMPARE(mirror.getValueDescription(0), QStringLiteral("one"));
    QCOMPARE(mirror.m_second, 0);
}

void TestVirtualMetaDataPoint::texts()
{
    Mirror mirror(&m_bench.node, nullptr, nullptr);
    const QStringList inOrder {"zero", "one", "two", "three"};
    // Both arguments give the same list, in value order.
    QCOMPARE(mirror.getValueDescriptions(true), inOrder);
    QCOMPARE(mirror.getValueDescriptions(false), inOrder);
    QCOMPARE(mirror.getMinValue(), 0);
    QCOMPARE(mirror.getMaxValue(), 3);
    QCOMPARE(mirror.getDescriptionOfValue(2), QStringLiteral("two"));
    // 7 has no text, so an empty string comes back.
    QCOMPARE(mirror.getDescriptionOfValue(7), QString());
}

void TestVirtualMetaDataPoint::writes_data()
{
    // The second input: its reading (-1: it cannot be read) and whether its
    // write fails; the first input's write may fail too.
    QTest::addColumn<int>("secondReading");
    QTest::addColumn<bool>("firstWriteFails");
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("result");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("logged");

    QTest::newRow("both inputs, in order") << 2 << false << 1 << true
                                           << Writes {{SwitchIndex, byte(1)}, {OtherIndex, byte(2)}} << 1 << false;
    // The second input has no reading, so only the first is written and the skip is logged with
    // the second input's index.
    QTest::newRow("an input never read is left alone")
        << -1 << false << 1 << true << Writes {{SwitchIndex, byte(1)}} << 1 << true;
    // Mirror refuses 5, so nothing is written and the state stays at 0.
    QTest::newRow("a value the hook refuses") << 2 << false << 5 << false << Writes {} << 0 << false;
    // The appliance kept its value, and so does the datapoint.
    QTest::newRow("a failed write") << 2 << true << 1 << false
                                    << Writes {{SwitchIndex, byte(1)}, {OtherIndex, byte(2)}} << 0 << false;
}

void TestVirtualMetaDataPoint::writes()
{
    QFETCH(int, secondReading);
    QFETCH(bool, firstWriteFails);
    QFETCH(int, written);
    QFETCH(bool, result);
    QFETCH(Writes, writes);
    QFETCH(int, value);
    QFETCH(bool, logged);

    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    if (secondReading >= 0)
        m_bench.bus.setValue(Line, Node, OtherIndex, 0, byte(secondReading));
    // Only the first input's write fails, yet both writes are attempted, in order.
    m_bench.bus.failWritesOf(Line, Node, SwitchIndex, 0, firstWriteFails);
    auto first = input(SwitchIndex);
    auto second = input(OtherIndex);
    Mirror mirror(&m_bench.node, first.get(), second.get());
    QSignalSpy updated(&mirror, &VirtualMetaDataPoint::valueUpdated);

    const int eventsBefore = mirror.events;
    LogCapture log;
    // setValue returns false both when the hook refuses and when a write fails.
    QCOMPARE(mirror.setValue(uint8_t(written)), result);
    QCOMPARE(busWrites(), writes);
    // The machine is re-evaluated after each write.
    QCOMPARE(mirror.events - eventsBefore, writes.size());
    QCOMPARE(mirror.stateValue(), value);
    // valueUpdated fires once in exactly the rows where the state moves from 0 to 1.
    QCOMPARE(updated.count(), value == 0 ? 0 : 1);
    QCOMPARE(log.contains(QStringLiteral("Input 0x3011.0 not written")), logged);
}

void TestVirtualMetaDataPoint::writesByTextAndRawBytes()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    auto first = input(SwitchIndex);
    Mirror mirror(&m_bench.node, first.get(), nullptr);

    // An empty array carries no value, so both writes fail.
    QVERIFY(!mirror.writeRaw(QByteArray()));
    QVERIFY(!mirror.writeAsync(QByteArray()));
    // 0xFF asks for -1, which no hook takes.
    QVERIFY(!mirror.writeRaw(byte(0xFF)));
    QVERIFY(!mirror.setValue(QStringLiteral("no such text")));
    QVERIFY(m_bench.bus.writes.isEmpty());

    // The text is looked up among the added texts, and "one" gives 1.
    QVERIFY(mirror.setValue(QStringLiteral("one")));
    QCOMPARE(mirror.stateValue(), 1);
    QVERIFY(mirror.writeRaw(byte(0)));
    QCOMPARE(mirror.stateValue(), 0);
    QCOMPARE(m_bench.bus.value(Line, Node, SwitchIndex, 0), byte(0));
    // One bus write for the text and one for the raw byte.
    QCOMPARE(m_bench.bus.syncWriteCount, 2);

    // The asynchronous write lands later; QTRY_COMPARE turns the event loop until it does.
    mirror.setValueAsync(QStringLiteral("one"));
    QTRY_COMPARE(m_bench.bus.asyncWriteCount, 1);
    QTRY_COMPARE(m_bench.bus.value(Line, Node, SwitchIndex, 0), byte(1));
    QCOMPARE(mirror.stateValue(), 1);
}

void TestVirtualMetaDataPoint::aReadOnlyDatapointWritesNothing()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    auto first = input(SwitchIndex);
    Mirror mirror(&m_bench.node, first.get(), nullptr, false);
    QSignalSpy updated(&mirror, &VirtualMetaDataPoint::valueUpdated);
    // On the read-only mirror, synchronous writes fail, the asynchronous write does nothing, and
    // no signal fires.
    QVERIFY(!mirror.setValue(uint8_t(1)));
    QVERIFY(!mirror.writeRaw(byte(1)));
    mirror.setValueAsync(uint8_t(1));
    QCoreApplication::processEvents();
    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(updated.count(), 0);
}

void TestVirtualMetaDataPoint::anInputOfAnotherKindIsReadButNotFollowed()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(1));
    auto first = input(SwitchIndex);
    Mirror inner(&m_bench.node, first.get(), nullptr);
    // inner is itself a virtual enumeration, so outer reads it at construction and sees 1.
    Mirror outer(&m_bench.node, &inner, nullptr);
    QCOMPARE(outer.m_first, 1);
    QCOMPARE(outer.stateValue(), 1);

    // Not followed: the outer one learns of the change on its next read.
    first->onNewValue(byte(0));
    QCOMPARE(inner.stateValue(), 0);
    QCOMPARE(outer.stateValue(), 1);
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    bool ok = false;
    // Mode 0 reads inner, which reads the bus and gives 0.
    QCOMPARE(int(outer.getValue(&ok, 0)), 0);

    // Written through the inner one's own writing.
    QVERIFY(outer.setValue(uint8_t(1)));
    QCOMPARE(m_bench.bus.value(Line, Node, SwitchIndex, 0), byte(1));
    // inner's state follows its own write.
    QCOMPARE(inner.stateValue(), 1);
}

void TestVirtualMetaDataPoint::asynchronousAccessGoesToTheInputs()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(0));
    m_bench.bus.setValue(Line, Node, OtherIndex, 0, byte(0));
    auto first = input(SwitchIndex);
    auto second = input(OtherIndex);
    Mirror mirror(&m_bench.node, first.get(), second.get());
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(1));

    // One asynchronous read per input, 2 in all; the state follows when the answers land.
    mirror.requestValueAsync();
    QTRY_COMPARE(m_bench.bus.asyncReadCount, 2);
    QTRY_COMPARE(mirror.stateValue(), 1);
    // readAsync reads each input once more.
    mirror.readAsync();
    QTRY_COMPARE(m_bench.bus.asyncReadCount, 4);
}

void TestVirtualMetaDataPoint::fixedAnswers()
{
    Mirror mirror(&m_bench.node, nullptr, nullptr);
    IMetaDataPoint *dataPoint = &mirror;
    // A virtual point has no dictionary index or sub-index, access level 1 for reading and
    // writing, and no subscriptions.
    QCOMPARE(dataPoint->getIndex(), uint16_t(0xFFFF));
    QCOMPARE(dataPoint->getSubIndex(), -1);
    QCOMPARE(dataPoint->getReadAccessLevel(), 1);
    QCOMPARE(dataPoint->getWriteAccessLevel(), 1);
    QVERIFY(dataPoint->isSupported());
    // setSupported has no effect; the point stays supported.
    dataPoint->setSupported(false);
    QVERIFY(dataPoint->isSupported());
    QVERIFY(!dataPoint->isSignalOrCounter());
    QCOMPARE(dataPoint->getOwnerName(), QStringLiteral("Boiler - 1A"));
    QCOMPARE(dataPoint->getFriendlyName(), QString());
    QCOMPARE(dataPoint->getNode(), static_cast<INode *>(&m_bench.node));
    QVERIFY(!dataPoint->getDatapointProperties());
    QVERIFY(!dataPoint->getFunctionUnit());
    QVERIFY(!dataPoint->subscribePeriodic(1000));
    QVERIFY(!dataPoint->subscribeOnChange());

    QObject *object = &mirror;
    QVERIFY(object->inherits("VirtualMetaDataPoint"));
    // qobject_cast reaches the state-machine base and both interfaces through the meta-object
    // system.
    QCOMPARE(qobject_cast<Hsm *>(object), static_cast<Hsm *>(&mirror));
    QCOMPARE(qobject_cast<IMetaDataPointEnum *>(object), static_cast<IMetaDataPointEnum *>(&mirror));
    QCOMPARE(qobject_cast<IMetaDataPoint *>(object), dataPoint);
}

void TestVirtualMetaDataPoint::aDeletedInputCountsAsAbsent()
{
    m_bench.bus.setValue(Line, Node, SwitchIndex, 0, byte(1));
    auto first = input(SwitchIndex);
    Mirror mirror(&m_bench.node, first.get(), nullptr);
    // With the input deleted, mode 0 returns the held 1 without a bus read, and setValue fails
    // without writing.
    first.reset();
    m_bench.bus.clearRecords();
    bool ok = false;
    QCOMPARE(int(mirror.getValue(&ok, 0)), 1);
    QVERIFY(!mirror.setValue(uint8_t(0)));
    QCOMPARE(m_bench.bus.syncReadCount, 0);
    QVERIFY(m_bench.bus.writes.isEmpty());
}

TAVRINO_TEST_GUILESS_MAIN(TestVirtualMetaDataPoint)
#include "tst_virtualmetadatapoint.moc"
