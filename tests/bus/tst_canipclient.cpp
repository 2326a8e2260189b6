/*
 * Checks how CANIPClient hands messages to its transport, using FakeCANIPClient, whose calls
 * vector records one Call per send with the serialised payload, handle, authentication value,
 * receiver and member. The fake shows what sendMessage passes down. The plain CANIPClient is used
 * directly to show that its blocking forms leave the reply buffer alone and that no receiver slot
 * is invoked. The authentication value comes from a DeviceConfigFolder that exists while the
 * client is built.
 */
#include "bus/canipclient.h"
#include "bus/canipmessage.h"
#include "deviceconfigfolder.h"
#include "fakecanipclient.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

class TestCANIPClient : public QObject
{
    Q_OBJECT

private slots:
    void sendMessageSerialisesWithoutReceiver();
    void sendMessagePassesReceiverAndMember();
    void authenticationComesFromTheDeviceConfiguration();
    void blockingFormsLeaveTheReply();
    void transportSendsNothing();
};

void TestCANIPClient::sendMessageSerialisesWithoutReceiver()
{
    FakeCANIPClient client;
    client.sendMessage(CANIPMessage());

    QCOMPARE(client.calls.size(), 1);
    const FakeCANIPClient::Call &call = client.calls.at(0);
    // A default message serialises to its ten-byte header alone, the same bytes the message tests
    // expect for a default CANIPMessage; with no receiver the member is recorded as an empty byte
    // array.
    QCOMPARE(call.payload, QByteArray::fromHex("02000000000000000000"));
    QVERIFY(call.handle.isEmpty());
    QCOMPARE(call.authentication, 0);
    QCOMPARE(call.receiver, nullptr);
    QCOMPARE(call.member, QByteArray(""));
}

void TestCANIPClient::sendMessagePassesReceiverAndMember()
{
    FakeCANIPClient client;
    QObject receiver;
    const char *member = SLOT(deleteLater());
    CANIPMessage message;
    // Each setter returns the message, so calls chain; the values reappear in order in the header
    // below: function 10 as 0a, QoS 20 as 14, node 3, object 0x1234 high byte first, sub-index 1.
    message.setFunctionId(10).setQosLevel(20).setNodeIdx(3).setObjectIdx(0x1234).setSubIdx(1);
    message.setPayload(QByteArray::fromHex("01ffff00"));
    client.sendMessage(message, &receiver, member);

    QCOMPARE(client.calls.size(), 1);
    const FakeCANIPClient::Call &call = client.calls.at(0);
    // The message payload follows the header unchanged.
    QCOMPARE(call.payload, QByteArray::fromHex("020000000a1403123401"
                                               "01ffff00"));
    QCOMPARE(call.receiver, &receiver);
    // The member is compared as the full SLOT string, so the client passes it down without
    // stripping the code prefix that SLOT adds.
    QCOMPARE(call.member, QByteArray(member));
    QCOMPARE(call.authentication, 0);
    QVERIFY(call.handle.isEmpty());
}

void TestCANIPClient::authenticationComesFromTheDeviceConfiguration()
{
    std::unique_ptr<FakeCANIPClient> client;
    {
        // The folder is destroyed at the end of this block, before the message is sent, yet the
        // send still reports 7. So the authentication value is read when the client is
        // constructed, and the text "7" in the configuration becomes the integer 7.
        DeviceConfigFolder folder(R"({"CanipMessageAuthentication": "7"})");
        QVERIFY(folder.isValid());
        client = std::make_unique<FakeCANIPClient>();
    }

    client->sendMessage(CANIPMessage());
    QCOMPARE(client->calls.size(), 1);
    QCOMPARE(client->calls.at(0).authentication, 7);
}

void TestCANIPClient::blockingFormsLeaveTheReply()
{
    // With the real client no reply arrives, so the blocking send returns without writing to
    // reply.
    CANIPClient client;
    QByteArray reply;
    client.sendMessageBlocking(CANIPMessage(), reply);
    QVERIFY(reply.isEmpty());

    // Whatever the caller put there stays.
    QByteArray given("kept");
    client.processMessageBlocking(CANIPMessage(), given);
    QCOMPARE(given, QByteArray("kept"));
    client.sendMessageBlocking(CANIPMessage(), given);
    QCOMPARE(given, QByteArray("kept"));
}

void TestCANIPClient::transportSendsNothing()
{
    // No reply slot is ever called: the transport is empty in this
    // configuration, for every operation.
    CANIPClient client;
    QObject receiver;
    // Flushing deferred deletes would destroy the receiver if any slot had queued deleteLater, so
    // a count of zero shows that no operation reached its receiver.
    QSignalSpy destroyed(&receiver, &QObject::destroyed);
    client.sendMessage(CANIPMessage(), &receiver, SLOT(deleteLater()));
    client.processEvent("ZUV.GETCURRENTNODEID", QByteArray(), &receiver, SLOT(deleteLater()));
    client.broadcastEvent("ANY", QByteArray("x"), &receiver, SLOT(deleteLater()));
    client.processCANIP(QByteArray(16, 'h'), 0, QByteArray("x"), &receiver, SLOT(deleteLater()));
    client.replyProcessCANIP(nullptr);
    client.replyProcessEvent(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPClient)
#include "tst_canipclient.moc"
