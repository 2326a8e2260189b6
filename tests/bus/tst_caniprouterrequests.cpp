/*
 * Tests CANIPRouterRequests, the shared code that turns a datapoint read or a get-list into raw
 * CANIP payloads sent through a router's ProcessCANIP, together with the CANIPResult and
 * CANIPGetListResult types. ScriptedRouter implements ICANIPRouter by recording the payload,
 * handle and authentication of each ProcessCANIP call and handing back queued results; it forwards
 * its datapoint and get-list methods to CANIPRouterRequests, so each request those compose can be
 * inspected. The get-list cases fix how many passes an attempts value allows, which replies count
 * as answers, and how answers from several passes merge into one hash keyed under function 1.
 */
#include "bus/canipgetlistresult.h"
#include "bus/canipresult.h"
#include "bus/caniprouterrequests.h"
#include "bus/icaniprouter.h"
#include "testmain.h"

#include <QtTest>

#include <algorithm>
#include <stdexcept>

namespace {

// A router that answers from a script and records what it was asked; once
// the script is used up it answers like a router that does not answer.
class ScriptedRouter : public ICANIPRouter
{
public:
    // Handed out front first, one per ProcessCANIP call.
    QList<CANIPResult> replies;
    // The payload of each call, in call order, including calls that then throw.
    QList<QByteArray> payloads;
    QByteArray lastHandle;
    // -1 until the first call.
    int lastAuthentication = -1;
    // When set, each call records its arguments and then throws.
    bool throws = false;

    bool IsCANIPAvailable(const QByteArray &) override { return true; }
    CANIPResult ProcessCANIP(const QByteArray &handle, int authentication, const QByteArray &payload) override
    {
        payloads.append(payload);
        lastHandle = handle;
        lastAuthentication = authentication;
        if (throws)
            throw std::runtime_error("router failed");
        // Once the script is used up, each call returns a NoReply error, which a get-list pass
        // treats as no answer.
        if (replies.isEmpty())
            return CANIPResult::fromError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("late"));
        return replies.takeFirst();
    }
    void DeliverCANIP(const QString &, const QByteArray &, const QByteArray &) override {}
    CANIPResult ProcessCANIPDatapoint(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex) override
    {
        // Forwarded, so the requests the shared code composes come back through this router's
        // ProcessCANIP and are recorded.
        return CANIPRouterRequests::processDatapoint(*this, handle, authentication, qosLevel, lineId, nodeId,
                                                     objectIndex, subIndex);
    }
    CANIPGetListResult ProcessGetList(const QByteArray &handle, int authentication, uint8_t qosLevel, uint8_t lineId,
                                      uint8_t attempts, const QVector<CANIPGetListHeader> &items) override
    {
        return CANIPRouterRequests::processGetList(*this, handle, authentication, qosLevel, lineId, attempts, items);
    }
};

// The three datapoints the get-list tests ask for, all with function 0 as request keys.
const CANIPGetListHeader kA(0, 0x10, 0x3410, 2);
const CANIPGetListHeader kB(0, 0x10, 0x5404, 1);
const CANIPGetListHeader kC(0, 0x03, 0x0100, 0);
const QVector<CANIPGetListHeader> kItems {kA, kB, kC};

// Reply items: 8 header bytes, then the data.
const char *const kAnswerA = "0110341002000002" "4142";
const char *const kAnswerA3 = "0110341002000003" "414243";
// A itself with length 0 and no data bytes.
const char *const kAnswerAEmpty = "0110341002000000";
const char *const kAnswerB = "0110540401000002" "2c01";
// Differs from kAnswerB in its first byte and carries four data bytes; the rows below show such an
// item counts as refused and is asked for again.
const char *const kRefusedB = "0210540401000004" "00000206";
const char *const kAnswerC = "0103010000000001" "07";

// A get-list reply counting `count` items (-1: as many as given).
QString getListReply(const QStringList &items, int count = -1)
{
    // A count that differs from the items given makes the reply's count byte disagree with its
    // items.
    const int counted = count < 0 ? items.size() : count;
    // The qos 20 is written as two hex digits, "14", and a count of 3 as "03".
    return QStringLiteral("0200000009%1%2%3")
        .arg(20, 2, 16, QLatin1Char('0'))
        .arg(counted, 2, 16, QLatin1Char('0'))
        .arg(items.join(QString()));
}

// The answers as "node:object:sub=data" with the key's length checked
// against the data.
QStringList answersOf(const CANIPGetListResult &result)
{
    QStringList answers;
    for (auto it = result.items.cbegin(); it != result.items.cend(); ++it) {
        // Each key must have function 1 and a length equal to its value's size; otherwise a "bad
        // key" entry is added, which no expected list holds, so the comparison fails.
        if (it.key().function != 1 || it.key().length != it.value().size())
            answers << QStringLiteral("bad key ") + it.key().toString();
        answers << QStringLiteral("%1:%2:%3=%4")
                       .arg(uint(it.key().nodeID), 0, 16)
                       .arg(uint(it.key().objectID), 0, 16)
                       .arg(uint(it.key().subIndex))
                       .arg(QString::fromLatin1(it.value().toHex()));
    }
    // Sorted because a QHash returns its items in no fixed order.
    std::sort(answers.begin(), answers.end());
    return answers;
}

} // namespace

// What every router composes of its own waiting request: the datapoint read
// and the get-list with its passes, and the result types.
class TestCANIPRouterRequests : public QObject
{
    Q_OBJECT

private slots:
    void resultFromReplyBytes_data();
    void resultFromReplyBytes();
    void resultFactories();

    void datapointRead();
    void datapointReadPassesOnWhatTheRouterThrows();

    void getListPasses_data();
    void getListPasses();
    void getListAnswersAreFoundUnderFunctionOne();
    void everyPassSendsEveryItem();
    void getListOf256Items();
};

void TestCANIPRouterRequests::resultFromReplyBytes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("errorMessage");

    QTest::newRow("read reply") << QByteArray::fromHex("020000000115103410024142") << false << 1
                                << QByteArray::fromHex("4142") << QString() << QString();
    // A read error reply is an error result that keeps its data and has no error name.
    QTest::newRow("read error keeps its data")
        << QByteArray::fromHex("020000000215103410020609") << true << 2 << QByteArray::fromHex("0609") << QString()
        << QString();
    QTest::newRow("write acknowledged") << QByteArray::fromHex("02000000051510341002") << false << 5 << QByteArray()
                                        << QString() << QString();
    // Too short or of unknown version: no header is read, and the error name and message are
    // filled instead.
    QTest::newRow("one byte") << QByteArray::fromHex("02") << true << 0 << QByteArray()
                              << "CANIPHeaderError" << "CANIPHeader: Header must be at least 2 bytes";
    QTest::newRow("empty") << QByteArray() << true << 0 << QByteArray() << "CANIPHeaderError"
                           << "CANIPHeader: Header must be at least 2 bytes";
    QTest::newRow("unknown version") << QByteArray::fromHex("0300000001") << true << 0 << QByteArray()
                                     << "CANIPHeaderError" << "CANIP version unkown!!";
}

void TestCANIPRouterRequests::resultFromReplyBytes()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, isError);
    QFETCH(int, function);
    QFETCH(QByteArray, data);
    QFETCH(QString, errorName);
    QFETCH(QString, errorMessage);

    const CANIPResult result = CANIPResult::fromReplyBytes(reply);
    QCOMPARE(result.isError, isError);
    QCOMPARE(int(result.header.function), function);
    QCOMPARE(result.data, data);
    QCOMPARE(result.errorName, errorName);
    QCOMPARE(result.errorMessage, errorMessage);
    // With no header read, the header equals a default CANIPHeader, compared through toString.
    if (!errorName.isEmpty()) // no header was read
        QCOMPARE(result.header.toString(), CANIPHeader().toString());
}

void TestCANIPRouterRequests::resultFactories()
{
    const CANIPResult none;
    QVERIFY(!none.isError && none.data.isEmpty() && none.errorName.isEmpty() && none.errorMessage.isEmpty());

    const CANIPResult withData = CANIPResult::fromError(QStringLiteral("name"), QStringLiteral("text"), "ab");
    QVERIFY(withData.isError);
    QCOMPARE(withData.errorName, QStringLiteral("name"));
    QCOMPARE(withData.errorMessage, QStringLiteral("text"));
    QCOMPARE(withData.data, QByteArray("ab"));
    QCOMPARE(CANIPResult::fromError(QStringLiteral("name"), QStringLiteral("text")).data, QByteArray());

    QHash<CANIPGetListHeader, QByteArray> items;
    items.insert(CANIPGetListHeader(1, 0x10, 0x3410, 2, 2), "AB");
    // fromItems keeps the hash as given and leaves the error fields, data and header at their
    // defaults.
    const CANIPGetListResult list = CANIPGetListResult::fromItems(items);
    QCOMPARE(list.items, items);
    QVERIFY(!list.isError && list.data.isEmpty() && list.errorName.isEmpty());
    QCOMPARE(list.header.toString(), CANIPHeader().toString());
}

void TestCANIPRouterRequests::datapointRead()
{
    ScriptedRouter router;
    router.replies << CANIPResult::fromError(QStringLiteral("some.Error"), QStringLiteral("as it came"), "xy");
    const CANIPResult result = router.ProcessCANIPDatapoint("\xab", 7, 21, 1, 0x10, 0x3410, 2);
    QCOMPARE(router.payloads, QList<QByteArray> {QByteArray::fromHex("02000100001510341002")});
    QCOMPARE(router.lastHandle, QByteArray("\xab"));
    QCOMPARE(router.lastAuthentication, 7);
    QVERIFY(result.isError);
    QCOMPARE(result.errorName, QStringLiteral("some.Error"));
    QCOMPARE(result.errorMessage, QStringLiteral("as it came"));
    QCOMPARE(result.data, QByteArray("xy"));
}

void TestCANIPRouterRequests::datapointReadPassesOnWhatTheRouterThrows()
{
    ScriptedRouter router;
    router.throws = true;
    // processDatapoint does not catch what ProcessCANIP throws.
    QVERIFY_EXCEPTION_THROWN(router.ProcessCANIPDatapoint(QByteArray(), 1, 21, 0, 0x10, 0x3410, 2),
                             std::runtime_error);
}

void TestCANIPRouterRequests::getListPasses_data()
{
    QTest::addColumn<int>("attempts");
    // Each text is a hex reply queued in order; "error" queues an error result instead.
    QTest::addColumn<QStringList>("replies"); // hexadecimal; "error" for an error result
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("answers");

    const QStringList all {"10:3410:2=4142", "10:5404:1=2c01", "3:100:0=07"};
    // The first four rows match attempts minus one counted in eight bits: 1 gives 0 passes, 2
    // gives 1, 3 gives 2, and 0 wraps to 255.
    QTest::newRow("attempts 1 sends nothing") << 1 << QStringList() << 0 << QStringList();
    QTest::newRow("attempts 2 allows one pass") << 2 << QStringList() << 1 << QStringList();
    QTest::newRow("attempts 3 without answer sends two") << 3 << QStringList() << 2 << QStringList();
    QTest::newRow("attempts 0 allows 255") << 0 << QStringList() << 255 << QStringList();
    // Passes stop once every item is answered: with attempts 3, one full reply means only one
    // request.
    QTest::newRow("first reply answers all") << 3 << QStringList {getListReply({kAnswerA, kAnswerB, kAnswerC})} << 1
                                             << all;
    // Attempts 4 allow three passes, and each reply answers one more item.
    QTest::newRow("answers spread over the passes")
        << 4 << QStringList {getListReply({kAnswerA}), getListReply({kAnswerC}), getListReply({kAnswerB})} << 3
        << all;
    // The refused B is asked for again and answered in the second pass.
    QTest::newRow("refused item asked again")
        << 3 << QStringList {getListReply({kAnswerA, kRefusedB, kAnswerC}), getListReply({kAnswerB})} << 2 << all;
    // Still refused when the passes run out, B is left out of the result.
    QTest::newRow("refused to the end")
        << 3 << QStringList {getListReply({kAnswerA, kRefusedB, kAnswerC}), getListReply({kRefusedB})} << 2
        << QStringList {"10:3410:2=4142", "3:100:0=07"};
    // A later answer for the same datapoint replaces the earlier value, so A ends with three
    // bytes.
    QTest::newRow("later answer replaces the value")
        << 3 << QStringList {getListReply({kAnswerA, kRefusedB}), getListReply({kAnswerA3, kAnswerB, kAnswerC})} << 2
        << QStringList {"10:3410:2=414243", "10:5404:1=2c01", "3:100:0=07"};
    // In this row and the next three, the first reply is an error result, a read error, a read or,
    // per the row name, an authentication reply; each uses up a pass without answering, and the
    // second reply answers all three.
    QTest::newRow("error reply loses its pass")
        << 3 << QStringList {"error", getListReply({kAnswerA, kAnswerB, kAnswerC})} << 2 << all;
    QTest::newRow("read error reply loses its pass")
        << 3 << QStringList {"020000000214", getListReply({kAnswerA, kAnswerB, kAnswerC})} << 2 << all;
    QTest::newRow("read reply loses its pass")
        << 3 << QStringList {"020000000115103410024142", getListReply({kAnswerA, kAnswerB, kAnswerC})} << 2 << all;
    QTest::newRow("authentication reply loses its pass")
        << 3 << QStringList {"02000001091403", getListReply({kAnswerA, kAnswerB, kAnswerC})} << 2 << all;
    // The reply's count decides how many items are read: three counted with one given yields only
    // A, and one counted with two given yields only A as well.
    QTest::newRow("fewer items than counted")
        << 2 << QStringList {getListReply({kAnswerA}, 3)} << 1 << QStringList {"10:3410:2=4142"};
    QTest::newRow("more items than counted")
        << 2 << QStringList {getListReply({kAnswerA, kAnswerB}, 1)} << 1 << QStringList {"10:3410:2=4142"};
    // A zero length with no data bytes is a valid empty answer.
    QTest::newRow("empty value in the 8-byte form")
        << 2 << QStringList {getListReply({kAnswerAEmpty, kAnswerB})} << 1
        << QStringList {"10:3410:2=", "10:5404:1=2c01"};
    // The second item claims two data bytes but has one, so it gives no answer for A; with
    // attempts 3 both passes are spent and A stays unanswered.
    QTest::newRow("value cut short is no answer")
        << 3 << QStringList {getListReply({kAnswerB, "011034100200000241"}), getListReply({kAnswerC})} << 2
        << QStringList {"10:5404:1=2c01", "3:100:0=07"};
    // An item that was not asked for is still put into the result.
    QTest::newRow("answer of a datapoint not asked for is kept")
        << 2 << QStringList {getListReply({"0177000000000001ff", kAnswerA})} << 1
        << QStringList {"10:3410:2=4142", "77:0:0=ff"};
}

void TestCANIPRouterRequests::getListPasses()
{
    QFETCH(int, attempts);
    QFETCH(QStringList, replies);
    QFETCH(int, requests);
    QFETCH(QStringList, answers);

    ScriptedRouter router;
    for (const QString &reply : replies) {
        router.replies << (reply == QLatin1String("error")
                               ? CANIPResult::fromError(QStringLiteral("some.Error"), QStringLiteral("failed"))
                               : CANIPResult::fromReplyBytes(QByteArray::fromHex(reply.toLatin1())));
    }
    const CANIPGetListResult result = router.ProcessGetList("\x01", 3, 20, 0, uint8_t(attempts), kItems);
    QCOMPARE(router.payloads.size(), requests);
    QCOMPARE(answersOf(result), answers);
    // The get-list result never carries an error of its own, even when no pass got an answer.
    QVERIFY(!result.isError && result.errorName.isEmpty() && result.data.isEmpty());
}

void TestCANIPRouterRequests::getListAnswersAreFoundUnderFunctionOne()
{
    ScriptedRouter router;
    router.replies << CANIPResult::fromReplyBytes(QByteArray::fromHex(getListReply({kAnswerA, kAnswerB}).toLatin1()));
    const CANIPGetListResult result = router.ProcessGetList(QByteArray(), 0, 20, 0, 2, kItems);
    QCOMPARE(result.items.value(CANIPGetListHeader(1, 0x10, 0x3410, 2)), QByteArray("AB"));
    // A key with another length finds the same value, so length takes no part in key equality or
    // hashing.
    QCOMPARE(result.items.value(CANIPGetListHeader(1, 0x10, 0x3410, 2, 7)), QByteArray("AB"));
    // Request keys have function 0 and are not found; C was not answered at all.
    QVERIFY(!result.items.contains(kA)); // function 0
    QVERIFY(!result.items.contains(CANIPGetListHeader(1, 0x03, 0x0100, 0)));
}

void TestCANIPRouterRequests::everyPassSendsEveryItem()
{
    // B is given twice and with a length: both are sent as given, the
    // datapoint is pending once, and answered items are asked for again.
    ScriptedRouter router;
    router.replies << CANIPResult::fromReplyBytes(QByteArray::fromHex(getListReply({kAnswerA}).toLatin1()));
    const CANIPGetListHeader bWithLength(0, 0x10, 0x5404, 1, 2);
    const CANIPResult unused = router.ProcessGetList("\x05\x06", 9, 20, 1, 4, {kA, kB, bWithLength});
    Q_UNUSED(unused)
    const QByteArray request = QByteArray::fromHex("02000100081403"
                                                   "0010341002"
                                                   "0010540401"
                                                   "0010540401000002");
    // Every request is the same, and the item given with a length is sent with its extra bytes,
    // longer than the five-byte items.
    QCOMPARE(router.payloads, (QList<QByteArray> {request, request, request}));
    QCOMPARE(router.lastHandle, QByteArray("\x05\x06"));
    QCOMPARE(router.lastAuthentication, 9);
}

void TestCANIPRouterRequests::getListOf256Items()
{
    QVector<CANIPGetListHeader> items;
    // 256 distinct node numbers, 0 through 255.
    for (int node = 0; node < 256; ++node)
        items << CANIPGetListHeader(0, uint8_t(node), 0x3410, 2);
    ScriptedRouter router;
    // The script is empty, so the single pass that attempts 2 allows gets NoReply.
    const CANIPResult unused = router.ProcessGetList(QByteArray(), 0, 20, 0, 2, items);
    Q_UNUSED(unused)
    QCOMPARE(router.payloads.size(), 1);
    const QByteArray &request = router.payloads.first();
    // The seven-byte header ends in 00 where getListReply puts the item count, since 256 does not
    // fit one byte, yet all 256 items are sent.
    QCOMPARE(request.left(7), QByteArray::fromHex("02000000081400"));
    QCOMPARE(request.size(), 7 + 256 * 5);
    // The last five bytes are item 255: node 0xff with the same object and subindex.
    QCOMPARE(request.mid(7 + 255 * 5), QByteArray::fromHex("00ff341002"));
}

TAVRINO_TEST_GUILESS_MAIN(TestCANIPRouterRequests)
#include "tst_caniprouterrequests.moc"
