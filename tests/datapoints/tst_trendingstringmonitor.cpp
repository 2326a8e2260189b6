/*
 * Tests a monitor that polls a 24-byte status record every 5000 ms through a string datapoint,
 * decodes it into HmiTrendingString, and announces changes with a queued trendingStringChanged. A
 * poll stores each decoded record at once. The signal follows on the next turn of the event loop,
 * and only when the new record differs from the held one in a field the comparison counts. While
 * the monitor holds no record, getters read one synchronously. A short or failed read leaves the
 * held record as it is. TrendingStringChangeEvent wraps a record as a cloneable HMI event.
 */
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointstring.h"
#include "datapoints/trendingstringchangeevent.h"
#include "datapoints/trendingstringmonitor.h"
#include "dictionary/obdmetadatapoint.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The index the datapoint is built for and the fake bus answers at.
constexpr uint16_t StatusRecord = 0x503F;

// 24 bytes, no error: priority 0xFF at byte 10, error FF FF at bytes 22-23.
const char *const NoError = "000000000000000000" "00" "ff" "0000000000000000000000" "ffff";

// The record with one byte replaced.
QByteArray withByte(int index, uint8_t value)
{
    // hex(NoError) gives 24 bytes, so index must be from 0 to 23.
    QByteArray bytes = hex(NoError);
    bytes[index] = char(value);
    return bytes;
}

} // namespace

class TestTrendingStringMonitor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decodesEveryField();
    void deviceStateFlags_data();
    void deviceStateFlags();
    void comparisonIgnoresByte0Bit5();
    void shortRecordsDecodeToNothing();

    void pollsEvery5000Ms();
    void noErrorRecordIsNotAnnounced();
    void changeIsAnnouncedOneLoopTurnLater();
    void eachChangeIsAnnouncedInOrder();
    void bit5OnlyChangeIsStoredNotAnnounced();
    void gettersReadOnceBeforeTheFirstRecord();
    void shortValueNeverGivesARecord();
    void failedPollKeepsTheLastRecord();
    void pendingAnnouncementDiesWithTheMonitor();

    void eventCarriesTheRecord();

private:
    std::unique_ptr<TrendingStringMonitor> makeMonitor()
    {
        return std::make_unique<TrendingStringMonitor>(m_dataPoint.get());
    }
    // The next read of sub-index 0 at StatusRecord on the bench's node returns these bytes.
    void setRecord(const QByteArray &bytes) { m_bench.bus.setValue(Line, NodeId, StatusRecord, 0, bytes); }

    DataPointBench m_bench{Line, NodeId};
    ObdMetaDataPointString m_entry{ObdDataType::OctetString};
    std::unique_ptr<MetaDataPointString> m_dataPoint;
};

void TestTrendingStringMonitor::init()
{
    m_bench.setUp();
    m_entry.Index = StatusRecord;
    // A length of 24 matches the size that fromBytes needs.
    m_entry.Length = 24;
    m_dataPoint = m_bench.make<MetaDataPointString>(&m_entry);
}

void TestTrendingStringMonitor::cleanup()
{
    // The datapoint is freed before tearDown; each test builds its own monitor, which is gone
    // before cleanup runs.
    m_dataPoint.reset();
    m_bench.tearDown();
}

void TestTrendingStringMonitor::decodesEveryField()
{
    // Worked decode: byte 0 = 0x2F sets bits 0 to 3 and bit 5; 0x60 sets bits 5 and 6 of byte 1;
    // 0x81 sets bits 0 and 7 of byte 2; 0x13 sets bits 0, 1 and 4 of byte 3. Two-byte fields are
    // read low byte first, so 34 12 gives 0x1234.
    const auto record = HmiTrendingString::fromBytes(hex("2f" "60" "81" "13" "44" "3412" "02" "05" "09" "03" "07"
                                                         "0a0b0c" "2301" "0d" "4523" "6745" "0301" "eeee"));
    QVERIFY(record);
    QCOMPARE(record->byte0Bits, (std::array<bool, 4>{true, true, true, true}));
    QVERIFY(record->byte0Bit5);
    QCOMPARE(record->byte1Bits, (std::array<bool, 8>{false, false, false, false, false, true, true, false}));
    QVERIFY(record->isServiceNotificationPending());
    QVERIFY(record->isPowerDownResetRequired());
    QCOMPARE(record->byte2Bits, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
    QCOMPARE(record->byte3Bits, (std::array<bool, 5>{true, true, false, false, true}));
    QVERIFY(record->isWaterPressureAvailable());
    QVERIFY(record->isDHWOpenThermPresent());
    QCOMPARE(record->byte4, uint8_t(0x44));
    QCOMPARE(record->bytes5And6, uint16_t(0x1234));
    QCOMPARE(record->loadTestMode, uint8_t(2));
    QCOMPARE(record->deviceState, uint8_t(5));
    QCOMPARE(record->byte9, uint8_t(9));
    QCOMPARE(record->currentErrorPriority, uint8_t(3));
    QCOMPARE(record->byte11, uint8_t(7));
    QCOMPARE(record->byte12, uint8_t(0x0a));
    QCOMPARE(record->byte13, uint8_t(0x0b));
    QCOMPARE(record->byte14, uint8_t(0x0c));
    QCOMPARE(record->bytes15And16, uint16_t(0x0123));
    QCOMPARE(record->byte17, uint8_t(0x0d));
    QCOMPARE(record->bytes18And19, uint16_t(0x2345));
    QCOMPARE(record->bytes20And21, uint16_t(0x4567));
    // 03 01 gives 0x0103, whose low byte is the error group 3 and whose high byte is the code 1.
    QCOMPARE(record->currentError, uint16_t(0x0103));
    QCOMPARE(record->getErrorGroup(), uint8_t(3));
    QCOMPARE(record->getErrorCode(), uint8_t(1));

    // Bytes beyond the 24th are not read.
    QByteArray longer = hex(NoError);
    longer.append(char(0x55));
    // A 25-byte value decodes equal to its first 24 bytes.
    QVERIFY(HmiTrendingString::fromBytes(longer) == HmiTrendingString::fromBytes(hex(NoError)));

    // A default-built record holds the same priority and error as NoError, so a first poll of
    // NoError is not a change.
    const HmiTrendingString none;
    QCOMPARE(none.currentErrorPriority, uint8_t(0xFF));
    QCOMPARE(none.currentError, uint16_t(0xFFFF));
    QVERIFY(!none.isServiceNotificationPending());
}

void TestTrendingStringMonitor::deviceStateFlags_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("deaeration");
    QTest::addColumn<bool>("calibration");
    // 17 sets deaeration and 22 sets calibration; 0 and 18 set neither.
    QTest::newRow("deaeration") << 17 << true << false;
    QTest::newRow("calibration") << 22 << false << true;
    QTest::newRow("standby") << 0 << false << false;
    QTest::newRow("between") << 18 << false << false;
}

void TestTrendingStringMonitor::deviceStateFlags()
{
    QFETCH(int, state);
    QFETCH(bool, deaeration);
    QFETCH(bool, calibration);
    const auto record = HmiTrendingString::fromBytes(withByte(8, uint8_t(state)));
    QVERIFY(record);
    QCOMPARE(int(record->deviceState), state);
    QCOMPARE(record->deaerationActive, deaeration);
    QCOMPARE(record->calibrationActive, calibration);
}

void TestTrendingStringMonitor::comparisonIgnoresByte0Bit5()
{
    const auto plain = *HmiTrendingString::fromBytes(hex(NoError));
    const auto bit5 = *HmiTrendingString::fromBytes(withByte(0, 0x20));
    QVERIFY(bit5.byte0Bit5);
    // Equality skips byte0Bit5, so a record that differs only in bit 5 compares equal.
    QVERIFY(plain == bit5);
    QVERIFY(!(plain != bit5));
    // Bits 4, 6 and 7 are not decoded at all.
    QVERIFY(plain == *HmiTrendingString::fromBytes(withByte(0, 0xD0)));
    // Any decoded field counts.
    QVERIFY(plain != *HmiTrendingString::fromBytes(withByte(0, 0x08)));
    QVERIFY(plain != *HmiTrendingString::fromBytes(withByte(21, 0x01)));
}

void TestTrendingStringMonitor::shortRecordsDecodeToNothing()
{
    QVERIFY(!HmiTrendingString::fromBytes(QByteArray()));
    // 23 bytes, one short, yield no record, and so does an empty array.
    QVERIFY(!HmiTrendingString::fromBytes(hex(NoError).left(23)));
}

void TestTrendingStringMonitor::pollsEvery5000Ms()
{
    auto monitor = makeMonitor();
    // The constructor starts the timer, and it repeats.
    QCOMPARE(monitor->pollTimer().interval(), 5000);
    QVERIFY(monitor->pollTimer().isActive());
    QVERIFY(!monitor->pollTimer().isSingleShot());
    // Nothing is read before the first tick.
    QCOMPARE(m_bench.bus.syncReadCount, 0);
}

void TestTrendingStringMonitor::noErrorRecordIsNotAnnounced()
{
    setRecord(hex(NoError));
    auto monitor = makeMonitor();
    QSignalSpy changed(monitor.get(), &TrendingStringMonitor::trendingStringChanged);
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(monitor->getTrendingString().currentError, uint16_t(0xFFFF));
}

void TestTrendingStringMonitor::changeIsAnnouncedOneLoopTurnLater()
{
    setRecord(hex(NoError));
    auto monitor = makeMonitor();
    monitor->pollTrendingString();
    QSignalSpy changed(monitor.get(), &TrendingStringMonitor::trendingStringChanged);

    QByteArray error = hex(NoError);
    // Priority 2 and error 03 01 make a record that differs from NoError.
    error[10] = 2;
    error[22] = 3;
    error[23] = 1;
    setRecord(error);
    monitor->pollTrendingString();
    // The signal is queued, so it arrives only when the event loop turns.
    QCOMPARE(changed.count(), 0);
    // The new record is already the monitor's.
    QCOMPARE(monitor->getTrendingString().currentError, uint16_t(0x0103));
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<HmiTrendingString>().currentError, uint16_t(0x0103));

    // The same record again is quiet.
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

void TestTrendingStringMonitor::eachChangeIsAnnouncedInOrder()
{
    auto monitor = makeMonitor();
    QSignalSpy changed(monitor.get(), &TrendingStringMonitor::trendingStringChanged);
    // Two polls before one turn of the loop queue two announcements, each carrying its own record.
    setRecord(withByte(7, 1));
    monitor->pollTrendingString();
    setRecord(withByte(7, 2));
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).first().value<HmiTrendingString>().loadTestMode, uint8_t(1));
    QCOMPARE(changed.at(1).first().value<HmiTrendingString>().loadTestMode, uint8_t(2));
}

void TestTrendingStringMonitor::bit5OnlyChangeIsStoredNotAnnounced()
{
    setRecord(hex(NoError));
    auto monitor = makeMonitor();
    monitor->pollTrendingString();
    QSignalSpy changed(monitor.get(), &TrendingStringMonitor::trendingStringChanged);
    setRecord(withByte(0, 0x20));
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    // The bit-5 change is stored even though it is not announced.
    QVERIFY(monitor->getTrendingString().byte0Bit5);
}

void TestTrendingStringMonitor::gettersReadOnceBeforeTheFirstRecord()
{
    QByteArray flags = hex(NoError);
    flags[1] = char(0x60);
    flags[3] = char(0x13);
    setRecord(flags);
    auto monitor = makeMonitor();
    // The first getter reads the bus once; later getters and getTrendingString reuse the stored
    // record.
    QVERIFY(monitor->isServiceNotificationFlagSet());
    QCOMPARE(m_bench.bus.syncReadCount, 1);
    QVERIFY(monitor->isPowerDownResetRequired());
    QVERIFY(monitor->isWaterPressureAvailable());
    QVERIFY(monitor->isStatusByte3Bit1Set());
    QVERIFY(monitor->isDHWOpenThermPresent());
    QCOMPARE(monitor->getTrendingString().byte3Bits[1], true);
    QCOMPARE(m_bench.bus.syncReadCount, 1);
}

void TestTrendingStringMonitor::shortValueNeverGivesARecord()
{
    setRecord(withByte(1, 0x20).left(23));
    auto monitor = makeMonitor();
    QSignalSpy changed(monitor.get(), &TrendingStringMonitor::trendingStringChanged);
    QVERIFY(!monitor->isServiceNotificationFlagSet());
    QVERIFY(!monitor->isWaterPressureAvailable());
    QCOMPARE(monitor->getTrendingString().currentErrorPriority, uint8_t(0xFF));
    // A 23-byte read gives no record, so each of the three calls reads again.
    QCOMPARE(m_bench.bus.syncReadCount, 3);
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void TestTrendingStringMonitor::failedPollKeepsTheLastRecord()
{
    setRecord(withByte(7, 3));
    auto monitor = makeMonitor();
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    QSignalSpy changed(monitor.get(), &TrendingStringMonitor::trendingStringChanged);
    m_bench.bus.failAllReads = true;
    monitor->pollTrendingString();
    QCoreApplication::processEvents();
    // A failing read keeps loadTestMode 3 and announces nothing, and the held record stops the
    // getter from reading again.
    QCOMPARE(changed.count(), 0);
    const int reads = m_bench.bus.syncReadCount;
    QCOMPARE(monitor->getTrendingString().loadTestMode, uint8_t(3));
    QCOMPARE(m_bench.bus.syncReadCount, reads);
}

void TestTrendingStringMonitor::pendingAnnouncementDiesWithTheMonitor()
{
    QObject receiver;
    int announced = 0;
    setRecord(withByte(7, 1));
    auto monitor = makeMonitor();
    connect(monitor.get(), &TrendingStringMonitor::trendingStringChanged, &receiver,
            [&announced](HmiTrendingString) { ++announced; });
    monitor->pollTrendingString();
    // Destroying the monitor before the loop turns drops the queued announcement.
    monitor.reset();
    QCoreApplication::processEvents();
    QCOMPARE(announced, 0);
}

void TestTrendingStringMonitor::eventCarriesTheRecord()
{
    const auto record = *HmiTrendingString::fromBytes(withByte(8, 17));
    TrendingStringChangeEvent event(record);
    // Byte 8 set to 17 makes deaerationActive true in the wrapped record.
    QCOMPARE(event.toString(), QStringLiteral("HMIEvent, type=TrendingStringChangeEvent"));
    QCOMPARE(int(event.type()), TrendingStringChangeEvent::eventType());
    QVERIFY(event.getTrendingString().deaerationActive);
    // clone returns a new TrendingStringChangeEvent with an equal record, owned here.
    std::unique_ptr<HMIEvent> copy(event.clone());
    QCOMPARE(copy->type(), event.type());
    auto *typed = dynamic_cast<TrendingStringChangeEvent *>(copy.get());
    QVERIFY(typed);
    QVERIFY(typed->getTrendingString() == record);
}

TAVRINO_TEST_GUILESS_MAIN(TestTrendingStringMonitor)
#include "tst_trendingstringmonitor.moc"
