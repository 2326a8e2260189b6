/*
 * Exercises BitStack, a bit cursor over a caller's byte buffer, through its pull and push calls
 * for 8, 16 and 32 bit values, booleans and strings. Each test builds a small buffer, places the
 * cursor with SetBitPosition, then checks the returned flag, the bytes touched and the new
 * BitPosition. The tests pin down the bit order inside a byte, how the swap flag shapes 16-bit
 * reads, how strings are cut or terminated, and which calls are refused without side effects.
 */
#include "foundation/bitstack.h"
#include "testmain.h"

#include <QtTest>

#include <cstring>

// The bit cursor over small buffers.
class TestBitStack : public QObject
{
    Q_OBJECT

private slots:
    void nibblesReadLowFirst();
    void unalignedByteSpansTwoBytes();
    // QtTest runs each row added in a _data slot through the slot of the same name without the
    // suffix.
    void alignToByte_data();
    void alignToByte();
    void alignedSixteenBitsSwapped_data();
    void alignedSixteenBitsSwapped();
    void alignedWritesAreBigEndian();
    void unalignedRoundTripReversesBytes_data();
    void unalignedRoundTripReversesBytes();
    void pullStringOwnsTerminatedCopy();
    void pushStringCutsAtField();
    void refusesPastTheEndAndTooWide();
    void widthZeroReadsZeroWritesNothing();
};

void TestBitStack::nibblesReadLowFirst()
{
    // 0xB4 yields the low nibble 4 first, then the high nibble 0xB, which is 11.
    uint8_t buffer[] = {0xB4};
    BitStack bits(buffer, 1);
    uint8_t value = 0xFF;
    QVERIFY(bits.Pull8bit(4, &value));
    QCOMPARE(value, uint8_t(4));
    QVERIFY(bits.Pull8bit(4, &value));
    QCOMPARE(value, uint8_t(11));
    QCOMPARE(bits.BitPosition(), 8);
}

void TestBitStack::unalignedByteSpansTwoBytes()
{
    uint8_t buffer[] = {0x00, 0x00};
    BitStack bits(buffer, 2);
    bits.SetBitPosition(4);
    // The low nibble 0xB fills the high half of byte 0, giving 0xB0, and the high nibble 0xA fills
    // the low half of byte 1, giving 0x0A.
    QVERIFY(bits.Push8bit(8, 0xAB));
    QCOMPARE(buffer[0], uint8_t(0xB0));
    QCOMPARE(buffer[1], uint8_t(0x0A));
    QCOMPARE(bits.BitPosition(), 12);

    // The bits around the field stay as they were.
    uint8_t ones[] = {0xFF, 0xFF};
    BitStack other(ones, 2);
    other.SetBitPosition(3);
    // Six zero bits from bit 3 clear bits 3 to 7 of byte 0 (0xFF becomes 0x07) and bit 0 of byte 1
    // (0xFF becomes 0xFE).
    QVERIFY(other.Push8bit(6, 0));
    QCOMPARE(ones[0], uint8_t(0x07));
    QCOMPARE(ones[1], uint8_t(0xFE));
    other.SetBitPosition(3);
    uint8_t back = 0xFF;
    QVERIFY(other.Pull8bit(6, &back));
    QCOMPARE(back, uint8_t(0));
}

void TestBitStack::alignToByte_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("after");
    QTest::newRow("9 moves to 16") << 9 << 16 << 16;
    // AlignToByte returns the new position only when it moves; an already aligned cursor,
    // including 0, returns 0.
    QTest::newRow("16 stays") << 16 << 0 << 16;
    QTest::newRow("0 stays") << 0 << 0 << 0;
    QTest::newRow("7 moves to 8") << 7 << 8 << 8;
}

void TestBitStack::alignToByte()
{
    QFETCH(int, position);
    QFETCH(int, returned);
    QFETCH(int, after);
    uint8_t buffer[4] = {};
    BitStack bits(buffer, 4);
    bits.SetBitPosition(position);
    QCOMPARE(bits.AlignToByte(), returned);
    QCOMPARE(bits.BitPosition(), after);
}

void TestBitStack::alignedSixteenBitsSwapped_data()
{
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("16 bits swapped") << true << 16 << 0x1234;
    QTest::newRow("16 bits unswapped") << false << 16 << 0x3412;
    QTest::newRow("8 bits swapped") << true << 8 << 0x12;
    // Without swap, one byte read into a 16-bit value lands in the high half: 0x12 becomes 0x1200.
    QTest::newRow("8 bits unswapped lands high") << false << 8 << 0x1200;
}

void TestBitStack::alignedSixteenBitsSwapped()
{
    QFETCH(bool, swap);
    QFETCH(int, width);
    QFETCH(int, expected);
    uint8_t buffer[] = {0x12, 0x34};
    BitStack bits(buffer, 2);
    bits.SetSwap(swap);
    uint16_t value = 0;
    QVERIFY(bits.Pull16bit(width, &value));
    QCOMPARE(int(value), expected);
    QCOMPARE(bits.BitPosition(), width);
}

void TestBitStack::alignedWritesAreBigEndian()
{
    uint8_t buffer[7] = {};
    BitStack bits(buffer, 7);
    QVERIFY(bits.Push16bit(16, 0x1234));
    QVERIFY(bits.Push32bit(32, 0xA1B2C3D4));
    // A width of 8 on a 32-bit push writes just the low byte 0x5E, so seven bytes hold all three
    // values.
    QVERIFY(bits.Push32bit(8, 0x5E));
    const QByteArray written(reinterpret_cast<const char *>(buffer), 7);
    QCOMPARE(written.toHex(), QByteArray("1234a1b2c3d45e"));

    bits.SetBitPosition(16);
    uint32_t value = 0;
    QVERIFY(bits.Pull32bit(32, &value));
    QCOMPARE(value, 0xA1B2C3D4U);
    bool flag = false;
    // 0x5E is nonzero, so the 8-bit bool reads true.
    QVERIFY(bits.PullBool(8, &flag));
    QVERIFY(flag);
}

void TestBitStack::unalignedRoundTripReversesBytes_data()
{
    QTest::addColumn<bool>("swap");
    QTest::newRow("swap") << true;
    QTest::newRow("no swap") << false;
}

void TestBitStack::unalignedRoundTripReversesBytes()
{
    QFETCH(bool, swap);
    uint8_t buffer[3] = {};
    BitStack bits(buffer, 3);
    bits.SetSwap(swap);
    bits.SetBitPosition(3);
    // At bit 3 the round trip returns 0x3412 whichever swap setting is in force.
    QVERIFY(bits.Push16bit(16, 0x1234));
    bits.SetBitPosition(3);
    uint16_t value = 0;
    QVERIFY(bits.Pull16bit(16, &value));
    QCOMPARE(value, uint16_t(0x3412));

    // At a byte boundary the value comes back as written.
    bits.SetBitPosition(8);
    QVERIFY(bits.Push16bit(16, 0x1234));
    bits.SetBitPosition(8);
    QVERIFY(bits.Pull16bit(16, &value));
    QCOMPARE(value, uint16_t(0x1234));
}

void TestBitStack::pullStringOwnsTerminatedCopy()
{
    uint8_t buffer[] = {'a', 'b', 'c', 'd'};
    BitStack bits(buffer, 4);
    QByteArray text;
    QVERIFY(bits.PullString(3, &text));
    // The result carries three copied bytes plus a trailing NUL, so its size is 4.
    QCOMPARE(text, QByteArray("abc\0", 4));
    QCOMPARE(bits.BitPosition(), 24);

    // Unaligned: the same bytes shifted by four bits.
    uint8_t shifted[] = {0x10, 0x26, 0x36, 0x06};
    BitStack other(shifted, 4);
    other.SetBitPosition(4);
    QVERIFY(other.PullString(3, &text));
    QCOMPARE(text, QByteArray("abc\0", 4));
    QCOMPARE(other.BitPosition(), 28);

    // A zero length gives a null array and leaves the cursor at 24.
    QVERIFY(bits.PullString(0, &text));
    QVERIFY(text.isNull());
    QCOMPARE(bits.BitPosition(), 24);
    // Only 8 bits remain after bit 24, too few for 2 bytes, so the call fails and the cursor stays
    // put.
    QVERIFY(!bits.PullString(2, &text));
    QCOMPARE(bits.BitPosition(), 24);
}

void TestBitStack::pushStringCutsAtField()
{
    uint8_t buffer[6];
    std::memset(buffer, 0xEE, sizeof buffer);
    BitStack bits(buffer, 6);
    QVERIFY(bits.PushString(4, "hi"));
    QCOMPARE(bits.BitPosition(), 32);
    // "hi" plus its NUL fills three bytes; the fourth keeps 0xEE, yet the cursor still advances
    // over all four.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), 4), QByteArray("hi\0\xEE", 4));
    // A longer string is cut to the field with no terminator, so "long" becomes "lo".
    QVERIFY(bits.PushString(2, "long"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer + 4), 2), QByteArray("lo"));
    // The cursor sits at the buffer's end, 48 of 48 bits.
    QVERIFY(!bits.PushString(1, "x"));

    // Unaligned: only the bytes written move the cursor.
    uint8_t other[4] = {};
    BitStack unaligned(other, 4);
    unaligned.SetBitPosition(4);
    // Only 'a' and its NUL are written, so from bit 4 the cursor reaches 20, not 28.
    QVERIFY(unaligned.PushString(3, "a"));
    QCOMPARE(unaligned.BitPosition(), 20);
    QCOMPARE(other[0], uint8_t(0x10));
    QCOMPARE(other[1], uint8_t(0x06));
}

void TestBitStack::refusesPastTheEndAndTooWide()
{
    uint8_t buffer[] = {0x5A, 0xA5};
    BitStack bits(buffer, 2);
    bits.SetBitPosition(12);
    uint8_t byte = 0x77;
    // Bit 12 plus 5 bits exceeds the 16 available, so the output and cursor stay unchanged.
    QVERIFY(!bits.Pull8bit(5, &byte));
    QCOMPARE(byte, uint8_t(0x77));
    QCOMPARE(bits.BitPosition(), 12);
    QVERIFY(!bits.Push8bit(8, 0));
    QCOMPARE(buffer[1], uint8_t(0xA5));
    QVERIFY(bits.Pull8bit(4, &byte));
    // The four remaining bits are the high nibble of 0xA5.
    QCOMPARE(byte, uint8_t(0xA));

    bits.SetBitPosition(0);
    uint16_t wide = 0;
    uint32_t wider = 0;
    // Each width above the call's value size is refused.
    QVERIFY(!bits.Pull8bit(9, &byte));
    QVERIFY(!bits.Pull16bit(17, &wide));
    QVERIFY(!bits.Pull32bit(33, &wider));
    // A 24-bit pull is refused here as well.
    QVERIFY(!bits.Pull32bit(24, &wider));
    QVERIFY(!bits.Push16bit(17, 0));
    bits.SetBitPosition(-1);
    QVERIFY(!bits.Pull8bit(1, &byte));
    QCOMPARE(buffer[0], uint8_t(0x5A));

    BitStack none(nullptr, 4);
    QVERIFY(!none.Pull8bit(1, &byte));
}

void TestBitStack::widthZeroReadsZeroWritesNothing()
{
    uint8_t buffer[] = {0xFF};
    BitStack bits(buffer, 1);
    uint8_t value = 0x11;
    // Width zero succeeds and stores 0; a negative width on push succeeds, writes nothing and
    // leaves the cursor at 0.
    QVERIFY(bits.Pull8bit(0, &value));
    QCOMPARE(value, uint8_t(0));
    QVERIFY(bits.Push8bit(-3, 0));
    QCOMPARE(buffer[0], uint8_t(0xFF));
    QCOMPARE(bits.BitPosition(), 0);
}

TAVRINO_TEST_APPLESS_MAIN(TestBitStack)
#include "tst_bitstack.moc"
