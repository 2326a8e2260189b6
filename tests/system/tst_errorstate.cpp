/*
 * Tests how a node's errors are read, formatted, chosen and reset, using a scripted node over a
 * fake bus and a data point bench. Helpers at the top assemble raw bus values: status records,
 * little-endian priority and code pairs, bus time stamps and datapoint layouts. Each test writes
 * values into the bench bus with set or setHistoryEntry before makeNode initializes the node, so
 * the node reads them while it starts up. Error events are caught by an EventRecorder that init
 * registers with the HMIEventAggregator and cleanup removes, and cleanup also resets
 * FunctionUnitMapper so nodes added in one test do not reach the next. Each test deletes the
 * ErrorEntry objects that history calls and entriesOf allocate.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/trendingstringmonitor.h"
#include "dictionary/objectdictionaryhelper.h"
#include "eventrecorder.h"
#include "fakenode.h"
#include "foundation/hmieventaggregator.h"
#include "logcapture.h"
#include "scriptednode.h"
#include "system/errorentry.h"
#include "system/errorevent.h"
#include "system/errorstate.h"
#include "system/errortrendlogentry.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QtTest>

// Lets std::vector<DatapointProperties> be used as a QTest data column in decodeTrendLog_data.
Q_DECLARE_METATYPE(std::vector<DatapointProperties>)

namespace {

// Subindex 0 of this object holds the history count; subindexes 1 and up hold each entry's code in
// the low byte and its group in the high byte.
constexpr uint16_t HistoryCodes = 0x1003;
// One six-byte time per history entry, in the form timeOfDay builds.
constexpr uint16_t HistoryTimes = 0x2002;
// Writing 0 to subindex 0 resets the history; reading the entry's own subindex gives the bytes of
// its trend log.
constexpr uint16_t HistoryLogs = 0x2003;
// Per entry, the priority is in the low byte and the occurrence count in the high byte.
constexpr uint16_t HistoryPriorities = 0x2004;

// A status record with the error fields given; every other byte 0.
QByteArray statusRecord(int priority, int byte11, int group, int code, bool powerDownReset = false, int byte4 = 0)
{
    // Bytes 10, 11, 22 and 23 are the fields the error state compares. byte11 counts as a change
    // too, as currentErrorFollowsTheStatusRecord shows. Byte 4 is not compared, so changing only
    // byte 4 re-announces the error without reading the history again.
    QByteArray record(24, '\0');
    // Bit 0x40 of byte 1 carries the power-down reset flag, which the current error and the
    // history entries report.
    record[1] = char(powerDownReset ? 0x40 : 0);
    record[4] = char(byte4);
    record[10] = char(priority);
    record[11] = char(byte11);
    record[22] = char(group);
    record[23] = char(code);
    return record;
}

HmiTrendingString decodedString(const QByteArray &record)
{
    // Dereferences without a check, so the record must be one that HmiTrendingString::fromBytes
    // accepts; the 24-byte records from statusRecord are used here.
    return *HmiTrendingString::fromBytes(record);
}

DatapointProperties field(uint16_t index, uint8_t subIndex, uint8_t length, int32_t minimum, int32_t maximum)
{
    // Only the five fields a trend-log layout needs are set; the name, unit and type of a
    // datapoint come from the dictionary for that index and subindex.
    DatapointProperties record;
    record.objectIndex = index;
    record.subIndex = subIndex;
    record.maxLength = length;
    record.minimum = minimum;
    record.maximum = maximum;
    return record;
}

// "priority/group/code" entries separated by blanks.
QList<ErrorEntry *> entriesOf(const QString &text)
{
    // Example: "3/2/6 0/2/6" gives two new entries, priority 3 group 2 code 6 and then priority 0
    // group 2 code 6, in text order. The caller owns them. Malformed items are not checked.
    QList<ErrorEntry *> entries;
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('/'));
        auto *entry = new ErrorEntry;
        entry->setErrorPriority(parts.at(0).toInt());
        entry->setErrorGroup(parts.at(1).toInt());
        entry->setErrorCode(parts.at(2).toInt());
        entries.append(entry);
    }
    return entries;
}

// A node on the system bus with the id given.
class SystemBusNode : public FakeNode
{
public:
    // Only the bus node id matters to removeSuppressedErrors; an id of -1 stands for a node
    // outside the system bus.
    explicit SystemBusNode(int id) : FakeNode(0, 5), id(id) {}
    int getXelbusNodeId() override { return id; }
    int id;
};

// A time of day as the bus carries it: milliseconds since midnight, days
// since 1984-01-01, both little-endian.
QByteArray timeOfDay(const QDateTime &time)
{
    // Four bytes of milliseconds, low byte first, then two bytes of days, six bytes in all. At
    // 12:30 the millisecond part is 45,000,000.
    const qint64 ms = time.time().msecsSinceStartOfDay();
    const qint64 days = QDate(1984, 1, 1).daysTo(time.date());
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((ms >> shift) & 0xFF));
    bytes.append(char(days & 0xFF));
    bytes.append(char((days >> 8) & 0xFF));
    return bytes;
}

// Low byte first: pair(3, 1) gives the bytes 03 01, that is 0x0103.
QByteArray pair(int low, int high)
{
    QByteArray bytes;
    bytes.append(char(low));
    bytes.append(char(high));
    return bytes;
}

// Time written to every history entry unless a test gives another, and compared against the
// entry's timestamp after decoding.
const QDateTime FirstTime(QDate(2026, 12, 1), QTime(12, 30));

} // namespace

// The error entry, the error state of a node and the choice among errors, on
// a node over a fake bus; the history datapoints are the node's own.
class TestErrorState : public QObject
{
    Q_OBJECT

    static constexpr uint16_t StatusRecord = 0x503F;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void codeText_data();
    void codeText();
    void entryFromRawValues();
    void copyCarriesEveryFieldAndClearIsSilent();
    void errorEventDescribesItsEntry();

    void historyCount_data();
    void historyCount();
    void historyLeavesOutUnreadableEntries();
    void historyEntryFields();
    void resetErrorHistory();

    void currentErrorFollowsTheStatusRecord();
    void currentErrorClearedWhenUnreadable();
    void monitorDrivesTheErrorState();

    void removeSuppressedErrors_data();
    void removeSuppressedErrors();
    void systemBusErrorNeedsASystemBus();
    void displayedPriorities();

    void resetError_data();
    void resetError();

    void decodeTrendLog_data();
    void decodeTrendLog();
    void trendLogOfAnEntry();

private:
    // Puts a raw value on the fake bus for this node. An empty QByteArray gives a value that
    // cannot be read as a number, and failReadsOf makes a read fail outright.
    void set(uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        m_bench.bus.setValue(Line, NodeId, index, subIndex, value);
    }
    // History entry i: priority, count, code, group and time.
    void setHistoryEntry(uint8_t subIndex, int priority, int count, int group, int code,
                         const QDateTime &time = FirstTime)
    {
        // Little-endian: the low byte first.
        set(HistoryPriorities, subIndex, pair(priority, count));
        set(HistoryCodes, subIndex, pair(code, group));
        set(HistoryTimes, subIndex, timeOfDay(time));
    }
    // Puts a status record with priority, group and code all 0xFF on the bus before initialize
    // reads it. Tests passing false either write their own record first, as historyEntryFields
    // does, or work without one.
    std::unique_ptr<ScriptedNode> makeNode(bool withMonitor = true)
    {
        if (withMonitor)
            set(StatusRecord, 0, statusRecord(0xFF, 0, 0xFF, 0xFF));
        auto node = std::make_unique<ScriptedNode>(&m_bench.handler, Line, NodeId);
        node->initialize();
        return node;
    }
    // Scans the bench bus's read log, so a caller clears it with clearRecords just before the step
    // it checks.
    bool wasRead(uint16_t index, uint8_t subIndex) const
    {
        for (const FakeBusQuery::Address &address : m_bench.bus.reads) {
            if (address.index == index && address.subIndex == subIndex)
                return true;
        }
        return false;
    }

    // The fake bus, handler and node address shared by every test; init sets it up again for each
    // test and cleanup tears it down.
    DataPointBench m_bench {Line, NodeId};
    // Recreated in init and removed from the aggregator in cleanup before it is destroyed, so the
    // aggregator never holds a dangling listener.
    std::unique_ptr<EventRecorder> m_events;
};

void TestErrorState::initTestCase()
{
    // Loads the test dictionary that supplies the descriptions, short names and datapoint names
    // the tests compare against; cleanupTestCase resets it.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/errors.xml"));
}

void TestErrorState::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestErrorState::init()
{
    m_bench.setUp();
    // The aggregator is static, so it is reset before the listener is added so that no earlier
    // listener or event reaches this test.
    HMIEventAggregator::resetForTesting();
    m_events = std::make_unique<EventRecorder>();
    HMIEventAggregator::addListener(m_events.get());
}

void TestErrorState::cleanup()
{
    // Reverse order of init: unregister, destroy, then reset the shared singletons before the
    // bench goes.
    HMIEventAggregator::removeListener(m_events.get());
    m_events.reset();
    HMIEventAggregator::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    m_bench.tearDown();
}

void TestErrorState::codeText_data()
{
    // Priority 0 gets E, 3 and 4 get H, 6 and 7 get A, and others have no letter. Group and code
    // are padded to two digits, but 255 keeps three.
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("lockout") << 0 << 2 << 6 << "E.02.06";
    QTest::newRow("no class letter") << 5 << 12 << 3 << "12.03";
    QTest::newRow("blocking 3") << 3 << 255 << 255 << "H.255.255";
    QTest::newRow("blocking 4") << 4 << 1 << 10 << "H.01.10";
    QTest::newRow("attention 6") << 6 << 1 << 2 << "A.01.02";
    QTest::newRow("attention 7") << 7 << 40 << 0 << "A.40.00";
    QTest::newRow("priority 1") << 1 << 2 << 6 << "02.06";
}

void TestErrorState::codeText()
{
    QFETCH(int, priority);
    QFETCH(int, group);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(ErrorEntry::codeText(priority, group, code), text);
}

void TestErrorState::entryFromRawValues()
{
    FakeNode node(0, 3, QStringLiteral("Boiler - 1A"));
    KVODate time(FirstTime);
    // Code 6 in group 2; priority 0 occurred 4 times.
    ErrorEntry entry(&node, 2, 0x0206, 0x0400, time);
    // The raw values split into bytes: 0x0206 gives code 6 in the low byte and group 2 in the high
    // one, and 0x0400 gives priority 0 with count 4, which makes E.02.06.
    QCOMPARE(entry.node(), static_cast<INode *>(&node));
    QCOMPARE(entry.deviceName(), QStringLiteral("Boiler - 1A"));
    QCOMPARE(entry.subIndex(), 2);
    QCOMPARE(entry.errorCode(), 6);
    QCOMPARE(entry.errorGroup(), 2);
    QCOMPARE(entry.errorPriority(), 0);
    QCOMPARE(entry.occurenceCount(), 4);
    QCOMPARE(entry.kvoErrorCode(), QStringLiteral("E.02.06"));
    QCOMPARE(entry.description(), QStringLiteral("Flow sensor open"));
    QCOMPARE(entry.timestamp(), FirstTime);

    // The defaults mark "no error": group and code 255 and priority 7.
    ErrorEntry defaults;
    QCOMPARE(defaults.errorCode(), 255);
    QCOMPARE(defaults.errorGroup(), 255);
    QCOMPARE(defaults.errorPriority(), 7);
    QVERIFY(!defaults.timestamp().isValid());
    QCOMPARE(defaults.node(), nullptr);
    // QML reads the reset flag as a number.
    QCOMPARE(defaults.property("powerDownResetRequired"), QVariant(0));
}

void TestErrorState::copyCarriesEveryFieldAndClearIsSilent()
{
    FakeNode node(0, 3, QStringLiteral("Boiler"));
    ErrorEntry source(&node, 1, 0x0C03, 0x0206, KVODate(FirstTime));
    source.setShortName(QStringLiteral("Short"));
    source.setIcon(QStringLiteral("icon.png"));
    source.setPowerDownResetRequired(true);

    // Priority 2 in the low byte of 0x0206 has no letter, but A.12.03 comes out, so the copy
    // checks code 0x0C03 with the priority the source ended with.
    ErrorEntry copy(source);
    QCOMPARE(copy.node(), static_cast<INode *>(&node));
    QCOMPARE(copy.kvoErrorCode(), QStringLiteral("A.12.03"));
    QCOMPARE(copy.shortName(), QStringLiteral("Short"));
    QCOMPARE(copy.icon(), QStringLiteral("icon.png"));
    QCOMPARE(copy.property("powerDownResetRequired"), QVariant(1));
    QCOMPARE(copy.timestamp(), FirstTime);

    // Assignment emits a change signal only for a field whose value differs, so the second
    // identical assignment adds none.
    ErrorEntry assigned;
    QSignalSpy codeChanged(&assigned, &ErrorEntry::kvoErrorCodeChanged);
    QSignalSpy iconChanged(&assigned, &ErrorEntry::iconChanged);
    assigned = source;
    QCOMPARE(codeChanged.size(), 1);
    QCOMPARE(iconChanged.size(), 1);
    assigned = source; // nothing changes a second time
    QCOMPARE(codeChanged.size(), 1);

    QSignalSpy anyPriority(&assigned, &ErrorEntry::errorPriorityChanged);
    // clear resets every field except the node, without emitting change signals, so a listener
    // keeps seeing the old values until something else notifies it.
    assigned.clear();
    QCOMPARE(anyPriority.size(), 0);
    QCOMPARE(codeChanged.size(), 1);
    QCOMPARE(assigned.errorPriority(), 7);
    QCOMPARE(assigned.errorCode(), 255);
    QVERIFY(assigned.kvoErrorCode().isEmpty());
    QVERIFY(assigned.deviceName().isEmpty());
    QVERIFY(!assigned.timestamp().isValid());
    QVERIFY(!assigned.powerDownResetRequired());
    QCOMPARE(assigned.occurenceCount(), 0);
    QCOMPARE(assigned.node(), static_cast<INode *>(&node)); // stays
}

void TestErrorState::errorEventDescribesItsEntry()
{
    ErrorEntry entry;
    entry.setErrorPriority(3);
    // The event keeps the entry's pointer rather than a copy, and clone shares that pointer too.
    // The entry must outlive both.
    ErrorEvent event(&entry);
    QCOMPARE(int(event.type()), ErrorEvent::eventType());
    QCOMPARE(event.toString(), QStringLiteral("HMIEvent, type=ErrorEvent, current_error_priority=3"));
    std::unique_ptr<HMIEvent> copy(event.clone());
    QCOMPARE(int(copy->type()), ErrorEvent::eventType());
    QCOMPARE(static_cast<ErrorEvent *>(copy.get())->getErrorEntry(), &entry);
}

void TestErrorState::historyCount_data()
{
    QTest::addColumn<QByteArray>("count"); // null: not on the bus
    QTest::addColumn<int>("entries");
    // Each row puts three history entries on the bus, so only the count decides how many come
    // back. The count is read as a signed byte: 0x80 and 0xff are negative and give none, just as
    // an empty or missing count does.
    QTest::newRow("two") << QByteArray("\x02", 1) << 2;
    QTest::newRow("count byte 0") << QByteArray("\x00", 1) << 0;
    QTest::newRow("empty value") << QByteArray("") << 0;
    QTest::newRow("not readable") << QByteArray() << 0;
    QTest::newRow("0x80 is negative") << QByteArray("\x80", 1) << 0;
    QTest::newRow("0xff is negative") << QByteArray("\xff", 1) << 0;
}

void TestErrorState::historyCount()
{
    QFETCH(QByteArray, count);
    QFETCH(int, entries);
    // A null array leaves subindex 0 unset, so reading the count fails.
    if (!count.isNull())
        set(HistoryCodes, 0, count);
    for (uint8_t i = 1; i <= 3; ++i)
        setHistoryEntry(i, 3, 1, 2, 6);
    auto node = makeNode();
    const QList<ErrorEntry *> history = node->getErrorState()->getErrorHistory();
    QCOMPARE(history.size(), entries);
    qDeleteAll(history);
}

void TestErrorState::historyLeavesOutUnreadableEntries()
{
    set(HistoryCodes, 0, QByteArray("\x03", 1));
    setHistoryEntry(1, 3, 1, 2, 6);
    setHistoryEntry(2, 6, 1, 12, 3);
    setHistoryEntry(3, 0, 2, 2, 59);
    // An entry whose priority cannot be read is left out, and the rest keep their own subindexes,
    // 1 and 3, rather than being renumbered.
    m_bench.bus.failReadsOf(Line, NodeId, HistoryPriorities, 2);
    auto node = makeNode();
    const QList<ErrorEntry *> history = node->getErrorState()->getErrorHistory();
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0)->subIndex(), 1);
    QCOMPARE(history.at(1)->subIndex(), 3);
    QCOMPARE(history.at(1)->kvoErrorCode(), QStringLiteral("E.02.59"));
    qDeleteAll(history);
}

void TestErrorState::historyEntryFields()
{
    // Entry 4's code and group come as a structure, the others as a number.
    set(HistoryCodes, 0, QByteArray("\x04", 1));
    setHistoryEntry(1, 3, 2, 2, 6);
    setHistoryEntry(2, 6, 1, 12, 3);
    // A time that cannot be read leaves the entry without one.
    m_bench.bus.failReadsOf(Line, NodeId, HistoryTimes, 2);
    setHistoryEntry(3, 0, 1, 2, 6);
    set(HistoryCodes, 3, QByteArray()); // an empty number cannot be read
    setHistoryEntry(4, 0, 1, 2, 6);
    set(HistoryCodes, 4, QByteArray("\x06\x02", 2));
    set(StatusRecord, 0, statusRecord(0xFF, 0, 0xFF, 0xFF, true));
    // Without its own record the helper would leave the flag clear; this record sets the
    // power-down bit so the entries pick it up. clearRecords then drops the reads made during
    // startup.
    auto node = makeNode(false);
    m_bench.bus.clearRecords();

    const QList<ErrorEntry *> history = node->getErrorState()->getErrorHistory();
    QCOMPARE(history.size(), 3);
    // The count says 4 but entry 3's code is unreadable and is dropped. Entry 4's two-byte value
    // 06 02 gives code 6 and group 2, as the number form does.
    const ErrorEntry *first = history.at(0);
    QCOMPARE(first->node(), static_cast<INode *>(node.get()));
    QCOMPARE(first->errorPriority(), 3);
    QCOMPARE(first->occurenceCount(), 2);
    QCOMPARE(first->errorCode(), 6);
    QCOMPARE(first->errorGroup(), 2);
    QCOMPARE(first->kvoErrorCode(), QStringLiteral("H.02.06"));
    QCOMPARE(first->shortName(), QStringLiteral("Flow sensor open"));
    QCOMPARE(first->description(), QStringLiteral("Flow sensor open"));
    QCOMPARE(first->timestamp(), FirstTime);
    // The monitor's flag, read when the entry is.
    QVERIFY(first->powerDownResetRequired());

    QCOMPARE(history.at(1)->kvoErrorCode(), QStringLiteral("A.12.03"));
    QCOMPARE(history.at(1)->shortName(), QStringLiteral("Service due"));
    // Entry 2 is kept even though its time failed, and its timestamp stays invalid.
    QVERIFY(!history.at(1)->timestamp().isValid());

    const ErrorEntry *structured = history.at(2);
    QCOMPARE(structured->subIndex(), 4);
    QCOMPARE(structured->errorCode(), 6);
    QCOMPARE(structured->errorGroup(), 2);
    QCOMPARE(structured->kvoErrorCode(), QStringLiteral("E.02.06"));
    qDeleteAll(history);
}

void TestErrorState::resetErrorHistory()
{
    auto node = makeNode();
    QVERIFY(node->getErrorState()->resetErrorHistory());
    QCOMPARE(m_bench.bus.writes.size(), 1);
    QCOMPARE(m_bench.bus.writes.first().address.index, HistoryLogs);
    QCOMPARE(m_bench.bus.writes.first().address.subIndex, uint8_t(0));
    QCOMPARE(m_bench.bus.writes.first().value, QByteArray(1, '\0'));

    m_bench.bus.failWritesOf(Line, NodeId, HistoryLogs, 0);
    QVERIFY(!node->getErrorState()->resetErrorHistory());
}

void TestErrorState::currentErrorFollowsTheStatusRecord()
{
    setHistoryEntry(1, 3, 1, 2, 6);
    auto node = makeNode();
    // The current error starts as the cleared default, bound to the node, with code 255.
    auto *state = dynamic_cast<ErrorState *>(node->getErrorState());
    ErrorEntry *current = state->getCurrentError();
    QCOMPARE(current->node(), static_cast<INode *>(node.get()));
    QCOMPARE(current->errorCode(), 255);

    // The record reports what entry 1 holds: read once.
    m_bench.bus.clearRecords();
    // A record naming priority 3, count 1, group 2 and code 6 makes the state read history entry 1
    // for the details, then post an ErrorEvent carrying the same current entry object.
    state->updateCurrentError(decodedString(statusRecord(3, 1, 2, 6)));
    QVERIFY(wasRead(HistoryPriorities, 1));
    QCOMPARE(current->kvoErrorCode(), QStringLiteral("H.02.06"));
    QCOMPARE(current->subIndex(), 1);
    // Events are delivered later, so QTRY_COMPARE processes events until the count arrives.
    QTRY_COMPARE(m_events->count(ErrorEvent::eventType()), 1);
    QCOMPARE(m_events->last<ErrorEvent>(ErrorEvent::eventType())->getErrorEntry(), current);

    // Only byte 4 differs: announced again, nothing read.
    m_bench.bus.clearRecords();
    state->updateCurrentError(decodedString(statusRecord(3, 1, 2, 6, false, 9)));
    QVERIFY(m_bench.bus.reads.isEmpty());
    QTRY_COMPARE(m_events->count(ErrorEvent::eventType()), 2);

    // A new error: entry 1 is read again before the announcement.
    setHistoryEntry(1, 0, 1, 12, 3);
    // Priority, group and code all change, so entry 1 is read again and the text becomes E.12.03.
    m_bench.bus.clearRecords();
    state->updateCurrentError(decodedString(statusRecord(0, 1, 12, 3)));
    QVERIFY(wasRead(HistoryPriorities, 1));
    QCOMPARE(current->kvoErrorCode(), QStringLiteral("E.12.03"));
    QTRY_COMPARE(m_events->count(ErrorEvent::eventType()), 3);
    QCOMPARE(m_events->last<ErrorEvent>(ErrorEvent::eventType())->toString(),
             QStringLiteral("HMIEvent, type=ErrorEvent, current_error_priority=0"));

    // Each compared field counts: the count, and the power-down reset flag.
    m_bench.bus.clearRecords();
    // Only byte11 differs here, from 1 to 2, yet entry 1 is read again; the next record differs
    // only in the power-down flag and has the same effect.
    state->updateCurrentError(decodedString(statusRecord(0, 2, 12, 3)));
    QVERIFY(wasRead(HistoryPriorities, 1));
    m_bench.bus.clearRecords();
    state->updateCurrentError(decodedString(statusRecord(0, 1, 12, 3, true)));
    QVERIFY(wasRead(HistoryPriorities, 1));
}

void TestErrorState::currentErrorClearedWhenUnreadable()
{
    setHistoryEntry(1, 3, 1, 2, 6);
    auto node = makeNode();
    ErrorState *state = dynamic_cast<ErrorState *>(node->getErrorState());
    state->updateCurrentError(decodedString(statusRecord(3, 1, 2, 6)));
    QCOMPARE(state->getCurrentError()->errorPriority(), 3);

    // Entry 1 unreadable: the code stays 255, so the error is cleared.
    m_bench.bus.failReadsOf(Line, NodeId, HistoryPriorities, 1);
    // Entry 1's priority read fails, so the code stays 255 and the current error is cleared. The
    // node is kept, and an event still announces the change.
    state->updateCurrentError(decodedString(statusRecord(0, 1, 12, 3)));
    QCOMPARE(state->getCurrentError()->errorPriority(), 7);
    QVERIFY(state->getCurrentError()->kvoErrorCode().isEmpty());
    QVERIFY(state->getCurrentError()->deviceName().isEmpty());
    QCOMPARE(state->getCurrentError()->node(), static_cast<INode *>(node.get()));
    QTRY_COMPARE(m_events->count(ErrorEvent::eventType()), 2);

    // Read as far as the time: what was read stays.
    m_bench.bus.failReadsOf(Line, NodeId, HistoryPriorities, 1, false);
    set(HistoryTimes, 1, QByteArray());
    // The read gets through priority and code and fails only at the empty time, so the fields read
    // so far stay and the error shows as H.02.06.
    state->updateCurrentError(decodedString(statusRecord(3, 1, 2, 6)));
    QCOMPARE(state->getCurrentError()->kvoErrorCode(), QStringLiteral("H.02.06"));
}

void TestErrorState::monitorDrivesTheErrorState()
{
    setHistoryEntry(1, 6, 1, 12, 3);
    auto node = makeNode();
    ErrorState *state = dynamic_cast<ErrorState *>(node->getErrorState());
    auto *monitor = dynamic_cast<TrendingStringMonitor *>(node->getTrendingStringMonitor());
    QVERIFY(monitor);

    set(StatusRecord, 0, statusRecord(6, 1, 12, 3));
    // A poll reads the new record from the bus and passes it to the error state, which posts one
    // event.
    monitor->pollTrendingString();
    QTRY_COMPARE(m_events->count(ErrorEvent::eventType()), 1);
    QCOMPARE(state->getCurrentError()->kvoErrorCode(), QStringLiteral("A.12.03"));

    // A refresh applies the monitor's last record again.
    state->refreshCurrentError();
    // refresh applies the monitor's last record again and posts another event even though nothing
    // changed.
    QTRY_COMPARE(m_events->count(ErrorEvent::eventType()), 2);

    // Without a monitor a refresh does nothing.
    ErrorState alone(node.get(), nullptr);
    // An ErrorState made with no monitor has no record to apply, so processEvents shows no new
    // event.
    alone.refreshCurrentError();
    QCoreApplication::processEvents();
    QCOMPARE(m_events->count(ErrorEvent::eventType()), 2);
}

void TestErrorState::removeSuppressedErrors_data()
{
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<int>("chosen"); // index into the list given; -1 none
    // Priority 4 and group 2 codes 31, 33 and 34 are removed; group 2 code 59 is removed only when
    // a system-bus node exists. The chosen entry has the lowest priority number, the first one on
    // a tie. A priority 7 entry is kept and can be chosen when it is alone.
    QTest::newRow("empty") << "" << QList<int>() << -1;
    QTest::newRow("lockout before blocking") << "3/2/6 0/2/6" << QList<int>({0, 1}) << 1;
    QTest::newRow("first of equals") << "0/1/1 0/1/2" << QList<int>({0, 1}) << 0;
    QTest::newRow("priority 4 removed") << "4/2/10" << QList<int>() << -1;
    QTest::newRow("no error stays") << "7/255/255" << QList<int>({0}) << 0;
    // Three of the four are removed, and the remaining 6/12/3 is chosen at its original index 3.
    QTest::newRow("group 2 codes 31 33 34") << "3/2/31 6/2/33 0/2/34 6/12/3" << QList<int>({3}) << 3;
    QTest::newRow("other groups keep 31") << "3/1/31" << QList<int>({0}) << 0;
    QTest::newRow("59 without system bus") << "3/2/59" << QList<int>({0}) << 0;
    // Priorities 6, 3 and 7: priority 3 is lowest, so index 1 is chosen, and nothing is removed.
    QTest::newRow("attention after blocking") << "6/12/3 3/2/6 7/255/255" << QList<int>({0, 1, 2}) << 1;
}

void TestErrorState::removeSuppressedErrors()
{
    QFETCH(QString, errors);
    QFETCH(QList<int>, kept);
    QFETCH(int, chosen);
    const QList<ErrorEntry *> given = entriesOf(errors);
    QList<ErrorEntry *> list = given;
    // The list is changed in place, so the original order in given stays available to build the
    // expected list and to free every entry, including those removed.
    ErrorEntry *best = ::removeSuppressedErrors(list);
    QList<ErrorEntry *> expected;
    for (int index : kept)
        expected.append(given.at(index));
    QCOMPARE(list, expected);
    QCOMPARE(best, chosen < 0 ? nullptr : given.at(chosen));
    qDeleteAll(given);
}

void TestErrorState::systemBusErrorNeedsASystemBus()
{
    // The mapper holds only a node with id -1, so the 59 entry is kept and chosen.
    SystemBusNode outside(-1);
    FunctionUnitMapper::instance()->addNode(&outside);
    QList<ErrorEntry *> given = entriesOf("3/2/59");
    QList<ErrorEntry *> list = given;
    QCOMPARE(::removeSuppressedErrors(list), given.first());

    SystemBusNode onBus(7);
    FunctionUnitMapper::instance()->addNode(&onBus);
    // Once a node with a real bus id is registered, the same list loses its 59 entry and nothing
    // is left to choose. cleanup resets the mapper, which still points to these stack nodes.
    QCOMPARE(::removeSuppressedErrors(list), nullptr);
    QVERIFY(list.isEmpty());
    qDeleteAll(given);
}

void TestErrorState::displayedPriorities()
{
    QList<int> displayed;
    // Every byte value is checked, so the set is known to be exactly priorities 0, 3 and 6.
    for (int priority = 0; priority < 256; ++priority) {
        if (isDisplayedErrorPriority(uint8_t(priority)))
            displayed.append(priority);
    }
    QCOMPARE(displayed, QList<int>({0, 3, 6}));
}

void TestErrorState::resetError_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("withNode");
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("result");
    // A reset is sent only for priority 0 on an entry with a node, and it succeeds only when the
    // reply status is 6; status 21 gives false even though the command went out.
    QTest::newRow("lockout") << 0 << true << 6 << true << true;
    QTest::newRow("lockout refused") << 0 << true << 21 << true << false;
    QTest::newRow("blocking") << 3 << true << 6 << false << false;
    QTest::newRow("lockout without node") << 0 << false << 6 << false << false;
}

void TestErrorState::resetError()
{
    QFETCH(int, priority);
    QFETCH(bool, withNode);
    QFETCH(int, replyStatus);
    QFETCH(bool, sent);
    QFETCH(bool, result);
    auto node = makeNode(false);
    // The fake command handler answers with this status; commands made while the node initialized
    // are cleared so that only the reset is counted.
    node->commandHandler->replyStatus = replyStatus;
    node->commandHandler->commands.clear();
    ErrorEntry entry;
    entry.setErrorPriority(priority);
    if (withNode)
        entry.setNode(node.get());
    QCOMPARE(entry.resetError(), result);
    QCOMPARE(node->commandHandler->commands.size(), sent ? 1 : 0);
    if (sent) {
        const FakeServiceToolCommandHandler::Command &command = node->commandHandler->commands.first();
        // Expected is one asynchronous command 0x31 with subcommand 1 and an empty payload.
        QCOMPARE(command.command, uint8_t(0x31));
        QCOMPARE(command.subCommand, uint8_t(1));
        QVERIFY(command.payload.empty());
        QVERIFY(!command.synchronous);
    }
}

void TestErrorState::decodeTrendLog_data()
{
    using Layout = std::vector<DatapointProperties>;
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines"); // "name:=value"
    QTest::addColumn<QString>("logged");   // empty: no out-of-range line

    // Fields are read in layout order: two bytes, then three one-byte fields, then four. Bytes are
    // little-endian, so 10 00 00 00 shows as 16 h, and fb read as signed shows as -5 K. The 0x3043
    // value 1 shows as On.
    QTest::newRow("every kind")
        << Layout {field(0x3401, 0, 2, -500, 1000), field(0x3405, 3, 1, 0, 60), field(0x3043, 0, 1, 0, 1),
                   field(0x5E01, 0, 1, -10, 10), field(0x3480, 0, 4, 0, 0x7FFFFFFF)}
        << QByteArray::fromHex("d700" "2a" "01" "fb" "10000000")
        << QStringList {"Flow temperature:=21.5 °C", "Day set point 3:=21 °C", "Burner on:=On ",
                        "Outdoor offset:=-5 K", "Burner hours:=16 h"}
        << QString();
    // Once the bytes run out, each remaining field shows 0 instead of failing.
    QTest::newRow("more fields than bytes")
        << Layout {field(0x3402, 0, 1, 0, 100), field(0x3401, 0, 2, -500, 1000), field(0x3480, 0, 4, 0, 100)}
        << QByteArray::fromHex("32" "05")
        << QStringList {"Pump speed:=50 %", "Flow temperature:=0 °C", "Burner hours:=0 h"} << QString();
    // A value outside its limits shows as --- and logs an ERROR line. 0xc8 is 200, above the
    // maximum of 100.
    QTest::newRow("above the maximum")
        << Layout {field(0x3402, 0, 1, 0, 100), field(0x3043, 0, 1, 0, 1)} << QByteArray::fromHex("c8" "02")
        << QStringList {"Pump speed:=--- %", "Burner on:=--- "}
        << "Datapoint 3402 0 has value 200.000000, min 0.000000 and max 100.000000";
    // int32_t(0xFFFFFFF6) is -10; the signed byte f5 is -11, below it, and the logged limits read
    // -10 and 10.
    QTest::newRow("below the minimum, narrowed limits")
        << Layout {field(0x5E01, 0, 1, int32_t(0xFFFFFFF6), 10)} << QByteArray::fromHex("f5")
        << QStringList {"Outdoor offset:=--- K"}
        << "Datapoint 5e01 0 has value -11.000000, min -10.000000 and max 10.000000";
    // A length shorter than the type: the type's width decides, so nothing
    // is read past the end.
    QTest::newRow("length shorter than the type")
        << Layout {field(0x3402, 0, 1, 0, 100), field(0x3401, 0, 1, -500, 1000)} << QByteArray::fromHex("32" "05")
        << QStringList {"Pump speed:=50 %", "Flow temperature:=0 °C"} << QString();
    // The declared length moves the position: 0a 00 00 gives 10, and the next field starts at 14,
    // which gives 20.
    QTest::newRow("length longer than the type")
        << Layout {field(0x3402, 0, 3, 0, 100), field(0x3402, 0, 1, 0, 100)} << QByteArray::fromHex("0a0000" "14")
        << QStringList {"Pump speed:=10 %", "Pump speed:=20 %"} << QString();
    // A type it does not decode shows 0, but its four bytes are still skipped, so the following
    // field reads 07.
    QTest::newRow("a kind it does not decode")
        << Layout {field(0x3044, 0, 4, 0, 0), field(0x3402, 0, 1, 0, 100)} << QByteArray::fromHex("41424344" "07")
        << QStringList {"Software name:=0 ", "Pump speed:=7 %"} << QString();
    // An empty layout gives no lines, whatever the bytes are.
    QTest::newRow("no layout") << Layout() << QByteArray::fromHex("0102") << QStringList() << QString();
}

void TestErrorState::decodeTrendLog()
{
    using Layout = std::vector<DatapointProperties>;
    QFETCH(Layout, layout);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, logged);
    // Captures log output for the rest of the test, so the out-of-range lines written while
    // decoding can be checked.
    LogCapture log;
    QList<ErrorTrendLogEntry *> entries;
    // The decoder appends new entries that the caller owns and must delete, which happens right
    // after their text is taken.
    decodeErrorTrendLog(layout, bytes, entries);
    QStringList shown;
    for (const ErrorTrendLogEntry *entry : qAsConst(entries))
        shown << entry->name() + QLatin1Char('=') + entry->value();
    qDeleteAll(entries);
    QCOMPARE(shown, lines);
    // Only lines containing "has value" count, so other log output does not make a row fail.
    const QStringList errors = log.linesContaining(QStringLiteral("has value"));
    if (logged.isEmpty()) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    } else {
        // One line per field out of range, the first field's first.
        QVERIFY(!errors.isEmpty());
        QVERIFY2(errors.first().contains(logged), qPrintable(errors.first()));
        QVERIFY(errors.first().contains(QStringLiteral("ERROR")));
    }
}

void TestErrorState::trendLogOfAnEntry()
{
    auto node = makeNode(false);
    // The node's menu handler supplies the layout used for the log, and the log bytes are read
    // from HistoryLogs at the entry's subindex, 2 here.
    node->menuHandler->menu16 = {field(0x3402, 0, 1, 0, 100), field(0x3401, 0, 2, -500, 1000)};
    set(HistoryLogs, 2, QByteArray::fromHex("32" "d700"));

    QList<ErrorTrendLogEntry *> entries {new ErrorTrendLogEntry, new ErrorTrendLogEntry};
    // The QPointer shows whether the entries already in the list were deleted when the log was
    // read.
    QPointer<ErrorTrendLogEntry> stale(entries.first());
    ErrorEntry entry;
    entry.setNode(node.get());
    entry.setSubIndex(2);
    // Replaces the list: the old entries are deleted and new ones from the decoded bytes are
    // added.
    entry.getErrorTrendLog(entries);
    QVERIFY(stale.isNull()); // the list's old entries are deleted
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->value(), QStringLiteral("50 %"));
    QCOMPARE(entries.at(1)->value(), QStringLiteral("21.5 °C"));

    // An unreadable log, or none without a node: an empty list.
    m_bench.bus.failReadsOf(Line, NodeId, HistoryLogs, 2);
    // A failed read leaves the list empty, and the entries from the earlier call are deleted as
    // well.
    entry.getErrorTrendLog(entries);
    QVERIFY(entries.isEmpty());
    // Passing false lifts the read failure, so the empty list that follows comes from the missing
    // node alone.
    m_bench.bus.failReadsOf(Line, NodeId, HistoryLogs, 2, false);
    entry.setNode(nullptr);
    entry.getErrorTrendLog(entries);
    QVERIFY(entries.isEmpty());
}

// Runs the tests without a GUI application object; moc output for the Q_OBJECT class is included
// below.
TAVRINO_TEST_GUILESS_MAIN(TestErrorState)
#include "tst_errorstate.moc"
