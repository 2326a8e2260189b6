/*
 * Tests createDerivedMetaDataPoint, which builds a MetaDataPoint subclass for a dictionary entry.
 * The entry's class picks the kind, and each kind answers qt_metacast for exactly one of five
 * datapoint interfaces. A properties record sets the sub-index, and an unknown entry yields null
 * along with one logged error. The sample dictionary is opened once for the case, and the bench
 * supplying node and handler is set up and torn down around each test.
 */
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapoints/metadatapointstructure.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

class TestDatapointMapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void kindOfEveryEntryClass_data();
    void kindOfEveryEntryClass();
    void numericWithoutDecodableType();
    void propertiesRecordGivesTheSubIndex();
    void unknownEntry();

private:
    // Wraps the raw pointer so each test owns and deletes the result; by default there is no
    // properties record and the sub-index is 0.
    std::unique_ptr<MetaDataPoint> create(const ObdMetaDataPoint *entry, const DatapointProperties *record = nullptr,
                                          int subIndex = 0)
    {
        return std::unique_ptr<MetaDataPoint>(
            createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, record, subIndex));
    }

    // One bench, reused by every test; init and cleanup call setUp and tearDown around each.
    DataPointBench m_bench{0, 3};
};

void TestDatapointMapper::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestDatapointMapper::init()
{
    m_bench.setUp();
}

void TestDatapointMapper::cleanup()
{
    m_bench.tearDown();
}

void TestDatapointMapper::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestDatapointMapper::kindOfEveryEntryClass_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<QString>("kind"); // the datapoint interface it offers
    // Entries of the sample dictionary.
    QTest::newRow("I16") << 0x3400 << 0 << "IMetaDataPointNumeric";
    QTest::newRow("U32") << 0x3480 << 0 << "IMetaDataPointNumeric";
    QTest::newRow("enumeration") << 0x3403 << 0 << "IMetaDataPointEnum";
    QTest::newRow("visible string") << 0x340F << 0 << "IMetaDataPointString";
    QTest::newRow("octet string") << 0x2005 << 0 << "IMetaDataPointString";
    QTest::newRow("time of day") << 0x3042 << 0 << "IMetaDataPointTimestamp";
    QTest::newRow("structure") << 0x503F << 0 << "IMetaDataPointStructure";
}

void TestDatapointMapper::kindOfEveryEntryClass()
{
    QFETCH(int, index);
    QFETCH(int, subIndex);
    QFETCH(QString, kind);
    const ObdMetaDataPoint *entry = qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(index, subIndex);
    QVERIFY(entry);
    LogCapture capture;
    auto dp = create(entry);
    QVERIFY(dp);
    QVERIFY(dp->inherits("MetaDataPoint"));
    // qt_metacast returns non-null only for an interface the object implements.
    QVERIFY(dp->qt_metacast(qPrintable(kind)));
    QCOMPARE(dp->getObdMetaDataPoint(), entry);
    QCOMPARE(int(dp->getIndex()), index);
    // Creating a known entry logs nothing.
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));

    // Each kind has exactly its own interface.
    for (const char *other : {"IMetaDataPointNumeric", "IMetaDataPointEnum", "IMetaDataPointString",
                              "IMetaDataPointTimestamp", "IMetaDataPointStructure"}) {
        if (kind != QLatin1String(other))
            QVERIFY2(!dp->qt_metacast(other), other);
    }
}

void TestDatapointMapper::numericWithoutDecodableType()
{
    // The class decides, not the type code.
    for (uint32_t type : {uint32_t(ObdDataType::Real32), uint32_t(ObdDataType::U64)}) {
        // Built directly from a type code, outside the sample dictionary, at index 0x3499.
        ObdMetaDataPointNumeric entry(type, 0x3499, 0);
        auto dp = create(&entry);
        QVERIFY(dynamic_cast<MetaDataPointNumeric *>(dp.get()));
        bool ok = true;
        // For these type codes, getValue reports failure through ok.
        dynamic_cast<MetaDataPointNumeric *>(dp.get())->getValue(&ok, 1);
        QVERIFY(!ok);
    }
}

void TestDatapointMapper::propertiesRecordGivesTheSubIndex()
{
    const ObdMetaDataPoint *entry = qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(0x3403, 0);
    DatapointProperties record;
    record.subIndex = 4;
    // The record's sub-index 4 takes precedence over the 0 passed in.
    auto dp = create(entry, &record, 0);
    QVERIFY(dynamic_cast<MetaDataPointEnum *>(dp.get()));
    QCOMPARE(dp->getSubIndex(), 4);
    // Pointer equality shows that the object keeps the record's address.
    QCOMPARE(dp->getDatapointProperties(), &record);
}

void TestDatapointMapper::unknownEntry()
{
    ObdMetaDataPointUnknown entry;
    entry.Index = 0x1234;
    LogCapture capture;
    // An unknown entry yields null instead of an object.
    QVERIFY(!create(&entry, nullptr, 2));
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    // The message gives index.sub-index and type 0.
    QVERIFY(lines.first().contains(QStringLiteral("Casting of ObdMetaDataPoint failed for 0x1234.2 type=0")));
    QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    QVERIFY(lines.first().contains(QStringLiteral("datapointmapper.cpp:")));
    QVERIFY(lines.first().contains(QStringLiteral("createDerivedMetaDataPoint()")));
}

TAVRINO_TEST_GUILESS_MAIN(TestDatapointMapper)
#include "tst_datapointmapper.moc"
