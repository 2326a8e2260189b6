#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"
#include "datapoints/datacollector.h"
#include "datapoints/datapointmanager.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakecanipclient.h"
#include "faketimers.h"
#include "foundation/jsonsettingsstore.h"
#include "hexbytes.h"
#include "logcapture.h"
#include "testmain.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// "function node object sub-index qos payload" of a message.
QString described(const CANIPMessage &message)
{
    // The payload is unspaced lowercase hex, so an empty payload leaves a trailing space, as in
    // the expected read requests.
    return QStringLiteral("%1 %2 0x%3 %4 %5 %6")
        .arg(message.getFunctionId())
        .arg(message.getNodeIdx())
        .arg(message.getObjectIdx(), 0, 16)
        .arg(message.getSubIdx())
        .arg(message.getQosLevel())
        .arg(QString::fromLatin1(message.getPayload().toHex()));
}

} // namespace

// Stand-ins of the button and display threads.
class ButtonSource : public QObject
{
    Q_OBJECT
signals:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
};

class DisplaySource : public QObject
{
    Q_OBJECT
signals:
    void ReactivateScreenDone();
    void FadeToBlackDone();
};

class TestDataCollector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionReadsTheCounters();
    void ringKeepsAtMost49();
    void traceForms();
    void buttonMinutes();
    void screenTime();
    void initialValues_data();
    void initialValues();
    void countersAreStoredEvery30Minutes();
    void tracesDroppedWithoutPreProductionFeatures();
    void tracesFromOtherThreads();

private:
    std::unique_ptr<DataCollector> collector(QObject *buttons = nullptr, QObject *display = nullptr);
    QStringList takeSent();

    FakeCANIPClient *client = nullptr;
    FakeTimers timers;
    qint64 clock = 0;
    QTemporaryDir m_settingsFolder;
};

std::unique_ptr<DataCollector> TestDataCollector::collector(QObject *buttons, QObject *display)
{
    // The clock lambda returns the member `clock`, so a test sets `clock` before emitting a signal
    // to choose the time DataCollector sees.
    return std::make_unique<DataCollector>(nullptr, buttons, display, timers.factory(), [this] { return clock; });
}

QStringList TestDataCollector::takeSent()
{
    // Drains the client, so each check sees only the messages sent since the previous call.
    QStringList lines;
    for (const QByteArray &bytes : client->takeSent())
        lines << described(parsed(bytes));
    return lines;
}

void TestDataCollector::initTestCase()
{
    // The counters are only read when the object dictionary knows them, so the dictionary must be
    // loaded before any collector is built.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/common/KVO_OBD.xml"));
    QVERIFY(m_settingsFolder.isValid());
    // Settings go to a temporary folder that is removed with the test object.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
}

void TestDataCollector::init()
{
    // A fresh fake client per test, so sent messages never carry over.
    client = new FakeCANIPClient;
    CANIPMessageHandler::instance()->setClient(client);
    clock = 0;
}

void TestDataCollector::cleanup()
{
    // Resets the managers and the handler that `init` and the tests set up.
    DataPointManager::resetForTesting();
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
}

void TestDataCollector::constructionReadsTheCounters()
{
    const auto usage = collector();
    // Construction records "hmi.startup" and starts both counters at zero.
    QCOMPARE(usage->recordedHMIUsage(), QStringList{"hmi.startup"});
    QCOMPARE(usage->getButtonActivityCounter(), 0u);
    QCOMPARE(usage->getScreenOnSeconds(), 0u);
    // Both counters are known to the properties cache, so both are read.
    QCOMPARE(takeSent(), (QStringList{"0 255 0x573c 0 32 ", "0 255 0x573d 0 32 "}));
    const std::vector<CANIPRequest> &entries = CANIPMessageHandler::instance()->requests();
    QCOMPARE(int(entries.size()), 2);
    QCOMPARE(entries.at(0).conversion, int(CONVERSION_BYTE_ARRAY));
    QCOMPARE(entries.at(1).conversion, int(CONVERSION_BYTE_ARRAY));
}

void TestDataCollector::ringKeepsAtMost49()
{
    const auto usage = collector();
    LogCapture log;
    // "hmi.startup" plus 48 more fills the ring to exactly 49 without an overflow message.
    for (int i = 2; i <= 49; ++i)
        usage->logHMIUsage(QString::number(i));
    QCOMPARE(usage->recordedHMIUsage().size(), 49);
    QVERIFY(!log.contains(QStringLiteral("HMI USAGE BUFFER OVERFLOW!")));

    // The 50th record pushes the oldest out.
    usage->logHMIUsage(QStringLiteral("50"));
    // The 50th record drops the oldest, "hmi.startup", and logs the overflow once.
    QCOMPARE(log.count(QStringLiteral("HMI USAGE BUFFER OVERFLOW!")), 1);
    const QStringList texts = usage->recordedHMIUsage();
    QCOMPARE(texts.size(), 49);
    QCOMPARE(texts.first(), QStringLiteral("hmi.2"));
    QCOMPARE(texts.last(), QStringLiteral("hmi.50"));
}

void TestDataCollector::traceForms()
{
    // There is no collector yet, so nothing is recorded.
    DataCollector::traceHMIUsage(QStringLiteral("nobody"));
    {
        const auto usage = collector();
        usage->logStateTransition(QStringLiteral("MainScreen"));
        DataCollector::traceHMIUsage(QStringLiteral("menu"));
        // State transitions are stored as "hmi.state." plus the name, and static traces as
        // "hmi.hmi." plus the text.
        QCOMPARE(usage->recordedHMIUsage(), (QStringList{"hmi.startup", "hmi.state.MainScreen", "hmi.hmi.menu"}));
    }
    // Without a collector it does nothing.
    DataCollector::traceHMIUsage(QStringLiteral("after"));
}

void TestDataCollector::buttonMinutes()
{
    ButtonSource buttons;
    const auto usage = collector(&buttons);
    // Three presses within the same minute count as one active minute, and only when the minute
    // timer fires.
    emit buttons.buttonPressed(1, 1, 1);
    emit buttons.buttonPressed(2, 3, 1);
    emit buttons.buttonPressed(1, 1, 4);
    QCOMPARE(usage->getButtonActivityCounter(), 0u);
    timers.advance(DataCollector::kMinuteMs);
    QCOMPARE(usage->getButtonActivityCounter(), 1u);
    // A minute without a press.
    timers.advance(DataCollector::kMinuteMs);
    QCOMPARE(usage->getButtonActivityCounter(), 1u);
    emit buttons.buttonPressed(3, 1, 1);
    timers.advance(DataCollector::kMinuteMs);
    QCOMPARE(usage->getButtonActivityCounter(), 2u);
}

void TestDataCollector::screenTime()
{
    DisplaySource display;
    // The constructor reads the clock at 1000 ms.
    clock = 1000;
    const auto usage = collector(nullptr, &display);
    clock = 5000;
    emit display.ReactivateScreenDone();
    clock = 7900;
    emit display.FadeToBlackDone();
    // On at 5000 and off at 7900 is 2.9 s, counted as 2 whole seconds.
    QCOMPARE(usage->getScreenOnSeconds(), 2u);
    // Off again without on: counted from the same start once more.
    clock = 9000;
    emit display.FadeToBlackDone();
    // The on time stays at 5000, so (9000 - 5000) / 1000 = 4 seconds are added: 2 + 4 = 6.
    QCOMPARE(usage->getScreenOnSeconds(), 6u);
}

void TestDataCollector::initialValues_data()
{
    QTest::addColumn<int>("object");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<uint>("buttonMinutes");
    QTest::addColumn<uint>("screenSeconds");
    QTest::addColumn<int>("logged");

    // Four payload bytes are a little-endian count (39 30 00 00 is 12345). Any other length sets
    // the counter to 0. Another object changes neither counter but is still logged with its value.
    // The logged value is signed, so ffffffff shows as -1.
    QTest::newRow("button minutes") << 0x573C << hex("39300000") << 12345u << 7u << 12345;
    QTest::newRow("screen seconds") << 0x573D << hex("ffffffff") << 7u << 0xFFFFFFFFu << -1;
    QTest::newRow("2 bytes") << 0x573C << hex("3930") << 0u << 7u << 0;
    QTest::newRow("5 bytes") << 0x573D << hex("3930000000") << 7u << 0u << 0;
    QTest::newRow("another object") << 0x1234 << hex("39300000") << 7u << 7u << 12345;
}

void TestDataCollector::initialValues()
{
    QFETCH(int, object);
    QFETCH(QByteArray, payload);
    QFETCH(uint, buttonMinutes);
    QFETCH(uint, screenSeconds);
    QFETCH(int, logged);

    const auto usage = collector();
    // Both counters start at 7, so a row that leaves a counter alone expects 7.
    usage->canIPByteArrayConversion(0xFF, 0x573C, 0, hex("07000000"));
    usage->canIPByteArrayConversion(0xFF, 0x573D, 0, hex("07000000"));
    LogCapture log;
    // Through the conversion manager's byte-array values, from any node.
    CANIPManager::instance()->canIpMessageHandler(CONVERSION_BYTE_ARRAY, 3, quint16(object), 9, payload);
    QCOMPARE(usage->getButtonActivityCounter(), buttonMinutes);
    QCOMPARE(usage->getScreenOnSeconds(), screenSeconds);
    QVERIFY(log.contains(QStringLiteral("Received initial values for DataCollector object: canIpByteArrayConversion "
                                        "objectID: %1 value %2")
                             .arg(object)
                             .arg(logged)));
}

void TestDataCollector::countersAreStoredEvery30Minutes()
{
    ButtonSource buttons;
    DisplaySource display;
    const auto usage = collector(&buttons, &display);
    takeSent();
    // Loads 0x04030201 as the button counter.
    usage->canIPByteArrayConversion(0xFF, 0x573C, 0, hex("01020304"));
    emit buttons.buttonPressed(1, 1, 1);
    clock = 61000;
    // Construction was at clock 0, so the fade adds 61 seconds, 0x3d.
    emit display.FadeToBlackDone();

    // One millisecond before the interval nothing is written. The interval's end sends both
    // counters.
    timers.advance(DataCollector::kStoreIntervalMs - 1);
    QVERIFY(takeSent().isEmpty());
    timers.advance(1);
    // Written without reply, 0x573C first; the counters are kept.
    QCOMPARE(takeSent(), (QStringList{"3 255 0x573c 0 32 02020304", "3 255 0x573d 0 32 3d000000"}));
    // The presses above added one minute during the interval, and storing does not reset the
    // counters.
    QCOMPARE(usage->getButtonActivityCounter(), 0x04030202u);

    // A direct store sends the same two writes.
    usage->storeCountersPersistant();
    QCOMPARE(takeSent().size(), 2);
}

void TestDataCollector::tracesDroppedWithoutPreProductionFeatures()
{
    DisplaySource display;
    const auto usage = collector(nullptr, &display);
    usage->logHMIUsage(QStringLiteral("one"));
    // Without the pre-production features, the fade empties the ring without logging the records.
    emit display.FadeToBlackDone();
    QVERIFY(usage->recordedHMIUsage().isEmpty());

    // With the features on, the records are taken out too, oldest first.
    DataPointManager::instance()->handleNoConversionReady(0xFF, 0x371B, 0, 1);
    usage->logHMIUsage(QStringLiteral("two"));
    usage->logHMIUsage(QStringLiteral("three"));
    LogCapture log;
    usage->emitRecordedHMIUsage();
    QVERIFY(usage->recordedHMIUsage().isEmpty());
    const QStringList lines = log.linesContaining(QStringLiteral("HMI usage at "));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains(QStringLiteral(": hmi.two]")));
    QVERIFY(lines.at(1).contains(QStringLiteral(": hmi.three]")));
    // A time stamp of today, not the empty one.
    QVERIFY(!lines.at(0).contains(QStringLiteral("0000/00/00")));
}

void TestDataCollector::tracesFromOtherThreads()
{
    DisplaySource display;
    const auto usage = collector(nullptr, &display);
    DataPointManager::instance()->handleNoConversionReady(0xFF, 0x371B, 0, 1);

    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        // Four threads trace 400 records in total while the GUI thread fades the screen
        // repeatedly. The ring must never grow beyond 49 entries, and each thread must finish
        // within 10 seconds.
        threads.emplace_back(QThread::create([] {
            for (int i = 0; i < 100; ++i)
                DataCollector::traceHMIUsage(QStringLiteral("worker"));
        }));
        threads.back()->start();
    }
    // The GUI thread empties the ring meanwhile.
    for (int i = 0; i < 20; ++i)
        emit display.FadeToBlackDone();
    for (const auto &thread : threads)
        QVERIFY(thread->wait(10000));
    QVERIFY(usage->recordedHMIUsage().size() <= 49);
    usage->emitRecordedHMIUsage();
    QVERIFY(usage->recordedHMIUsage().isEmpty());
}

TAVRINO_TEST_GUILESS_MAIN(TestDataCollector)
#include "tst_datacollector.moc"
