/*
 * Tests DataPointManager's properties cache. A zone change reported by the zone discovery starts a
 * cycle: a READ_WITH_ARGUMENTS request to object 0x5729 sub-index 1. Each answer is handed back
 * through replyDataPointProperties as an already completed D-Bus call and fills the cache, which
 * is keyed by node, object and sub-index. When the zone is not on node one, the cycle awaits two
 * replies: the zone node's reply queues a node-one request for the next timer pass. Node one's
 * reply emits DataPointPropertiesAvailable and sends a subscription and a discovery event. init
 * installs a new client on the message handler, and cleanup resets the singletons and unit
 * settings, so each test starts from reset state.
 */
#include "bus/canipmessage.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"
#include "datapoints/datapointmanager.h"
#include "dictionary/calculationhelper.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakecanipclient.h"
#include "fakedatabasemanager.h"
#include "faketimers.h"
#include "fakezonediscovery.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/sessioninfo.h"
#include "hexbytes.h"
#include "logcapture.h"
#include "testmain.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <cfloat>
#include <memory>

namespace {

// One 16-byte record of a properties reply.
QByteArray record(uint16_t object, uint8_t sub, int32_t min, int32_t max, int32_t def, uint8_t x)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    // Writes 2 + 1 + 4 + 4 + 4 + 1 = 16 bytes in little-endian order; for example, a min of 50
    // becomes the bytes 32 00 00 00.
    stream << quint16(object) << quint8(sub) << qint32(min) << qint32(max) << qint32(def) << quint8(x);
    return bytes;
}

QByteArray reply(uint8_t node, const QList<QByteArray> &records)
{
    QByteArray payload;
    // The first byte is the record count and the second is the node id. The count is written as a
    // char, so more than 255 records would wrap; repliesFillTheCache overwrites this byte to claim
    // more records than are present.
    payload.append(char(records.size())).append(char(node));
    for (const QByteArray &r : records)
        payload += r;
    return payload;
}

// A finished ProcessCANIP call whose reply carries a CANIP message with the
// payload, or a failed one. The slot that takes it deletes it.
QDBusPendingCallWatcher *finishedCall(const QByteArray *payload)
{
    // The call is never sent; it only serves as the message from which the error or normal reply
    // is created.
    const QDBusMessage call =
        QDBusMessage::createMethodCall("nl.kvo.qx.framework.CANIPRouter", "/nl/kvo/qx/framework/CANIPRouter",
                                       "nl.kvo.qx.framework.CANIPRouter", "ProcessCANIP");
    // A null payload gives a ServiceUnknown error reply, which the slot logs as
    // REPLYDATAPOINTPROPERTIES FAIL.
    if (!payload)
        return new QDBusPendingCallWatcher(
            QDBusPendingCall::fromCompletedCall(call.createErrorReply(QDBusError::ServiceUnknown, "not there")));
    CANIPMessage message;
    // The function, object and sub-index match the request the manager sends; only the payload
    // varies from test to test.
    message.setFunctionId(CANIP_FUNCTION_READ_WITH_ARGUMENTS).setObjectIdx(0x5729).setSubIdx(1);
    message.setPayload(*payload);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The CANIPMessage is serialized with its QDataStream operator and carried as the reply's
    // single QVariant argument.
    stream << message;
    return new QDBusPendingCallWatcher(QDBusPendingCall::fromCompletedCall(call.createReply(QVariant(bytes))));
}

// A cache with its own timers, following a zone discovery of the test.
struct Cache
{
    // The manager has no parent and gets the fake timers' factory, so its follow-up passes and
    // retry delays only run when a test calls timers.advance.
    Cache()
        : manager(nullptr, timers.factory())
    {
        manager.setZoneDiscovery(&zones);
    }

    void answer(const QByteArray &payload)
    {
        // QPointer becomes null once the watcher is deleted. A failing QVERIFY here returns only
        // from this helper, but the failure is still recorded for the test.
        QPointer<QDBusPendingCallWatcher> watcher = finishedCall(&payload);
        manager.replyDataPointProperties(watcher);
        // The slot has scheduled the watcher's deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watcher);
    }
    void fail()
    {
        QPointer<QDBusPendingCallWatcher> watcher = finishedCall(nullptr);
        manager.replyDataPointProperties(watcher);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watcher);
    }

    // Declared before manager, so timers and zones are built before it and destroyed after it.
    FakeTimers timers;
    FakeZoneDiscovery zones;
    DataPointManager manager;
};

} // namespace

class TestDataPointManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionSendsNothing();
    void registeredList();
    void zoneChecks();
    void cycleOnNodeOne();
    void cycleOnAnotherNode();
    void repliesFillTheCache();
    void failedReplyEndsTheCycle();
    void failedReplyAfterAZoneChange();
    void onlyAwaitedRepliesCount();
    void sameZoneAgainKeepsTheCycle();
    void preProductionFeatures_data();
    void preProductionFeatures();
    void lookups_data();
    void lookups();
    void propertyMap();
    void convertedLookups();
    void requestValueIfAvailable();
    void clampsThroughTheRawLookup();

private:
    // Payloads of the messages sent so far, forgotten.
    QList<CANIPMessage> takeSent();
    // The properties requests among them.
    QList<QByteArray> takeRequests();

    // Set anew in init for every test and handed to CANIPMessageHandler through setClient.
    FakeCANIPClient *client = nullptr;
    // The temporary folder and any settings written into it go away when the test object is
    // destroyed.
    QTemporaryDir m_settingsFolder;
};

QList<CANIPMessage> TestDataPointManager::takeSent()
{
    QList<CANIPMessage> messages;
    // Each raw message recorded by the client is decoded with parsed(), in the order it was sent.
    for (const QByteArray &bytes : client->takeSent())
        messages.append(parsed(bytes));
    return messages;
}

QList<QByteArray> TestDataPointManager::takeRequests()
{
    QList<QByteArray> payloads;
    for (const CANIPMessage &message : takeSent()) {
        // Subscriptions and plain reads are dropped, but they are still drained from the client,
        // so a later takeSent will not see them.
        if (message.getFunctionId() == CANIP_FUNCTION_READ_WITH_ARGUMENTS)
            payloads.append(message.getPayload());
    }
    return payloads;
}

void TestDataPointManager::initTestCase()
{
    // The dictionary is loaded once for all tests; the 0.1 scaling checked in repliesFillTheCache
    // comes from it.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/common/KVO_OBD.xml"));
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
}

void TestDataPointManager::init()
{
    // A new client each time, so calls, events and sent messages start out empty.
    client = new FakeCANIPClient;
    CANIPMessageHandler::instance()->setClient(client);
}

void TestDataPointManager::cleanup()
{
    // Undoes the unit conversion and Fahrenheit unit set by the conversion tests before the
    // singletons are reset.
    SessionInfo::instance()->setUnitConversionActiveForTesting(false);
    CalculationHelper::instance().setTemperatureUnit(QStringLiteral("C"), false);
    DataPointManager::resetForTesting();
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
}

void TestDataPointManager::constructionSendsNothing()
{
    FakeZoneDiscovery zones;
    // Default-constructed, without a timer factory or a parent.
    DataPointManager manager;
    manager.setZoneDiscovery(&zones);

    QVERIFY(client->calls.isEmpty());
    QVERIFY(client->events.isEmpty());
    QVERIFY(manager.dataPointCache().isEmpty());
    QCOMPARE(int(manager.expectedReplies()), 0);
    QCOMPARE(int(manager.receivedReplies()), 0);
    QVERIFY(!manager.isPreProductionFeaturesEnabled());
    QCOMPARE(manager.parent(), nullptr);
    // instance() returns the same object on every call.
    QCOMPARE(DataPointManager::instance(), DataPointManager::instance());
}

void TestDataPointManager::registeredList()
{
    DataPointManager manager;
    const DataPointManager::DataPointMap &registered = manager.registeredDataPoints();
    // 1126 registered entries spread over 140 objects, of which 164 carry a request flag; every
    // one is keyed to node 0.
    QCOMPARE(registered.size(), 1126);
    QSet<uint16_t> objects;
    int requested = 0;
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        QCOMPARE(int(it.key().nodeId), 0);
        objects.insert(it.key().objectId);
        requested += it.value() ? 1 : 0;
    }
    QCOMPARE(objects.size(), 140);
    QCOMPARE(requested, 164);
    // Registered twice; a request flag once given stays.
    QCOMPARE(registered.value(dataPoint{0, 0x3023, 0}), true);
    QCOMPARE(registered.value(dataPoint{0, 0x3660, 0xFF}), true);
    // The ranges of 0 to 254 leave 255 out.
    QVERIFY(registered.contains(dataPoint{0, 0x3010, 254}));
    QVERIFY(!registered.contains(dataPoint{0, 0x3010, 255}));

    const DataPointManager::DataPointMap &nodeOne = manager.nodeOneDataPoints();
    // The node-one list holds 22 entries, every one keyed to node 1 and flagged for request.
    QCOMPARE(nodeOne.size(), 22);
    for (auto it = nodeOne.cbegin(); it != nodeOne.cend(); ++it) {
        QCOMPARE(int(it.key().nodeId), 1);
        QVERIFY(it.value());
    }
}

void TestDataPointManager::zoneChecks()
{
    Cache cache;
    QSignalSpy available(&cache.manager, &DataPointManager::DataPointPropertiesAvailable);

    // No zone known yet, or only half of it.
    cache.zones.setCurrentZone(3, 0xFF);
    cache.zones.setCurrentZone(0xFF, 2);
    QVERIFY(takeRequests().isEmpty());

    // A full zone on node 3, sub-index 2, sends exactly one request.
    cache.zones.activate(3, 2, 8);
    QCOMPARE(takeRequests().size(), 1);
    cache.answer(reply(3, {record(0x3401, 2, 50, 300, 200, 5)}));
    QCOMPARE(cache.manager.dataPointCache().size(), 1);
    // Running due timers at zero delay sends the queued node-one request.
    cache.timers.advance(0);
    QCOMPARE(takeRequests().size(), 1);

    // The same zone again: no new cycle.
    emit cache.zones.currentZoneChanged(3, 2);
    // Asking directly for the current zone's datapoints also sends nothing while the zone is
    // unchanged.
    cache.manager.getDataPointsForCurrentZone();
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(cache.manager.dataPointCache().size(), 1);

    // A new zone type alone starts one, on an empty cache.
    cache.zones.activeZone.zoneFunction = 9;
    // Node and sub-index are unchanged but the zone function differs. The cache is cleared, two
    // replies are awaited, and nothing is announced because node one has not answered.
    emit cache.zones.currentZoneChanged(3, 2);
    QCOMPARE(takeRequests().size(), 1);
    QVERIFY(cache.manager.dataPointCache().isEmpty());
    QCOMPARE(int(cache.manager.expectedReplies()), 2);
    QCOMPARE(int(cache.manager.receivedReplies()), 0);
    QCOMPARE(available.count(), 0);
}

void TestDataPointManager::cycleOnNodeOne()
{
    Cache cache;
    // This node id shows up later as the discovery event's payload 04.
    cache.zones.linkedZone.nodeId = 4;
    QSignalSpy available(&cache.manager, &DataPointManager::DataPointPropertiesAvailable);

    // With the zone on node 1, the single reply awaited is the whole cycle.
    cache.zones.activate(1, 1);
    QCOMPARE(client->calls.size(), 1);
    QCOMPARE(client->calls.at(0).receiver, &cache.manager);
    // The leading 1 is the code Qt's SLOT macro puts before a slot signature.
    QCOMPARE(client->calls.at(0).member, QByteArray("1replyDataPointProperties( QDBusPendingCallWatcher*)"));
    const QList<CANIPMessage> sent = takeSent();
    const CANIPMessage &request = sent.at(0);
    QCOMPARE(int(request.getFunctionId()), int(CANIP_FUNCTION_READ_WITH_ARGUMENTS));
    // The request is addressed to node 0xFF, not to the zone's node 1.
    QCOMPARE(int(request.getNodeIdx()), 0xFF);
    QCOMPARE(int(request.getObjectIdx()), 0x5729);
    QCOMPARE(int(request.getSubIdx()), 1);
    QCOMPARE(int(request.getQosLevel()), 0);
    QCOMPARE(request.getPayload().left(2), hex("a401"));
    QCOMPARE(int(cache.manager.expectedReplies()), 1);

    LogCapture log;
    cache.answer(reply(1, {record(0x3006, 0, 0, 1, 0, 1)}));
    QCOMPARE(available.count(), 1);
    QCOMPARE(int(cache.manager.expectedReplies()), 0);
    // After the cycle completes, both counters are back to zero.
    QCOMPARE(int(cache.manager.receivedReplies()), 0);
    QVERIFY(log.contains(QStringLiteral("dataPointPropertiesAvailable")));

    // The follow-up: a periodic subscription of the pre-production switch,
    // then the discovery event with the linked zone's node id.
    const QList<CANIPMessage> followUp = takeSent();
    QCOMPARE(followUp.size(), 1);
    const CANIPMessage &subscription = followUp.at(0);
    QCOMPARE(int(subscription.getFunctionId()), int(CANIP_FUNCTION_SUBSCRIBE));
    QCOMPARE(int(subscription.getNodeIdx()), 0xFF);
    QCOMPARE(int(subscription.getObjectIdx()), 0x371B);
    QCOMPARE(int(subscription.getSubIdx()), 0);
    QCOMPARE(int(subscription.getQosLevel()), 20);
    QCOMPARE(subscription.getPayload(), hex("00ffff000000780000000a00"));
    // The handler keeps an entry for 0x371B without conversion, the path by which
    // preProductionFeatures receives its values.
    const std::vector<CANIPRequest> &entries = CANIPMessageHandler::instance()->requests();
    QVERIFY(std::any_of(entries.begin(), entries.end(), [](const CANIPRequest &entry) {
        return entry.objectIdx == 0x371B && entry.conversion == CONVERSION_NONE;
    }));
    QCOMPARE(client->events.size(), 1);
    QCOMPARE(client->events.at(0).name, QStringLiteral("SYSTEMDISCOVERY.HASDYNAMICDATAPOINTPROPERTIES"));
    QCOMPARE(client->events.at(0).payload, hex("04"));
    QCOMPARE(client->events.at(0).receiver, &cache.manager);
    QCOMPARE(client->events.at(0).member,
             QByteArray("1hasDynamicDataPointPropertiesCallback( QDBusPendingCallWatcher*)"));

    // No node-one request follows.
    cache.timers.advance(1000);
    QVERIFY(takeRequests().isEmpty());

    // The discovery's answer is not read, only let go.
    QPointer<QDBusPendingCallWatcher> answer = finishedCall(nullptr);
    cache.manager.hasDynamicDataPointPropertiesCallback(answer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!answer);
}

void TestDataPointManager::cycleOnAnotherNode()
{
    Cache cache;
    QSignalSpy available(&cache.manager, &DataPointManager::DataPointPropertiesAvailable);

    // The zone on node 3, sub-index 2, needs a reply from node 3 and then one from node 1.
    cache.zones.activate(3, 2);
    QList<QByteArray> requests = takeRequests();
    QCOMPARE(requests.size(), 1);
    const QByteArray &zoneRequest = requests.at(0);
    // The zone request payload is 494 bytes long.
    QCOMPARE(zoneRequest.size(), 494);
    QCOMPARE(zoneRequest.left(17), hex("a4 03 01 20 02 01 20 04 0e 20 00 06 30 00 11 30 00"));
    // 0x340A, registered for the zone's sub-index, goes out as 2.
    QVERIFY(zoneRequest.contains(hex("0a3402")));
    QVERIFY(!zoneRequest.contains(hex("0a34ff")));
    QCOMPARE(int(cache.manager.expectedReplies()), 2);

    // The first reply brings the node-one request, on the next pass.
    cache.answer(reply(3, {}));
    // The node-one request is only sent when the timers are advanced.
    QVERIFY(takeRequests().isEmpty());
    cache.timers.advance(0);
    requests = takeRequests();
    QCOMPARE(requests.size(), 1);
    // The whole node-one request is compared byte for byte as spaced hex text.
    QCOMPARE(requests.at(0).toHex(' '),
             QByteArray("16 01 06 30 00 11 30 00 12 30 00 1e 30 00 1f 30 00 43 30 00 4a 30 00 4b 30 00 4c 30 00 4d "
                        "30 00 53 36 01 54 36 01 55 36 01 60 36 01 61 36 01 13 50 00 16 50 00 44 50 00 45 50 00 46 "
                        "50 00 aa 50 00 07 57 00"));
    QCOMPARE(available.count(), 0);

    cache.answer(reply(1, {}));
    QCOMPARE(available.count(), 1);
    QCOMPARE(int(cache.manager.expectedReplies()), 0);
    // One discovery event is sent on completion, as in the node-one cycle.
    QCOMPARE(client->events.size(), 1);
}

void TestDataPointManager::repliesFillTheCache()
{
    Cache cache;
    cache.zones.activate(3, 2);
    takeRequests();

    LogCapture log;
    cache.answer(reply(3, {record(0x3401, 2, 50, 300, 200, 5), record(0x3010, 17, 1, 9, 3, 1)}));
    // The log line reports the cache's size and the active zone's node and sub-index.
    QVERIFY(log.contains(QStringLiteral("Filled list with 2 datapoints. Current Active nodeID 3, active subIndex: 2")));
    const QMap<dataPoint, DataPointData> &stored = cache.manager.dataPointCache();
    QCOMPARE(stored.size(), 2);
    // Read through the dictionary: 0x3401 (a set point of 16 bits) is scaled
    // by 0.1.
    const DataPointData setPoint = stored.value(dataPoint{3, 0x3401, 2}, DataPointData(false));
    QVERIFY(setPoint.isAvailable());
    // Worked through the 0.1 factor: min 50 gives 5.0, max 300 gives 30.0, default 200 gives 20.0
    // and increment 5 gives 0.5.
    QCOMPARE(setPoint.getMin(), 5.0);
    QCOMPARE(setPoint.getMax(), 30.0);
    QCOMPARE(setPoint.getDefault(), 20.0);
    QCOMPARE(setPoint.getIncrement(), 0.5);

    // A later record of the same datapoint replaces it; the log counts the
    // whole cache. Records past the payload's end are not read.
    cache.timers.advance(0);
    log.clear();
    QByteArray shortReply = reply(1, {record(0x3006, 0, 0, 1, 0, 1)});
    // The count byte claims 3 records but only one follows, so only 0x3006 is added: 2 + 1 gives 3
    // in the log.
    shortReply[0] = char(3);
    cache.answer(shortReply);
    QVERIFY(log.contains(QStringLiteral("Filled list with 3 datapoints.")));
    // The new 0x3401 record replaces the old entry: min 60 gives 6.0 and the size stays at 3.
    cache.answer(reply(3, {record(0x3401, 2, 60, 250, 200, 5)}));
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.value(dataPoint{3, 0x3401, 2}, DataPointData(false)).getMin(), 6.0);

    // Too short to name a node: nothing is stored.
    cache.answer(hex("05"));
    QCOMPARE(stored.size(), 3);
}

void TestDataPointManager::failedReplyEndsTheCycle()
{
    Cache cache;
    QSignalSpy available(&cache.manager, &DataPointManager::DataPointPropertiesAvailable);
    cache.zones.activate(3, 2);
    takeRequests();

    LogCapture log;
    // A failure does not end the cycle at once; a check runs after kRetryDelayMs.
    cache.fail();
    QVERIFY(log.contains(QStringLiteral("REPLYDATAPOINTPROPERTIES FAIL")));
    // At one millisecond short of the delay, both replies are still awaited.
    cache.timers.advance(DataPointManager::kRetryDelayMs - 1);
    QCOMPARE(int(cache.manager.expectedReplies()), 2);
    // The zone is the same 500 ms later: the cycle ends.
    cache.timers.advance(1);
    QCOMPARE(int(cache.manager.expectedReplies()), 0);
    QCOMPARE(int(cache.manager.receivedReplies()), 0);
    // No retry request goes out, even long after the check.
    cache.timers.advance(10000);
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(available.count(), 0);

    // Also a failed node-one reply ends it.
    cache.zones.activate(4, 1);
    cache.answer(reply(4, {}));
    cache.timers.advance(0);
    QCOMPARE(takeRequests().size(), 2);
    // The node-one reply fails and the zone stays the same, so nothing more is sent.
    cache.fail();
    cache.timers.advance(10000);
    QCOMPARE(int(cache.manager.expectedReplies()), 0);
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(available.count(), 0);
}

void TestDataPointManager::failedReplyAfterAZoneChange()
{
    Cache cache;
    cache.zones.activate(3, 2);
    takeRequests();
    cache.fail();
    // The zone moves without a signal (another zone record became active):
    // the check after the failure starts a cycle for it.
    cache.zones.activeZone.nodeId = 1;
    cache.zones.nodeId = 1;
    // At exactly the retry delay the check sees node 1 and starts a one-reply cycle for it.
    cache.timers.advance(DataPointManager::kRetryDelayMs);
    const QList<QByteArray> requests = takeRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).left(2), hex("a401"));
    QCOMPARE(int(cache.manager.expectedReplies()), 1);
}

void TestDataPointManager::onlyAwaitedRepliesCount()
{
    Cache cache;
    QSignalSpy available(&cache.manager, &DataPointManager::DataPointPropertiesAvailable);
    cache.zones.activate(3, 2);
    // The second activation replaces the cycle on node 3 before any reply has come in.
    cache.zones.activate(1, 1);
    QCOMPARE(takeRequests().size(), 2);

    // The reply of the cycle on node 3 comes late: it is kept under node 3,
    // but neither completes the cycle on node 1 nor asks node 1 again.
    cache.answer(reply(3, {record(0x3010, 17, 1, 9, 3, 1)}));
    cache.timers.advance(0);
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(available.count(), 0);
    QCOMPARE(int(cache.manager.receivedReplies()), 0);
    QVERIFY(cache.manager.dataPointCache().contains(dataPoint{3, 0x3010, 17}));

    // Node 1's own reply completes it, once.
    cache.answer(reply(1, {}));
    QCOMPARE(available.count(), 1);
    // A duplicate reply after completion does not emit the signal again.
    cache.answer(reply(1, {}));
    QCOMPARE(available.count(), 1);
    QCOMPARE(int(cache.manager.receivedReplies()), 0);

    // The next cycle starts counting from nought.
    cache.zones.activate(5, 1);
    // The reply from node 5 and a timer pass send the node-one request; node one's reply makes the
    // second emission.
    cache.answer(reply(5, {}));
    cache.timers.advance(0);
    QCOMPARE(takeRequests().size(), 2);
    cache.answer(reply(1, {}));
    QCOMPARE(available.count(), 2);
}

void TestDataPointManager::sameZoneAgainKeepsTheCycle()
{
    Cache cache;
    QSignalSpy available(&cache.manager, &DataPointManager::DataPointPropertiesAvailable);
    cache.zones.activate(3, 2);
    // Asking again before any reply does not restart the cycle.
    cache.manager.getDataPointsForCurrentZone();
    cache.answer(reply(3, {}));
    // Asking again after the zone node's reply does not restart it either; the node-one request
    // still follows on the timer pass.
    cache.manager.getDataPointsForCurrentZone();
    cache.timers.advance(0);
    QCOMPARE(takeRequests().size(), 2);
    cache.answer(reply(1, {}));
    QCOMPARE(available.count(), 1);
}

void TestDataPointManager::preProductionFeatures_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("log");

    // The expected log line, filled in with the value received and the resulting state.
    const QString line = QStringLiteral("---PreProductionFeatures (got value: %1) PreProductionFeaturesEnabled is %2");
    // The node and sub-index do not matter: any nonzero value enables the features and 0 disables
    // them. Another object changes nothing and logs nothing.
    QTest::newRow("on") << 0xFF << 0x371B << 0 << 1 << true << line.arg(1).arg("true");
    QTest::newRow("any other value") << 3 << 0x371B << 7 << 200 << true << line.arg(200).arg("true");
    QTest::newRow("off") << 1 << 0x371B << 0 << 0 << false << line.arg(0).arg("false");
    QTest::newRow("another object") << 0xFF << 0x371C << 0 << 1 << false << QString();
}

void TestDataPointManager::preProductionFeatures()
{
    QFETCH(int, node);
    QFETCH(int, object);
    QFETCH(int, subIndex);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QFETCH(QString, log);

    // A local manager, but the values come through the CANIPManager singleton, so they still reach
    // it.
    DataPointManager manager;
    // Start from the other state, so that a change shows.
    manager.handleNoConversionReady(1, 0x371B, 0, enabled ? 0 : 1);
    LogCapture capture;
    // Through the conversion manager's one-byte values.
    CANIPManager::instance()->canIpMessageHandler(CONVERSION_NONE, quint8(node), quint16(object), quint8(subIndex),
                                                  QByteArray(1, char(value)));
    // For another object the state set before stays. In that row enabled is false, so the start
    // value 1 leaves the state true.
    QCOMPARE(manager.isPreProductionFeaturesEnabled(), object == 0x371B ? enabled : !enabled);
    if (log.isEmpty())
        QVERIFY(!capture.contains(QStringLiteral("PreProductionFeatures")));
    else
        QVERIFY2(capture.contains(log), qPrintable(capture.text()));
}

void TestDataPointManager::lookups_data()
{
    QTest::addColumn<int>("node"); // -1: the active zone's
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QStringList>("log");

    // Expected lookup logs; the active zone in lookups is on node 3.
    const QString notFound = QStringLiteral("DEBUG: NOT Found dp (0x%1, %2) Active zone nodeId: 3");
    const QString notRegistered = QStringLiteral("ERROR: NOT registered requested dp (0x%1, %2)");
    const QStringList silent;

    QTest::newRow("requested, not reported") << -1 << 0x5405 << 3 << false << QStringList{notFound.arg("5405").arg(3)};
    QTest::newRow("known without request") << -1 << 0x3010 << 17 << true << silent;
    QTest::newRow("usage counter") << -1 << 0x573C << 0 << true << silent;
    // An unregistered object asked with the zone's sub-index logs an ERROR and then the DEBUG
    // line; with any other sub-index only the DEBUG line appears.
    QTest::newRow("not registered, zone's sub-index")
        << -1 << 0x1234 << 2 << false << QStringList{notRegistered.arg("1234").arg(2), notFound.arg("1234").arg(2)};
    QTest::newRow("not registered, other sub-index")
        << -1 << 0x1234 << 5 << false << QStringList{notFound.arg("1234").arg(5)};
    QTest::newRow("known for the zone, 0xFF") << -1 << 0x3420 << 0xFF << true << silent;
    QTest::newRow("known for the zone, its sub-index") << -1 << 0x3420 << 2 << true << silent;
    QTest::newRow("known for the zone, other sub-index")
        << -1 << 0x3420 << 5 << false << QStringList{notFound.arg("3420").arg(5)};
    QTest::newRow("requested for the zone, 0xFF") << -1 << 0x340E << 0xFF << true << silent;
    QTest::newRow("requested for the zone, its sub-index") << -1 << 0x340E << 2 << true << silent;
    QTest::newRow("reported by node 1, asked there") << 1 << 0x3FFE << 0 << true << silent;
    QTest::newRow("reported by node 1, asked on the zone's node")
        << -1 << 0x3FFE << 0 << false << QStringList{notFound.arg("3ffe").arg(0)};
    // Sub-index 255 of a 0 to 254 range is looked up as the zone's sub-index 2, which is the
    // number the log shows.
    QTest::newRow("sub-index 255 of a range stands for the zone's")
        << -1 << 0x3010 << 255 << false << QStringList{notFound.arg("3010").arg(2)};
}

void TestDataPointManager::lookups()
{
    QFETCH(int, node);
    QFETCH(int, object);
    QFETCH(int, subIndex);
    QFETCH(bool, available);
    QFETCH(QStringList, log);

    // The dictionary does not know 0x340E and 0x3FFE, so their reported
    // records keep the default limits; only the cache makes them available.
    Cache cache;
    cache.zones.activate(3, 2);
    // This record is reported by node 3 for sub-index 2.
    cache.answer(reply(3, {record(0x340E, 2, 1, 4, 2, 1)}));
    // This timer pass sends the node-one request, whose reply then completes the cycle.
    cache.timers.advance(0);
    cache.answer(reply(1, {record(0x3FFE, 0, 0, 1, 0, 1)}));

    LogCapture capture;
    const DataPointData found =
        node < 0 ? cache.manager.getDataPointProperties(ushort(object), uchar(subIndex))
                 : cache.manager.getDataPointProperties(uchar(node), ushort(object), uchar(subIndex));
    QCOMPARE(found.isAvailable(), available);
    // Every row, available or not, expects the default limits, default and increment.
    QCOMPARE(found.getMin(), -DBL_MAX);
    QCOMPARE(found.getMax(), DBL_MAX);
    QCOMPARE(found.getDefault(), 0.0);
    QCOMPARE(found.getIncrement(), 3.0);
    QStringList lines;
    // Only the lookup log lines are kept; they are matched in order, by substring.
    for (const QString &line : capture.lines()) {
        if (line.contains(QStringLiteral("registered requested dp")) || line.contains(QStringLiteral("NOT Found")))
            lines << line;
    }
    QCOMPARE(lines.size(), log.size());
    for (int i = 0; i < log.size(); ++i)
        QVERIFY2(lines.at(i).contains(log.at(i)), qPrintable(lines.at(i)));
    // isDataPointAvailable takes no node and always asks the zone's node, so it is false in the
    // row asked on node 1.
    QCOMPARE(cache.manager.isDataPointAvailable(ushort(object), uchar(subIndex)), node < 0 ? available : false);
}

void TestDataPointManager::propertyMap()
{
    Cache cache;
    cache.zones.activate(3, 2);
    cache.answer(reply(3, {record(0x3401, 2, 50, 300, 200, 5)}));

    // A missing entry yields only the available and value keys, and the value is passed through as
    // given.
    const QVariantMap missing = cache.manager.getDataPointPropertiesAsMap(dataPoint{3, 0x5405, 3}, 42);
    QCOMPARE(missing.keys(), (QStringList{"available", "value"}));
    QCOMPARE(missing.value("available"), QVariant(false));
    QCOMPARE(missing.value("value"), QVariant(42));

    const QVariantMap known = cache.manager.getDataPointPropertiesAsMap(dataPoint{3, 0x3401, 2}, QStringLiteral("x"));
    QCOMPARE(known.value("available"), QVariant(true));
    QCOMPARE(known.value("min").toDouble(), 5.0);
    QCOMPARE(known.value("max").toDouble(), 30.0);
    QCOMPARE(known.value("def").toDouble(), 20.0);
    QCOMPARE(known.value("incr").toDouble(), 0.5);
    QCOMPARE(known.value("length"), QVariant(0));
    QCOMPARE(known.value("value"), QVariant(QStringLiteral("x")));
    // The seven keys are available, min, max, def, incr, length and value.
    QCOMPARE(known.size(), 7);
}

void TestDataPointManager::convertedLookups()
{
    Cache cache;
    cache.zones.activate(3, 2);
    cache.answer(reply(3, {record(0x3401, 2, 50, 300, 200, 5)}));
    // Unit conversion is turned on with Fahrenheit; cleanup turns both back.
    SessionInfo::instance()->setUnitConversionActiveForTesting(true);
    CalculationHelper::instance().setTemperatureUnit(QStringLiteral("F"), false);

    // The raw lookup keeps Celsius: 5 to 30.
    const DataPointData raw = cache.manager.getDataPointPropertiesRaw(0x3401, 2);
    QCOMPARE(raw.getMin(), 5.0);
    QCOMPARE(raw.getMax(), 30.0);
    const DataPointData shown = cache.manager.getDataPointProperties(0x3401, 2);
    // Converted: 5 × 9/5 + 32 gives 41, and 30 gives 86.
    QCOMPARE(shown.getMin(), 41.0);
    QCOMPARE(shown.getMax(), 86.0);
    QCOMPARE(shown.getIncrement(), 1.0);
    // The property map uses the converted limits too.
    QCOMPARE(cache.manager.getDataPointPropertiesAsMap(dataPoint{3, 0x3401, 2}, 0).value("max").toDouble(), 86.0);
}

void TestDataPointManager::requestValueIfAvailable()
{
    // Works on the singletons rather than a Cache, so no timer factory is involved.
    FakeZoneDiscovery zones;
    DataPointManager::instance()->setZoneDiscovery(&zones);
    zones.activate(3, 2);
    CANIPManager *manager = CANIPManager::instance();
    // Both singletons read the same zone discovery.
    manager->setZoneDiscovery(&zones);
    // Drains the request sent by the activation.
    takeSent();

    // Not available: the record is filled all the same, nothing is sent.
    DataPointData properties(true);
    // 0x5405 sub-index 3 on node 3 is not available, as in the lookups rows; the record is marked
    // unavailable.
    manager->requestValueIfAvailable(CONVERSION_BYTE_ARRAY, 3, 0x5405, 3, 32, &properties);
    QVERIFY(!properties.isAvailable());
    QVERIFY(takeSent().isEmpty());
    properties.setAvailable(true);
    // The static blocking form also leaves the record unavailable and sends nothing.
    CANIPManager::requestValueIfAvailableBlocking(CONVERSION_BYTE_ARRAY, 3, 0x5405, 3, 32, &properties);
    QVERIFY(!properties.isAvailable());
    QVERIFY(client->blockingSent.isEmpty());

    // Available: one read, whose reply reaches the conversion's signal.
    manager->requestValueIfAvailable(CONVERSION_BYTE_ARRAY, 0xFF, 0x573C, 0, 32, &properties);
    QVERIFY(properties.isAvailable());
    QList<CANIPMessage> sent = takeSent();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(sent.at(0).getFunctionId()), int(CANIP_FUNCTION_READ));
    QCOMPARE(int(sent.at(0).getNodeIdx()), 0xFF);
    QCOMPARE(int(sent.at(0).getObjectIdx()), 0x573C);
    QCOMPARE(int(sent.at(0).getQosLevel()), 32);
    // The plain read is recorded without a reply slot.
    QCOMPARE(client->calls.size(), 0);

    // The current-zone form reads at node 3, sub-index 2, without a record.
    manager->requestValueIfAvailable(CONVERSION_USER_INT, 0x3420, 20, nullptr);
    sent = takeSent();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(sent.at(0).getNodeIdx()), 3);
    QCOMPARE(int(sent.at(0).getObjectIdx()), 0x3420);
    QCOMPARE(int(sent.at(0).getSubIdx()), 2);

    // The blocking form routes its reply before it returns.
    QSignalSpy bytes(manager, &CANIPManager::canIPByteArrayConversionReady);
    // A canned reply for the blocking send; its last four bytes are the value the signal must
    // carry.
    client->blockingReply = hex("02000000011403573c00") + hex("2a000000");
    CANIPManager::requestValueIfAvailableBlocking(CONVERSION_BYTE_ARRAY, 3, 0x573C, 0, 32, &properties);
    QCOMPARE(client->blockingSent.size(), 1);
    QCOMPARE(bytes.count(), 1);
    // The signal's fourth argument holds the value bytes.
    QCOMPARE(bytes.at(0).at(3).toByteArray(), hex("2a000000"));
}

void TestDataPointManager::clampsThroughTheRawLookup()
{
    Cache cache;
    cache.zones.activate(3, 2);
    cache.answer(reply(3, {record(0x3401, 2, 50, 300, 200, 5)}));

    FakeDatabaseManager settings;
    CalculationHelper helper(&settings);
    // The helper takes its limits from the manager's raw, unconverted lookup.
    helper.setPropertiesLookup([&cache](uint16_t index, uint8_t subIndex) {
        return cache.manager.getDataPointPropertiesRaw(index, subIndex);
    });
    // Above the maximum clamps to 30, below the minimum to 5, and a value inside is kept.
    QCOMPARE(helper.clampToLimits(0x3401, 2, 35.0), 30.0);
    QCOMPARE(helper.clampToLimits(0x3401, 2, 2.0), 5.0);
    QCOMPARE(helper.clampToLimits(0x3401, 2, 21.5), 21.5);
    // Known without request: no reported limits.
    QCOMPARE(helper.clampToLimits(0x3010, 17, 1e9), 1e9);

    SessionInfo::instance()->setUnitConversionActiveForTesting(true);
    helper.setTemperatureUnit(QStringLiteral("F"), false);
    // The raw lookup, not the converted one: 68 °F is 20 °C, inside 5..30.
    QCOMPARE(helper.fromDisplayValue(0x3401, 2, 68.0), 20.0);
    // 95 °F is 35 °C, which clamps to the maximum of 30.
    QCOMPARE(helper.fromDisplayValue(0x3401, 2, 95.0), 30.0);
}

TAVRINO_TEST_GUILESS_MAIN(TestDataPointManager)
#include "tst_datapointmanager.moc"
