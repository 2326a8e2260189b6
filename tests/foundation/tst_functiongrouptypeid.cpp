/*
 * Checks how FunctionGroupTypeId reads numbers shaped like "FG3400_A_01": four hex digits give the
 * id, the variant letter maps X to 0, A to 1 and B to 2, and the last two hex digits give the
 * subtype. Text that does not fit leaves all three fields zero. It also checks packing into a
 * 32-bit key and back, and the meta-object identity of a bare DomainObject.
 */
#include "foundation/domainobject.h"
#include "foundation/functiongrouptypeid.h"
#include "testmain.h"

#include <QtTest>

class TestFunctionGroupTypeId : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void keyPacking();
    void packedTypes_data();
    void packedTypes();
    void domainObjectIdentity();
};

void TestFunctionGroupTypeId::parse_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("subtype");
    QTest::newRow("variant A") << "FG3400_A_01" << 0x3400 << 1 << 1;
    QTest::newRow("variant X") << "FG3400_X_01" << 0x3400 << 0 << 1;
    // The subtype is hexadecimal: "0A" reads as 10.
    QTest::newRow("variant B") << "FG1201_B_0A" << 0x1201 << 2 << 10;
    QTest::newRow("id beyond signed 32 bits") << "FG8000_X_01" << 0 << 0 << 0;
    QTest::newRow("not hexadecimal") << "FGzz00_X_01" << 0 << 0 << 0;
    // Any failed row expects id, variant and subtype all zero, not a partly filled result.
    QTest::newRow("lower-case variant is not replaced") << "FG3400_a_01" << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void TestFunctionGroupTypeId::parse()
{
    QFETCH(QString, number);
    const FunctionGroupTypeId id(number);
    QTEST(int(id.id), "id");
    QTEST(int(id.variant), "variant");
    QTEST(int(id.subtype), "subtype");
}

void TestFunctionGroupTypeId::keyPacking()
{
    const FunctionGroupTypeId id(0x3400, 1, 2);
    // The id fills the low 16 bits, the variant bits 16 to 23, the subtype bits 24 to 31: 0x3400
    // with 1 and 2 gives 0x02013400.
    QCOMPARE(id.toKey(), uint32_t(0x3400 + 1 * 65536 + 2 * 16777216));
    QVERIFY(FunctionGroupTypeId::fromKey(id.toKey()) == id);
    // All fields at their maximum fill the key exactly, with no field spilling into another.
    QCOMPARE(FunctionGroupTypeId(0xFFFF, 0xFF, 0xFF).toKey(), 0xFFFFFFFFu);
}

void TestFunctionGroupTypeId::packedTypes_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<uint>("packed");
    // "FG0101_A_02" packs subtype 0x02, variant 1 and id 0x0101 into 0x02010101.
    QTest::newRow("zone") << "FG0101_A_02" << 0x02010101u;
    QTest::newRow("modulating burner") << "FG1001_A_62" << 0x62011001u;
    // Variant X and subtype 00 add nothing, leaving only the id 0x140.
    QTest::newRow("hot-water primary") << "FG0140_X_00" << 0x140u;
}

void TestFunctionGroupTypeId::packedTypes()
{
    QFETCH(QString, number);
    QFETCH(uint, packed);
    QCOMPARE(FunctionGroupTypeId(number).toKey(), packed);
}

void TestFunctionGroupTypeId::domainObjectIdentity()
{
    DomainObject object;
    QCOMPARE(object.metaObject()->className(), "DomainObject");
    // Casting to its own class name gives back the object's own address.
    QCOMPARE(object.qt_metacast("DomainObject"), static_cast<void *>(&object));
    QVERIFY(!object.parent());
}

TAVRINO_TEST_GUILESS_MAIN(TestFunctionGroupTypeId)
#include "tst_functiongrouptypeid.moc"
