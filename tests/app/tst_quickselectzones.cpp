/*
 * Checks how isQuickselectCHZone and isQuickselectDHWZone classify a function unit by the top byte
 * of its functionGroupType, both for a table of subtypes and for a null unit.
 */
#include "app/quickselectzones.h"

#include "fakefunctionunit.h"
#include "testmain.h"

#include <QtTest>

class TestQuickselectZones : public QObject
{
    Q_OBJECT
private slots:
    void subtype_data();
    void subtype();
    void nullUnit();
};

void TestQuickselectZones::subtype_data()
{
    QTest::addColumn<uint32_t>("subtype");
    QTest::addColumn<bool>("ch");
    QTest::addColumn<bool>("dhw");
    // Subtypes 2, 3, 5 and 6 count as CH zones, 7, 8, 11, 12 and 13 as DHW zones, and every other
    // subtype listed, 0 and 32 among them, as neither.
    const struct {
        uint32_t subtype;
        bool ch;
        bool dhw;
    } cases[] = {{1, false, false},  {2, true, false},   {3, true, false},   {4, false, false},
                 {5, true, false},   {6, true, false},   {7, false, true},   {8, false, true},
                 {9, false, false},  {10, false, false}, {11, false, true},  {12, false, true},
                 {13, false, true},  {32, false, false}, {0, false, false}};
    for (const auto &c : cases)
        QTest::addRow("%u", c.subtype) << c.subtype << c.ch << c.dhw;
}

void TestQuickselectZones::subtype()
{
    QFETCH(uint32_t, subtype);
    QFETCH(bool, ch);
    QFETCH(bool, dhw);
    // The id and variant bytes below the subtype do not matter.
    for (uint32_t rest : {0x0000U, 0x0003U, 0x0A0302U, 0xFFFFFFU}) {
        FakeFunctionUnit unit;
        // The shift puts the subtype into the top byte: 7 << 24 | 0x0A0302 gives 0x070A0302, and
        // 0xFFFFFF fills every lower bit to show that none of them changes the answer.
        unit.functionGroupType = subtype << 24 | rest;
        QCOMPARE(isQuickselectCHZone(&unit), ch);
        QCOMPARE(isQuickselectDHWZone(&unit), dhw);
    }
}

void TestQuickselectZones::nullUnit()
{
    // A null unit is answered with false by both checks.
    QVERIFY(!isQuickselectCHZone(nullptr));
    QVERIFY(!isQuickselectDHWZone(nullptr));
}

TAVRINO_TEST_GUILESS_MAIN(TestQuickselectZones)
#include "tst_quickselectzones.moc"
