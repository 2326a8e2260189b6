/*
 * Checks the shared CANIPMessageHandler. Before each test it is wired to a fake client that
 * records what would be sent, a fake conversion manager that records values, errors and list items
 * as text, and a fake database manager. Outgoing requests are judged by the exact bytes the client
 * gets and by the handler's list of remembered requests, which entries() renders as text. Replies
 * enter through received() or ProcessEvent() and are judged by what reaches the manager. cleanup()
 * resets the instance so that no entry, level or registration carries over to the next test.
 */
#include "bus/canip2function.h"
#include "bus/canipmessagehandler.h"
#include "fakecanipclient.h"
#include "fakecanipmanager.h"
#include "fakedatabasemanager.h"
#include "hexbytes.h"
#include "logcapture.h"
#include "testmain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Renders an entry as its node, hex object index, sub-index, conversion and kind. For example,
// node 255, index 0x573C, sub 0, conversion 13 and kind 2 give "255 0x573c 0 conversion 13 kind
// 2". In the expectations below, reads and queries give kind 2, subscriptions kind 3 and writes
// kind 1.
QString entryText(const CANIPRequest &entry)
{
    return QStringLiteral("%1 0x%2 %3 conversion %4 kind %5")
        .arg(entry.node)
        .arg(entry.objectIdx, 0, 16)
        .arg(entry.subIdx)
        .arg(entry.conversion)
        .arg(entry.kind);
}

// A finished ProcessCANIP call: its reply carries the bytes, or it failed.
std::unique_ptr<QDBusPendingCallWatcher> finishedCall(const QByteArray *result)
{
    // Builds a completed pending call without touching any bus. The call message only serves to
    // derive a reply or an error reply, so its service and path never need to exist.
    const QDBusMessage call =
        QDBusMessage::createMethodCall("nl.kvo.qx.framework.CANIPRouter", "/nl/kvo/qx/framework/CANIPRouter",
                                       "nl.kvo.qx.framework.CANIPRouter", "ProcessCANIP");
    const QDBusMessage reply =
        result ? call.createReply(QVariant(*result)) : call.createErrorReply(QDBusError::ServiceUnknown, "not there");
    return std::make_unique<QDBusPendingCallWatcher>(QDBusPendingCall::fromCompletedCall(reply));
}

} // namespace

using Request = std::function<void(CANIPMessageHandler *)>;
// Registered so that a lambda which issues requests can serve as a QTest data column.
Q_DECLARE_METATYPE(Request)

class TestCANIPMessageHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readRequest();
    void oneEntryPerAddressAndKind();
    void requestBytes_data();
    void requestBytes();
    void qosGate_data();
    void qosGate();
    void writeWithoutResponseLeavesNoEntry();
    void unsubscribeNeedsAnEntry();
    void passThrough();
    void frameworkEvents();

    void readReplyCompletesItsEntry();
    void matching_data();
    void matching();
    void subscriptionUpdates_data();
    void subscriptionUpdates();
    void writeReplies();
    void getListReply();
    void readBlocking();
    void repliesReachTheRegisteredManager();
    void extractReply();

private:
    QStringList entries() const;

    CANIPMessageHandler *handler = nullptr;
    FakeCANIPClient *client = nullptr;
    std::unique_ptr<FakeCANIPManager> manager;
    FakeDatabaseManager settings;
};

void TestCANIPMessageHandler::init()
{
    // The handler is one shared instance, so every dependency is replaced on each init and no
    // recorder from an earlier test is reached.
    handler = CANIPMessageHandler::instance();
    client = new FakeCANIPClient;
    handler->setClient(client);
    manager = std::make_unique<FakeCANIPManager>();
    handler->setConversionManager(manager.get());
    // QtTest runs every slot on one object, so the member is reassigned here to drop the values
    // and writes recorded by earlier tests.
    settings = FakeDatabaseManager();
    handler->setDatabaseManager(&settings);
}

void TestCANIPMessageHandler::cleanup()
{
    // Clears the shared instance's remembered requests and settings so the next init starts from
    // nothing. The manager that was registered with it is destroyed afterwards.
    CANIPMessageHandler::resetForTesting();
    manager.reset();
}

QStringList TestCANIPMessageHandler::entries() const
{
    QStringList texts;
    for (const CANIPRequest &entry : handler->requests())
        texts << entryText(entry);
    return texts;
}

void TestCANIPMessageHandler::readRequest()
{
    // The default level is 125, and this read asks for 32, so it is sent. In the expected bytes,
    // 20, ff, 573c and 00 are the level 32, node 255, index 0x573C and sub-index 0, in that order.
    QCOMPARE(int(handler->qosLevel()), 125);
    QObject receiver;
    handler->sendReadRequest(13, 255, 0x573C, 0, 32, &receiver, SLOT(deleteLater()));

    QCOMPARE(client->calls.size(), 1);
    QCOMPARE(client->calls.at(0).payload.toHex(' '), hex("020000000020ff573c00").toHex(' '));
    QCOMPARE(client->calls.at(0).receiver, &receiver);
    QCOMPARE(client->calls.at(0).member, QByteArray(SLOT(deleteLater())));
    QCOMPARE(entries(), QStringList{"255 0x573c 0 conversion 13 kind 2"});
    // No reply has arrived yet, so nothing has reached the manager.
    QVERIFY(manager->calls.isEmpty());
}

void TestCANIPMessageHandler::oneEntryPerAddressAndKind()
{
    handler->sendReadRequest(13, 255, 0x573C, 0, 32);
    // This read has the same address and kind as the first one, so that entry's conversion becomes
    // 15 in place instead of a second entry being added.
    handler->sendReadRequest(15, 255, 0x573C, 0, 32);
    // Same address, but a subscription is kind 3, so it gets an entry of its own.
    handler->sendSubscribeRequest(1, 255, 0x573C, 0, 20, 1, 0xFFFF, 0, 0, 0);
    handler->sendReadRequest(5, 3, 0x573C, 0, 32); // another node, another entry
    QCOMPARE(entries(), (QStringList{"255 0x573c 0 conversion 15 kind 2", "255 0x573c 0 conversion 1 kind 3",
                                     "3 0x573c 0 conversion 5 kind 2"}));
    // Only a subscription keeps its message, to send it again.
    QCOMPARE(int(handler->requests().at(0).message.getFunctionId()), 0);
    QCOMPARE(int(handler->requests().at(1).message.getFunctionId()), int(CANIP_FUNCTION_SUBSCRIBE));
}

void TestCANIPMessageHandler::requestBytes_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("remembered");

    // Mode 0 appends the two 4-byte values 5 and 10 (00000005 and 0000000a) after the mode and
    // 0xFFFF. Mode 1 below leaves them out even though the same numbers are passed.
    QTest::newRow("subscribe, mode 0") << Request([](CANIPMessageHandler *h) {
        h->sendSubscribeRequest(1, 255, 0x5432, 1, 20, 0, 0xFFFF, 5, 10, 0);
    })
                                       << hex("020000000a14ff543201"
                                              "00ffff"
                                              "00000005"
                                              "0000000a"
                                              "00")
                                       << QStringList{"255 0x5432 1 conversion 1 kind 3"};
    QTest::newRow("subscribe, mode 1") << Request([](CANIPMessageHandler *h) {
        h->sendSubscribeRequest(1, 255, 0x5432, 1, 20, 1, 0xFFFF, 5, 10, 0);
    })
                                       << hex("020000000a14ff543201"
                                              "01ffff"
                                              "00")
                                       << QStringList{"255 0x5432 1 conversion 1 kind 3"};
    QTest::newRow("query") << Request(
                                  [](CANIPMessageHandler *h) { h->sendQueryRequest(5, 3, 0x5729, 1, hex("0102"), 20); })
                           << hex("02000000111403572901"
                                  "0102")
                           << QStringList{"3 0x5729 1 conversion 5 kind 2"};
    // A get-list request leaves no entry. getListReply shows that its items still reach the
    // manager.
    QTest::newRow("get-list") << Request([](CANIPMessageHandler *h) {
        h->sendGetListRequest({{9, 3, 0x5729, 1}}, 20);
    })
                              << hex("020000000814"
                                     "01"
                                     "0003572901")
                              << QStringList();
    // Both write forms produce identical bytes and the same kind 1 entry with conversion 0.
    QTest::newRow("write") << Request([](CANIPMessageHandler *h) {
        h->sendSetRequest(3, 0x5404, 1, 4, 20, {0x2c, 0x01});
    }) << hex("020000000414035404012c01")
                           << QStringList{"3 0x5404 1 conversion 0 kind 1"};
    QTest::newRow("byte-array write") << Request([](CANIPMessageHandler *h) {
        h->sendWrite(3, 0x5404, 1, 4, 20, hex("2c01"));
    }) << hex("020000000414035404012c01")
                                      << QStringList{"3 0x5404 1 conversion 0 kind 1"};
}

void TestCANIPMessageHandler::requestBytes()
{
    QFETCH(Request, request);
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, remembered);
    request(handler);
    QCOMPARE(client->takeSent(), QList<QByteArray>{sent});
    QCOMPARE(entries(), remembered);
    // Nothing but the read and query pass a receiver.
    QVERIFY(manager->calls.isEmpty());
}

void TestCANIPMessageHandler::qosGate_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("refusal");

    // Every row asks for level 126, one above the default 125, so every request is refused.
    QTest::newRow("read") << Request([](CANIPMessageHandler *h) { h->sendReadRequest(13, 3, 0x1234, 2, 126); })
                          << "error 0x1234 2";
    QTest::newRow("query") << Request([](CANIPMessageHandler *h) {
        h->sendQueryRequest(5, 3, 0x1234, 2, hex("01"), 126);
    }) << "error 0x1234 2";
    QTest::newRow("write") << Request([](CANIPMessageHandler *h) { h->sendSetRequest(3, 0x1234, 2, 4, 126, {1}); })
                           << "error 0x1234 2";
    QTest::newRow("subscribe") << Request([](CANIPMessageHandler *h) {
        h->sendSubscribeRequest(1, 3, 0x1234, 2, 126, 1, 0xFFFF, 0, 0, 0);
    }) << "error 0x1234 2";
    QTest::newRow("get-list") << Request([](CANIPMessageHandler *h) {
        // A refused get-list reports index 0 and sub-index 0, not the address of its item.
        h->sendGetListRequest({{0, 3, 0x1234, 2}}, 126);
    }) << "error 0x0 0";
    QTest::newRow("blocking read") << Request([](CANIPMessageHandler *h) { h->readBlocking(13, 3, 0x1234, 2, 126); })
                                   << "error 0x1234 2";
    // This write form refuses without telling the manager, which is why its refusal text is empty.
    QTest::newRow("byte-array write, silently")
        << Request([](CANIPMessageHandler *h) { h->sendWrite(3, 0x1234, 2, 4, 126, hex("01")); }) << QString();
}

void TestCANIPMessageHandler::qosGate()
{
    QFETCH(Request, request);
    QFETCH(QString, refusal);

    request(handler);
    QVERIFY(client->calls.isEmpty());
    QVERIFY(client->blockingSent.isEmpty());
    QVERIFY(handler->requests().empty());
    QCOMPARE(manager->takeCalls(), refusal.isEmpty() ? QStringList() : QStringList{refusal});

    // The level itself is sent; a lower level refuses more.
    handler->setQosLevel(126);
    request(handler);
    // A blocking read goes to blockingSent and all other requests go to calls, so the sum covers
    // both paths.
    QCOMPARE(client->calls.size() + client->blockingSent.size(), 1);
    QVERIFY(manager->calls.isEmpty());
    // Traced through: at level 125, 126 is refused; at level 126, 126 is sent; at level 20, 126 is
    // refused again. The total therefore stays at one send.
    handler->setQosLevel(20);
    request(handler);
    QCOMPARE(client->calls.size() + client->blockingSent.size(), 1);
}

void TestCANIPMessageHandler::writeWithoutResponseLeavesNoEntry()
{
    // With 4 as the fourth argument, a kind 1 entry is left waiting for a reply.
    handler->sendSetRequest(3, 0x5404, 1, 4, 20, {0x01});
    handler->sendSetRequest(3, 0x5405, 1, 4, 20, {0x01});
    QCOMPARE(entries().size(), 2);
    // No reply will come: the earlier pending write of the address goes too.
    handler->sendSetRequest(3, 0x5404, 1, 3, 20, {0x02});
    QCOMPARE(entries(), QStringList{"3 0x5405 1 conversion 0 kind 1"});
    // The byte-array form with the same argument 3 likewise drops the pending write of 0x5405.
    handler->sendWrite(3, 0x5405, 1, 3, 20, hex("02"));
    QVERIFY(entries().isEmpty());
    // Every write is still sent, four in all, whether or not an entry remains for it.
    QCOMPARE(client->takeSent().size(), 4);
}

void TestCANIPMessageHandler::unsubscribeNeedsAnEntry()
{
    // With no matching entry, nothing is sent at all.
    handler->unsubscribe(255, 0x5432, 1, 20);
    QVERIFY(client->takeSent().isEmpty());

    handler->sendSubscribeRequest(1, 255, 0x5432, 1, 20, 1, 0xFFFF, 0, 0, 0);
    client->takeSent();
    handler->unsubscribe(255, 0x5432, 1, 20);
    // The unsubscribe goes out, but the subscription entry stays.
    QCOMPARE(client->takeSent(), QList<QByteArray>{hex("020000000e14ff54320100")});
    QCOMPARE(entries(), QStringList{"255 0x5432 1 conversion 1 kind 3"});
    // Any node matches an entry of node 255; any entry kind counts.
    handler->unsubscribe(7, 0x5432, 1, 0);
    // The bytes carry this call's level 0 and node 7, not the entry's values.
    QCOMPARE(client->takeSent(), QList<QByteArray>{hex("020000000e000754320100")});

    handler->sendReadRequest(13, 3, 0x573C, 0, 32);
    client->takeSent();
    // Sends one unsubscribe per remembered entry, in list order, even for the read. Each one
    // carries level 0 and the entry's node, and both entries remain.
    handler->unsubscribeAll();
    QCOMPARE(client->takeSent(), (QList<QByteArray>{hex("020000000e00ff54320100"), hex("020000000e0003573c0000")}));
    QCOMPARE(entries().size(), 2);
}

void TestCANIPMessageHandler::passThrough()
{
    // Straight to the client: no level, nothing remembered.
    handler->setQosLevel(0);
    CANIPMessage message;
    // Level 200 is far above the handler's level 0, yet the message is still sent: these calls
    // bypass the gate.
    message.setQosLevel(200).setFunctionId(CANIP_FUNCTION_READ).setObjectIdx(0x5729);
    QObject receiver;
    handler->sendMessage(message);
    handler->sendMessage(message, &receiver, SLOT(deleteLater()));
    // The handle and payload reach the client unchanged.
    handler->processCANIP(QByteArray(16, 'h'), 0, hex("0102"), &receiver, SLOT(deleteLater()));
    QCOMPARE(client->calls.size(), 3);
    QCOMPARE(client->calls.at(1).receiver, &receiver);
    QCOMPARE(client->calls.at(2).handle, QByteArray(16, 'h'));
    QCOMPARE(client->calls.at(2).payload, hex("0102"));

    handler->processEvent("ZUV.GETCURRENTNODEID", QByteArray(), &receiver, SLOT(deleteLater()));
    QCOMPARE(client->events.size(), 1);
    QCOMPARE(client->events.at(0).name, QString("ZUV.GETCURRENTNODEID"));
    QCOMPARE(client->events.at(0).receiver, &receiver);

    client->blockingReply = hex("02000000010003572901aa");
    QByteArray reply;
    handler->processMessageBlocking(message, reply);
    QCOMPARE(reply, client->blockingReply);
    // Both blocking forms return the client's reply. Unlike readBlocking, they do not route it, so
    // no entry or manager call appears.
    QCOMPARE(handler->processMessageBlocking(message), client->blockingReply);
    QVERIFY(handler->requests().empty());
    QVERIFY(manager->calls.isEmpty());
}

void TestCANIPMessageHandler::frameworkEvents()
{
    QSignalSpy events(handler, &CANIPMessageHandler::CANIPEventReceived);
    // The exact name is consumed here. It stores "true" under UpdateSuccess, returns an empty
    // array and emits nothing.
    QCOMPARE(handler->ProcessEvent("UPDATEMANAGER.BROADCAST.UPDATESUCCESSFULL", hex("01")), QByteArray());
    QCOMPARE(settings.values.value(DbEntry::UpdateSuccess), QString("true"));
    QCOMPARE(events.count(), 0);

    // Any other name, also in other letter case, is handed on.
    QCOMPARE(handler->ProcessEvent("updatemanager.broadcast.updatesuccessfull", hex("0203")), QByteArray());
    QCOMPARE(events.count(), 1);
    const auto event = events.at(0).at(0).value<CANIPEventMessage>();
    QCOMPARE(event.command, QString("updatemanager.broadcast.updatesuccessfull"));
    QCOMPARE(event.payload, hex("0203"));
    // There is still only one write, because the lower-case name never reached the update
    // handling.
    QCOMPARE(settings.writes.size(), 1);
}

void TestCANIPMessageHandler::readReplyCompletesItsEntry()
{
    handler->sendReadRequest(13, 255, 0x573C, 0, 32);
    // The sixth byte, 0d, is the answering node 13, while the entry was made for node 255.
    handler->received(hex("0200000001200d573c00aabb"));
    // The value carries the node that answered, not the entry's 255.
    QCOMPARE(manager->takeCalls(), QStringList{"value 13 13 0x573c 0 aabb"});
    QVERIFY(handler->requests().empty());
    // A second reply finds nothing to complete.
    handler->received(hex("0200000001200d573c00aabb"));
    QVERIFY(manager->calls.isEmpty());
}

void TestCANIPMessageHandler::matching_data()
{
    QTest::addColumn<Request>("requests");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("handedOn");
    QTest::addColumn<QStringList>("left");

    // The reply completes the read (kind 2) and leaves the subscription at the same address in
    // place.
    QTest::newRow("read reply leaves the subscription") << Request([](CANIPMessageHandler *h) {
        h->sendReadRequest(13, 3, 0x573C, 0, 32);
        h->sendSubscribeRequest(1, 3, 0x573C, 0, 20, 1, 0xFFFF, 0, 0, 0);
    }) << hex("02000000012003573c0001") << QStringList{"value 13 3 0x573c 0 01"}
                                                        << QStringList{"3 0x573c 0 conversion 1 kind 3"};
    // The node-255 entry comes first in the list and matches the reply from node 3. It takes the
    // reply with its conversion 15, and the node-3 entry stays.
    QTest::newRow("first match in list order")
        << Request([](CANIPMessageHandler *h) {
               h->sendReadRequest(15, 255, 0x3410, 2, 20);
               h->sendReadRequest(13, 3, 0x3410, 2, 20);
           })
        << hex("02000000011403341002"
               "41")
        << QStringList{"value 15 3 0x3410 2 41"} << QStringList{"3 0x3410 2 conversion 13 kind 2"};
    QTest::newRow("node 254 matches any node")
        << Request([](CANIPMessageHandler *h) { h->sendReadRequest(13, 7, 0x3410, 2, 20); })
        << hex("020000000114fe341002"
               "41")
        << QStringList{"value 13 254 0x3410 2 41"} << QStringList();
    // The reply comes from node 3 but the entry is for node 7, so the entry stays and nothing is
    // handed on.
    QTest::newRow("another node does not match")
        << Request([](CANIPMessageHandler *h) { h->sendReadRequest(13, 7, 0x3410, 2, 20); })
        << hex("02000000011403341002"
               "41")
        << QStringList() << QStringList{"7 0x3410 2 conversion 13 kind 2"};
    // The entry matches and is removed, but conversion 0 passes nothing to the manager.
    QTest::newRow("conversion 0 hands nothing on")
        << Request([](CANIPMessageHandler *h) { h->sendReadRequest(0, 7, 0x3410, 2, 20); })
        << hex("02000000011407341002"
               "41")
        << QStringList() << QStringList();
    // The reply's function byte 0f acknowledges an unsubscribe. It leaves the subscription
    // untouched.
    QTest::newRow("an unsubscribe acknowledgement matches nothing")
        << Request([](CANIPMessageHandler *h) { h->sendSubscribeRequest(1, 3, 0x5432, 1, 20, 1, 0xFFFF, 0, 0, 0); })
        << hex("020000000f1403543201"
               "00")
        << QStringList() << QStringList{"3 0x5432 1 conversion 1 kind 3"};
    QTest::newRow("an empty reply matches nothing")
        << Request([](CANIPMessageHandler *h) { h->sendReadRequest(13, 0, 0, 0, 20); }) << QByteArray() << QStringList()
        << QStringList{"0 0x0 0 conversion 13 kind 2"};
}

void TestCANIPMessageHandler::matching()
{
    QFETCH(Request, requests);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, handedOn);
    QFETCH(QStringList, left);
    requests(handler);
    LogCapture capture;
    handler->received(reply);
    QCOMPARE(manager->takeCalls(), handedOn);
    QCOMPARE(entries(), left);
    // Every row must also log nothing, including the empty and unmatched replies.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestCANIPMessageHandler::subscriptionUpdates_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("handedOn");
    QTest::addColumn<bool>("resent");

    // The two bytes after the sub-index count the updates still to come. 0000 marks the last one,
    // which makes the handler resend, byte for byte, the subscribe message it kept.
    QTest::newRow("last update") << hex("020000000d14ff543201"
                                        "0000002a")
                                 << QStringList{"value 1 255 0x5432 1 2a"} << true;
    QTest::newRow("five more to come") << hex("020000000d14ff543201"
                                              "0005002a")
                                       << QStringList{"value 1 255 0x5432 1 2a"} << false;
    // With no value byte nothing reaches the manager, yet the subscription is still renewed.
    QTest::newRow("last update without a value") << hex("020000000d14ff543201"
                                                        "000000")
                                                 << QStringList() << true;
    // Function 0b, an acknowledgement, hands a value on but never causes a resend.
    QTest::newRow("acknowledgement with a value") << hex("020000000b14ff543201"
                                                         "0005002a")
                                                  << QStringList{"value 1 255 0x5432 1 2a"} << false;
    QTest::newRow("acknowledgement") << hex("020000000b14ff543201"
                                            "000500")
                                     << QStringList() << false;
}

void TestCANIPMessageHandler::subscriptionUpdates()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, handedOn);
    QFETCH(bool, resent);

    handler->sendSubscribeRequest(1, 255, 0x5432, 1, 20, 1, 0xFFFF, 0, 0, 0);
    const QList<QByteArray> subscribe = client->takeSent();
    handler->received(reply);
    QCOMPARE(manager->takeCalls(), handedOn);
    QCOMPARE(client->takeSent(), resent ? subscribe : QList<QByteArray>());
    // The subscription entry survives every row.
    QCOMPARE(entries(), QStringList{"255 0x5432 1 conversion 1 kind 3"});
}

void TestCANIPMessageHandler::writeReplies()
{
    handler->sendSetRequest(3, 0x5404, 1, 4, 20, {0x2c, 0x01});
    LogCapture capture;
    // Function 6 is not an answer the handler knows; the write stays.
    handler->received(hex("02000000061403540401"));
    QCOMPARE(entries(), QStringList{"3 0x5404 1 conversion 0 kind 1"});
    QStringList lines = capture.linesContaining("---ONBEKENDE RETURN TYPE");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains("ERROR"), qPrintable(lines.at(0)));
    // Exactly one line is logged, so the unknown answer produces no other output.
    QCOMPARE(capture.lines().size(), 1);

    // The acknowledgement completes it without a value.
    handler->received(hex("02000000051403540401"
                          "2c01"));
    QVERIFY(entries().isEmpty());
    QVERIFY(manager->calls.isEmpty());

    // A read error is logged as an unknown answer, and the read stays.
    capture.clear();
    handler->sendReadRequest(13, 3, 0x5405, 1, 20);
    handler->received(hex("02000000021403540501"
                          "08"));
    QCOMPARE(capture.linesContaining("--- Unknown node: [3] Idx: [0x545], subIdx: [1] functionId: [2]").size(), 1);
    QCOMPARE(capture.linesContaining("---ONBEKENDE RETURN TYPE").size(), 1);
    QCOMPARE(entries(), QStringList{"3 0x5405 1 conversion 13 kind 2"});
    QVERIFY(manager->calls.isEmpty());
}

void TestCANIPMessageHandler::getListReply()
{
    handler->sendReadRequest(13, 3, 0x5729, 1, 20);
    // A get-list reply with a count of 2 hands each item on with its index, node, address and
    // value, then reports completion. It does not touch the read entry at the same address.
    handler->received(hex("020000000914"
                          "02"
                          "0103572901000002aabb"
                          "02ff371b0000000105"));
    QCOMPARE(manager->takeCalls(), (QStringList{"item 1 3 0x5729 1 aabb", "item 2 255 0x371b 0 05", "completed"}));
    QCOMPARE(entries().size(), 1);

    // A count of 0 still reports completion.
    handler->received(hex("020000000914"
                          "00"));
    QCOMPARE(manager->takeCalls(), QStringList{"completed"});
}

void TestCANIPMessageHandler::readBlocking()
{
    // The client answers nothing: the empty reply matches nothing and the
    // read stays.
    handler->readBlocking(13, 3, 0x3410, 2, 21);
    // The blocking path sends the level 21 as the byte 15.
    QCOMPARE(client->blockingSent, QList<QByteArray>{hex("02000000001503341002")});
    QCOMPARE(entries(), QStringList{"3 0x3410 2 conversion 13 kind 2"});
    QVERIFY(manager->calls.isEmpty());

    // A transport that answers has the reply routed before the call returns.
    client->blockingReply = hex("02000000011503341002"
                                "414200");
    // This read replaces the entry's conversion 13 with 15. The reply, routed as if it had been
    // received, then completes that entry.
    handler->readBlocking(15, 3, 0x3410, 2, 21);
    QCOMPARE(manager->takeCalls(), QStringList{"value 15 3 0x3410 2 414200"});
    QVERIFY(entries().isEmpty());
}

void TestCANIPMessageHandler::repliesReachTheRegisteredManager()
{
    // Whoever obtained the handler first, replies and refusals go to the
    // manager that registered; once it is gone they go nowhere.
    FakeCANIPManager other;
    handler->setConversionManager(&other);
    // Level 126 is refused and the refusal goes to other. Level 32 is sent, and its reply goes to
    // other too.
    handler->sendReadRequest(13, 3, 0x573C, 0, 126);
    handler->sendReadRequest(13, 3, 0x573C, 0, 32);
    handler->received(hex("02000000012003573c0001"));
    QCOMPARE(other.takeCalls(), (QStringList{"error 0x573c 0", "value 13 3 0x573c 0 01"}));
    QVERIFY(manager->calls.isEmpty());

    handler->setConversionManager(manager.get());
    manager.reset();
    // Destroying the registered manager clears the handler's link to it.
    QCOMPARE(handler->conversionManager(), nullptr);
    // With no manager, the refusal, the reply and the get-list reply below are all dropped without
    // fault, and the reply still completes its entry.
    handler->sendReadRequest(13, 3, 0x573C, 0, 126);
    handler->sendReadRequest(13, 3, 0x573C, 0, 32);
    handler->received(hex("02000000012003573c0001"));
    handler->received(hex("020000000914"
                          "00"));
    QVERIFY(entries().isEmpty());
}

void TestCANIPMessageHandler::extractReply()
{
    QByteArray reply("untouched");
    // A null watcher yields false and leaves the reply untouched.
    QVERIFY(!CANIPMessageHandler::extractReply(nullptr, reply));

    const QByteArray message = hex("02000000011403572901"
                                   "aabbcc");
    std::unique_ptr<QDBusPendingCallWatcher> watcher = finishedCall(&message);
    QVERIFY(CANIPMessageHandler::extractReply(watcher.get(), reply));
    // The reply is the message minus its 10-byte header, leaving aabbcc.
    QCOMPARE(reply, hex("aabbcc"));

    reply = "untouched";
    watcher = finishedCall(nullptr);
    // An error reply yields false and leaves the output as it was.
    QVERIFY(!CANIPMessageHandler::extractReply(watcher.get(), reply));
    QCOMPARE(reply, QByteArray("untouched"));

    // A reply of another shape is no CANIP reply either.
    const QDBusMessage call = QDBusMessage::createMethodCall("a.b", "/a/b", "a.b", "ProcessCANIP");
    QDBusPendingCallWatcher text(QDBusPendingCall::fromCompletedCall(call.createReply(QVariant("text"))));
    QVERIFY(!CANIPMessageHandler::extractReply(&text, reply));
    QCOMPARE(reply, QByteArray("untouched"));
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPMessageHandler)
#include "tst_canipmessagehandler.moc"
