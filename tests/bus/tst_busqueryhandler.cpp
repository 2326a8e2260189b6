/*
 * Checks how BusQueryHandler turns typed reads and writes into byte reads and writes on an
 * attached bus query. FakeBusQuery holds values and records writes, and LogCapture shows what is
 * logged. Integers are expected little-endian at exact widths, text gets a trailing NUL on write
 * and stops at the first NUL on read, and raw bytes pass through unchanged. Each test attaches the
 * fake with setBusQuery before its calls; the last test covers no bus attached, and a bus detached
 * again.
 */
#include "bus/busqueryhandler.h"
#include "fakebusquery.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

class TestBusQueryHandler : public QObject
{
    Q_OBJECT

private slots:
    void integerReads();
    void wrongLengthRead();
    void integerWrites();
    void failedIntegerWriteIsLogged();
    void textAndRaw();
    void asynchronousForms();
    void withoutBusAccess();
};

void TestBusQueryHandler::integerReads()
{
    FakeBusQuery bus;
    BusQueryHandler handler(1, 0);
    handler.setBusQuery(&bus);
    // The stored bytes are little-endian: feff is 0xFFFE, so -2 as int16_t and 65534 as uint16_t;
    // feffffff is -2 or 0xFFFFFFFE; 80 is -128 or 128. Reading the same bytes into signed and
    // unsigned targets shows the sign comes from the destination type.
    bus.setValue(1, 0x3018, 0, QByteArray::fromHex("feff"));
    bus.setValue(1, 0x3019, 0, QByteArray::fromHex("feffffff"));
    bus.setValue(1, 0x301A, 0, QByteArray::fromHex("80"));

    int16_t i16 = 0;
    uint16_t u16 = 0;
    QVERIFY(handler.getVal(0, 1, 0x3018, 0, i16));
    QVERIFY(handler.getVal(0, 1, 0x3018, 0, u16));
    QCOMPARE(i16, int16_t(-2));
    QCOMPARE(u16, uint16_t(65534));

    int32_t i32 = 0;
    uint32_t u32 = 0;
    QVERIFY(handler.getVal(0, 1, 0x3019, 0, i32));
    QVERIFY(handler.getVal(0, 1, 0x3019, 0, u32));
    QCOMPARE(i32, -2);
    QCOMPARE(u32, 0xFFFFFFFEu);

    int8_t i8 = 0;
    uint8_t u8 = 0;
    QVERIFY(handler.getVal(0, 1, 0x301A, 0, i8));
    QVERIFY(handler.getVal(0, 1, 0x301A, 0, u8));
    QCOMPARE(i8, int8_t(-128));
    QCOMPARE(u8, uint8_t(128));

    // A refused read leaves the destination alone and logs nothing.
    LogCapture capture;
    u16 = 7;
    // Index 0x9999 was never set on the fake.
    QVERIFY(!handler.getVal(0, 1, 0x9999, 0, u16));
    QCOMPARE(u16, uint16_t(7));
    QVERIFY(capture.text().isEmpty());
}

void TestBusQueryHandler::wrongLengthRead()
{
    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    // Three bytes for a two-byte destination: the length must match the destination's size, and a
    // mismatch gives an ERROR that prints the index in hex without a prefix.
    bus.setValue(1, 0x3018, 0, QByteArray::fromHex("010203"));
    LogCapture capture;
    uint16_t value = 42;
    QVERIFY(!handler.getVal(0, 1, 0x3018, 0, value));
    QCOMPARE(value, uint16_t(42));
    const QString line = capture.lines().value(0);
    QVERIFY2(line.contains("ERROR"), qPrintable(line));
    QVERIFY2(line.contains(":getValImpl()  [Got 3 bytes at line 0, node 1, idx 3018 subid 0, expected 2]"),
             qPrintable(line));
}

void TestBusQueryHandler::integerWrites()
{
    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    // Each write is encoded little-endian at the width of the value's type: int8_t -1 is ff,
    // uint32_t 1 is 01 00 00 00, and uint16_t 0x1234 is 34 12. The first argument reaches the fake
    // as the address line.
    QVERIFY(handler.setVal(0, 2, 0x3421, 1, int8_t(-1)));
    QVERIFY(handler.setVal(0, 2, 0x3421, 1, uint32_t(1)));
    QVERIFY(handler.setVal(0, 2, 0x3421, 1, int16_t(-2)));
    QVERIFY(handler.setVal(1, 2, 0x3421, 1, uint16_t(0x1234)));
    QCOMPARE(bus.writes.size(), 4);
    QCOMPARE(bus.writes.at(0).value, QByteArray::fromHex("ff"));
    QCOMPARE(bus.writes.at(1).value, QByteArray::fromHex("01000000"));
    QCOMPARE(bus.writes.at(2).value, QByteArray::fromHex("feff"));
    QCOMPARE(bus.writes.at(3).value, QByteArray::fromHex("3412"));
    QCOMPARE(bus.writes.at(3).address.line, uint8_t(1));
}

void TestBusQueryHandler::failedIntegerWriteIsLogged()
{
    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    // Every write to the fake is refused, so the handler's failure path runs.
    bus.failAllWrites = true;
    LogCapture capture;
    QVERIFY(!handler.setVal(0, 2, 0x3421, 1, uint8_t(5)));
    const QString line = capture.lines().value(0);
    QVERIFY2(line.contains("WARNING"), qPrintable(line));
    QVERIFY2(line.contains(":setValImpl()  [CAN bus write failed: 2 0x3421.1]"), qPrintable(line));

    // Refused text and raw writes are not logged.
    capture.clear();
    QVERIFY(!handler.setVal(0, 2, 0x3421, 1, std::string("AB")));
    QVERIFY(!handler.setVal(0, 2, 0x3421, 1, std::vector<uint8_t> {1}));
    QVERIFY(capture.text().isEmpty());
}

void TestBusQueryHandler::textAndRaw()
{
    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);

    // Text is written with a NUL after it, so "AB" becomes three bytes and an empty string one
    // byte; an empty byte vector is written as no bytes.
    QVERIFY(handler.setVal(0, 1, 0x3404, 0, std::string("AB")));
    QVERIFY(handler.setVal(0, 1, 0x3404, 0, std::string()));
    QVERIFY(handler.setVal(0, 1, 0x3404, 0, std::vector<uint8_t>()));
    QCOMPARE(bus.writes.at(0).value, QByteArray("AB\0", 3));
    QCOMPARE(bus.writes.at(1).value, QByteArray("\0", 1));
    QCOMPARE(bus.writes.at(2).value, QByteArray());

    // On read, text stops at the first NUL: 41 42 00 43 gives "AB" and drops the 43, replacing the
    // old contents.
    bus.setValue(1, 0x3404, 0, QByteArray::fromHex("41420043"));
    std::string text = "old";
    QVERIFY(handler.getVal(0, 1, 0x3404, 0, &text));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("AB"));
    bus.setValue(1, 0x3404, 0, QByteArray());
    QVERIFY(handler.getVal(0, 1, 0x3404, 0, &text));
    QVERIFY(text.empty());
    // A null text destination makes the read fail.
    QVERIFY(!handler.getVal(0, 1, 0x3404, 0, static_cast<std::string *>(nullptr)));

    bus.setValue(1, 0x3405, 0, QByteArray::fromHex("0102"));
    // The raw destination is replaced by the bytes read, so its four 9s become {1, 2}.
    std::vector<uint8_t> raw {9, 9, 9, 9};
    QVERIFY(handler.getVal(0, 1, 0x3405, 0, &raw));
    QCOMPARE(raw, (std::vector<uint8_t> {1, 2}));
}

void TestBusQueryHandler::asynchronousForms()
{
    FakeBusQuery bus;
    BusQueryHandler handler;
    handler.setBusQuery(&bus);
    bus.setValue(1, 0x3400, 0, QByteArray::fromHex("0a00"));

    int calls = 0;
    QByteArray received;
    bool failed = true;
    handler.getValAsync(0, 1, 0x3400, 0, [&](const std::exception_ptr &error, const QByteArray &value) {
        ++calls;
        failed = bool(error);
        received = value;
    });
    QCOMPARE(calls, 0); // never from within the call
    // QTRY_COMPARE runs the event loop until the queued callback has run.
    QTRY_COMPARE(calls, 1);
    QVERIFY(!failed);
    QCOMPARE(received, QByteArray::fromHex("0a00"));

    int writeCalls = 0;
    handler.setValAsync(0, 1, 0x3400, 0, QByteArray::fromHex("0b00"),
                        [&](const std::exception_ptr &error) { writeCalls += error ? 100 : 1; });
    QTRY_COMPARE(writeCalls, 1);
    QCOMPARE(bus.value(1, 0x3400, 0), QByteArray::fromHex("0b00"));
}

void TestBusQueryHandler::withoutBusAccess()
{
    // No setBusQuery call: reads and writes fail, the destination keeps its value and the own node
    // id reads as 0.
    BusQueryHandler handler;
    uint32_t value = 3;
    std::string text;
    std::vector<uint8_t> raw;
    QVERIFY(!handler.getVal(0, 1, 0x3400, 0, value));
    QVERIFY(!handler.getVal(0, 1, 0x3400, 0, &text));
    QVERIFY(!handler.getVal(0, 1, 0x3400, 0, &raw));
    QVERIFY(!handler.setVal(0, 1, 0x3400, 0, value));
    QVERIFY(!handler.setVal(0, 1, 0x3400, 0, text));
    QVERIFY(!handler.setVal(0, 1, 0x3400, 0, raw));
    QCOMPARE(value, 3u);
    QCOMPARE(handler.getOwnNodeId(0), uint8_t(0));

    bool called = false;
    handler.getValAsync(0, 1, 0x3400, 0, [&](const std::exception_ptr &, const QByteArray &) { called = true; });
    handler.setValAsync(0, 1, 0x3400, 0, QByteArray(), [&](const std::exception_ptr &) { called = true; });
    // Even after pending events run, neither callback fires without a bus.
    QCoreApplication::processEvents();
    QVERIFY(!called);

    FakeBusQuery bus;
    bus.ownNodeId = 20;
    handler.setBusQuery(&bus);
    QCOMPARE(handler.getOwnNodeId(0), uint8_t(20));
    // Detaching with nullptr returns the handler to the unattached state; syncReadCount of 0 shows
    // the later read never reached the fake.
    handler.setBusQuery(nullptr);
    QVERIFY(!handler.getVal(0, 1, 0x3400, 0, value));
    QCOMPARE(bus.syncReadCount, 0);
}

TAVRINO_TEST_GUILESS_MAIN(TestBusQueryHandler)
#include "tst_busqueryhandler.moc"
