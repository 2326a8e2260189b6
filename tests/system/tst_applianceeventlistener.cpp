/*
 * Tests ApplianceEventListener and ApplianceEventRecord. The event log at 0x506C, sub-index 0, on
 * OwnNode is a byte string of 9-byte records, each parsed into a sequence number, a node id, line
 * bits, a class and six data bytes. poll stores a log on the fake bus, runs one
 * handleEventLogPolling, delivers the events posted to HMIEventAggregator to an EventRecorder, and
 * returns their toString texts. The tests cover which sequence numbers count as new, which records
 * become which events, node lookup, failed reads, clones and the polling timer.
 */
#include "datapointbench.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/obdmetadatapoint.h"
#include "eventrecorder.h"
#include "fakenode.h"
#include "fakenodeprovider.h"
#include "foundation/hmieventaggregator.h"
#include "system/applianceeventlistener.h"
#include "system/applianceeventrecord.h"
#include "system/applianceplatformconfigurationevent.h"
#include "system/appliancetessavancalibrationevent.h"
#include "system/appliancetessavangastypeselectionevent.h"
#include "system/appliancevralfullcalibrationevent.h"
#include "system/appliancevralgastypeselectionevent.h"
#include "system/appliancevralpartialcalibrationevent.h"
#include "system/appliancevralprocessdataevent.h"
#include "testmain.h"

#include <QtTest>

namespace {

// The node the bench and the event log datapoint sit on, apart from the nodes the records name.
constexpr uint8_t OwnNode = 3;

// A minimal concrete MetaDataPoint. Only its raw bytes are read.
class RawDataPoint : public MetaDataPoint
{
public:
    using MetaDataPoint::MetaDataPoint;
    QString getValueAsString(int) override { return QString(); }
};

// One record: sequence, byte 1 (node id and line bits), class, d0 to d5.
QByteArray eventRecord(uint8_t sequence, uint8_t nodeByte, uint8_t eventClass, std::array<uint8_t, 6> data = {})
{
    // Three header bytes plus six data bytes, nine in all. Data bytes left out are zero.
    QByteArray bytes;
    bytes.append(char(sequence)).append(char(nodeByte)).append(char(eventClass));
    for (uint8_t d : data)
        bytes.append(char(d));
    return bytes;
}

// Records of class 6 that differ only by their sequence numbers.
QByteArray sequences(std::initializer_list<int> numbers)
{
    // d0 repeats the sequence number, so a platform configuration event's CN1 shows which record
    // it came from.
    QByteArray log;
    for (int number : numbers)
        log += eventRecord(uint8_t(number), 1, 6, {uint8_t(number), 0, 0, 0, 0, 0});
    return log;
}

} // namespace

class TestApplianceEventListener : public QObject
{
    Q_OBJECT

    static constexpr uint16_t EventLog = 0x506C;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void logSplitsIntoCompleteRecords();
    void newRecordsBySequence_data();
    void newRecordsBySequence();
    void pollTakesNewRecordsAgainstTheNumberBeforeIt_data();
    void pollTakesNewRecordsAgainstTheNumberBeforeIt();
    void recordsBecomeTheirEvents_data();
    void recordsBecomeTheirEvents();
    void unknownKindPostsNothingButIsTaken();
    void nodeIsLookedUpOnLineZero();
    void failedReadPostsNothing();
    void clonesKeepClassAndFields();
    void pollsEveryFiveSeconds();

private:
    // Polls a log of the given bytes and returns the events posted.
    QStringList poll(const QByteArray &log);

    DataPointBench m_bench{0, OwnNode};
    // Its index and sub-index are set in initTestCase.
    ObdMetaDataPointString m_entry{ObdDataType::OctetString};
    std::unique_ptr<RawDataPoint> m_eventLog;
    FakeNode m_node1{0, 1, QStringLiteral("Boiler - 1A")};
    FakeNode m_node1OnLine1{1, 1};
    FakeNodeProvider m_registry;
    std::unique_ptr<ApplianceEventListener> m_listener;
    std::unique_ptr<EventRecorder> m_recorder;
};

void TestApplianceEventListener::initTestCase()
{
    QVERIFY(openSampleDictionary());
    m_entry.Index = EventLog;
    m_entry.SubIndex = 0;
    m_registry.nodes = {&m_node1OnLine1, &m_node1};
}

void TestApplianceEventListener::init()
{
    m_bench.setUp();
    HMIEventAggregator::resetForTesting();
    m_eventLog = m_bench.make<RawDataPoint>(&m_entry);
    m_listener = std::make_unique<ApplianceEventListener>(&m_registry, m_eventLog.get());
    m_recorder = std::make_unique<EventRecorder>();
    // Registered after the aggregator reset in this init, so it sees only this test's events.
    HMIEventAggregator::addListener(m_recorder.get());
}

void TestApplianceEventListener::cleanup()
{
    m_recorder.reset();
    // The listener goes before the datapoint it was given.
    m_listener.reset();
    m_eventLog.reset();
    HMIEventAggregator::resetForTesting();
    m_bench.tearDown();
}

void TestApplianceEventListener::cleanupTestCase()
{
    closeSampleDictionary();
}

QStringList TestApplianceEventListener::poll(const QByteArray &log)
{
    m_bench.bus.setValue(0, OwnNode, EventLog, 0, log);
    // Clears the recorder, so only this poll's events are returned.
    m_recorder->clear();
    m_listener->handleEventLogPolling();
    // The events are posted rather than sent, so they are delivered here before the recorder is
    // read.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    QStringList texts;
    for (const auto &event : m_recorder->events())
        texts << event->toString();
    return texts;
}

void TestApplianceEventListener::logSplitsIntoCompleteRecords()
{
    // 9 + 9 + 2 = 20 bytes, and the trailing two bytes are dropped as an incomplete record. The
    // node byte 0xC5 splits into node id 5 in its low six bits and line bits 3 in its top two.
    const QByteArray log = eventRecord(7, 0xC5, 2, {1, 2, 3, 4, 5, 6}) + eventRecord(8, 0x01, 6) + QByteArray("\x09\x01", 2);
    QCOMPARE(log.size(), 20);
    const QVector<ApplianceEventRecord> records = ApplianceEventRecord::parseLog(log);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].sequence, uint8_t(7));
    QCOMPARE(records[0].nodeId, uint8_t(5));
    QCOMPARE(records[0].lineBits, uint8_t(3));
    QCOMPARE(records[0].eventClass, uint8_t(2));
    QCOMPARE(records[0].data, (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(records[1].sequence, uint8_t(8));
    // Eight bytes are less than one record, so no record is parsed.
    QVERIFY(ApplianceEventRecord::parseLog(QByteArray(8, '\1')).isEmpty());
}

void TestApplianceEventListener::newRecordsBySequence_data()
{
    QTest::addColumn<int>("lastTaken");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<bool>("isNew");
    // As the rows show, a record is new when it lies 1 to 126 ahead of the last taken number,
    // counting on from 254 to 0 and treating 255 as 0. For example, 250 to 3 is 8 ahead, and 10 to
    // 137 is 127 ahead.
    QTest::newRow("wraps past 254") << 250 << 3 << true;
    QTest::newRow("the same") << 10 << 10 << false;
    QTest::newRow("126 ahead") << 10 << 136 << true;
    QTest::newRow("127 ahead") << 10 << 137 << false;
    QTest::newRow("one behind") << 10 << 9 << false;
    QTest::newRow("0 at start") << 0 << 0 << false;
    QTest::newRow("255 counts as 0") << 0 << 255 << false;
    QTest::newRow("200 at start") << 0 << 200 << false;
    QTest::newRow("126 at start") << 0 << 126 << true;
}

void TestApplianceEventListener::newRecordsBySequence()
{
    QFETCH(int, lastTaken);
    QFETCH(int, sequence);
    QFETCH(bool, isNew);
    QCOMPARE(ApplianceEventListener::isNewRecord(uint8_t(sequence), uint8_t(lastTaken)), isNew);
}

void TestApplianceEventListener::pollTakesNewRecordsAgainstTheNumberBeforeIt_data()
{
    QTest::addColumn<QList<int>>("earlier"); // polled first, one by one
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("posted"); // CN1 of each event: its sequence
    QTest::addColumn<int>("lastTaken");
    // Each record is judged against the number before the poll, not against the record before it.
    // So 12 and 11 after 10 are both taken, and the last taken becomes the sequence of the last
    // record taken in log order. 200 is too far ahead of 0, and an empty log keeps 40.
    QTest::newRow("at start") << QList<int>() << sequences({5, 6, 200}) << QStringList{"5", "6"} << 6;
    QTest::newRow("out of order") << QList<int>{10} << sequences({12, 11}) << QStringList{"12", "11"} << 11;
    QTest::newRow("seen again") << QList<int>{6} << sequences({5, 6}) << QStringList() << 6;
    QTest::newRow("after a wrap") << QList<int>{120, 240, 250} << sequences({250, 254, 0, 3})
                                  << QStringList{"254", "0", "3"} << 3;
    QTest::newRow("empty log") << QList<int>{40} << QByteArray() << QStringList() << 40;
}

void TestApplianceEventListener::pollTakesNewRecordsAgainstTheNumberBeforeIt()
{
    QFETCH(QList<int>, earlier);
    QFETCH(QByteArray, log);
    QFETCH(QStringList, posted);
    QFETCH(int, lastTaken);
    for (int sequence : earlier)
        QCOMPARE(poll(sequences({sequence})).size(), 1);
    QStringList cn1s;
    const QStringList texts = poll(log);
    for (const QString &text : texts)
        cn1s << text.section(QStringLiteral("CN1="), 1).section(QLatin1Char(','), 0, 0);
    QCOMPARE(cn1s, posted);
    QCOMPARE(int(m_listener->getLastSequenceNumber()), lastTaken);
}

void TestApplianceEventListener::recordsBecomeTheirEvents_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("text"); // empty: no event
    // Class 6 becomes a platform configuration event with CN1 = d0 and CN2 = d1. In class 2, d0
    // picks the service kind (4 or 5), d1 the event kind and d2 its type. The power is d4 and d5
    // read big-endian in hundredths: 0x1234 = 4660 gives 46.6, 0x012C = 300 gives 3, and 0xFFFF =
    // 65535 gives 655.35.
    QTest::newRow("platform configuration")
        << eventRecord(1, 1, 6, {12, 34, 0, 0, 0, 0})
        << "HMIEvent, type=AppliancePlatformConfigurationEvent, CN1=12, CN2=34";
    QTest::newRow("VRAL full calibration")
        << eventRecord(1, 1, 2, {4, 1, 9, 20, 0x12, 0x34})
        << "HMIEvent, type=ApplianceVRALFullCalibrationEvent, VRALFullCalibrationEventType=9, "
           "ionizationBaseValue=20, actualPower=46.6";
    QTest::newRow("VRAL partial calibration")
        << eventRecord(1, 1, 2, {4, 2, 3, 7, 0x01, 0x2C})
        << "HMIEvent, type=ApplianceVRALPartialCalibrationEvent, VRALPartialCalibrationEventType=3, "
           "ionizationBaseValue=7, actualPower=3";
    QTest::newRow("VRAL gas type")
        << eventRecord(1, 1, 2, {4, 3, 2, 1, 0, 0})
        << "HMIEvent, type=ApplianceVRALGasTypeSelctionEvent, VRALGasTypeSelectionEventType=2, gasTypeSelection=1";
    QTest::newRow("VRAL process data")
        << eventRecord(1, 1, 2, {4, 4, 5, 200, 255, 0})
        << "HMIEvent, type=VRALProcessDataEventType, VRALProcessDataEventType=5, CN1=200, CN2=255";
    QTest::newRow("VRAL other kind") << eventRecord(1, 1, 2, {4, 5, 1, 1, 1, 1}) << QString();
    QTest::newRow("Tessavan calibration")
        << eventRecord(1, 1, 2, {5, 1, 11, 99, 0xFF, 0xFF})
        << "HMIEvent, type=ApplicationTessavanCalibrationEvent, TessavanCalibrationEventType=11, actualPower=655.35";
    QTest::newRow("Tessavan gas type")
        << eventRecord(1, 1, 2, {5, 3, 2, 3, 0, 0})
        << "HMIEvent, type=ApplianceTessavanGasTypeSelectionEvent, TessavanGasTypeSelectionEventType=2, "
           "gasTypeSelection=3";
    QTest::newRow("other service kind") << eventRecord(1, 1, 2, {6, 1, 1, 1, 1, 1}) << QString();
    QTest::newRow("other class") << eventRecord(1, 1, 3, {4, 1, 1, 1, 1, 1}) << QString();
}

void TestApplianceEventListener::recordsBecomeTheirEvents()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, text);
    const QStringList texts = poll(log);
    QCOMPARE(texts, text.isEmpty() ? QStringList() : QStringList{text});
    // The record is taken even where it posts no event.
    QCOMPARE(int(m_listener->getLastSequenceNumber()), 1);
}

void TestApplianceEventListener::unknownKindPostsNothingButIsTaken()
{
    // Service kind 5 with event kind 2 maps to no event.
    QVERIFY(poll(eventRecord(1, 1, 2, {5, 2, 0, 0, 0, 0})).isEmpty());
    QCOMPARE(int(m_listener->getLastSequenceNumber()), 1);
    // The next poll takes only what follows it.
    QCOMPARE(poll(eventRecord(1, 1, 2, {5, 2, 0, 0, 0, 0}) + sequences({2})).size(), 1);
    QCOMPARE(int(m_listener->getLastSequenceNumber()), 2);
}

void TestApplianceEventListener::nodeIsLookedUpOnLineZero()
{
    poll(eventRecord(1, 0x41, 2, {5, 1, 1, 0, 0, 0}) + eventRecord(2, 9, 2, {5, 3, 1, 2, 0, 0}));
    const auto &events = m_recorder->events();
    QCOMPARE(int(events.size()), 2);
    const auto *calibration = dynamic_cast<const ApplianceTessavanCalibrationEvent *>(events[0].get());
    QVERIFY(calibration);
    QCOMPARE(calibration->getNode(), static_cast<INode *>(&m_node1));
    QCOMPARE(calibration->getEventClass(), 2);
    QCOMPARE(calibration->getServiceKind(), 5);
    QCOMPARE(calibration->getCalibrationEventType(), 1);
    const auto *selection = dynamic_cast<const ApplianceTessavanGasTypeSelectionEvent *>(events[1].get());
    QVERIFY(selection);
    QCOMPARE(selection->getNode(), nullptr); // node 9 is not registered: posted all the same
    QCOMPARE(selection->getGasTypeSelectionEventType(), 1);
    QCOMPARE(selection->getGasTypeSelection(), 2);
}

void TestApplianceEventListener::failedReadPostsNothing()
{
    poll(sequences({3}));
    // After a failed read, nothing is posted and the last number stays at 3.
    m_bench.bus.failReadsOf(0, OwnNode, EventLog, 0);
    QVERIFY(poll(sequences({4})).isEmpty());
    QCOMPARE(int(m_listener->getLastSequenceNumber()), 3);
}

void TestApplianceEventListener::clonesKeepClassAndFields()
{
    // Service kind 4 is implied by the class. The arguments are the node, the event type, the
    // ionization base value and the power.
    const ApplianceVRALPartialCalibrationEvent event(&m_node1, 3, 7, 3.0);
    std::unique_ptr<HMIEvent> copy(event.clone());
    const auto *clone = dynamic_cast<const ApplianceVRALPartialCalibrationEvent *>(copy.get());
    QVERIFY(clone);
    QCOMPARE(int(clone->type()), ApplianceVRALPartialCalibrationEvent::eventType());
    QCOMPARE(clone->getNode(), static_cast<INode *>(&m_node1));
    QCOMPARE(clone->getServiceKind(), 4);
    QCOMPARE(clone->getEventType(), 3);
    QCOMPARE(clone->getIonizationBaseValue(), 7.0);
    QCOMPARE(clone->toString(), event.toString());
    // Each class has a type of its own.
    QVERIFY(ApplianceVRALFullCalibrationEvent::eventType() != ApplianceVRALPartialCalibrationEvent::eventType());
    QVERIFY(ApplianceTessavanCalibrationEvent::eventType() != AppliancePlatformConfigurationEvent::eventType());
}

void TestApplianceEventListener::pollsEveryFiveSeconds()
{
    // The timer is found as a child of the listener.
    auto *timer = m_listener->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
}

TAVRINO_TEST_GUILESS_MAIN(TestApplianceEventListener)
#include "tst_applianceeventlistener.moc"
