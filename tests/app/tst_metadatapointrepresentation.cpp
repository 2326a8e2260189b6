#include "app/metadatapointrepresentation.h"
#include "app/metadatapointrepresentationenum.h"
#include "app/metadatapointrepresentationicon.h"
#include "app/metadatapointrepresentationnumeric.h"
#include "app/metadatapointrepresentationstring.h"
#include "app/metadatapointrepresentationstructure.h"
#include "app/metadatapointrepresentationtimestamp.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/obdmetadatapoint.h"
#include "fakefunctionunit.h"
#include "foundation/iconpaths.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr uint8_t Line = 0;
constexpr uint8_t Node = 3;

} // namespace

class TestMetaDataPointRepresentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void namesFromTheDictionary_data();
    void namesFromTheDictionary();
    void valueTexts_data();
    void valueTexts();
    void temperaturesKeepOneDecimal();
    void readOnlySetsTheItemType();
    void factoryPicksTheKind_data();
    void factoryPicksTheKind();
    void zoneIconShowsItsIcon();
    void withoutDatapoint();
    void availability();

private:
    // The node's datapoint of the sample dictionary's entry.
    MetaDataPoint *dataPoint(uint16_t index, int entrySubIndex = 0, int subIndex = 0);
    const ObjectDictionaryHelper &dictionary() const { return *ObjectDictionaryHelper::getInstance(); }

    DataPointBench m_bench{Line, Node};
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::unique_ptr<ObdMetaDataPointEnum> m_zoneIconEntry;
};

void TestMetaDataPointRepresentation::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestMetaDataPointRepresentation::init()
{
    m_bench.setUp();
}

void TestMetaDataPointRepresentation::cleanup()
{
    m_dataPoints.clear();
    m_bench.tearDown();
}

void TestMetaDataPointRepresentation::cleanupTestCase()
{
    closeSampleDictionary();
}

MetaDataPoint *TestMetaDataPointRepresentation::dataPoint(uint16_t index, int entrySubIndex, int subIndex)
{
    const ObdMetaDataPoint *entry = dictionary().getDataPoint(index, entrySubIndex);
    if (!entry)
        return nullptr;
    m_dataPoints.emplace_back(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, subIndex));
    return m_dataPoints.back().get();
}

void TestMetaDataPointRepresentation::namesFromTheDictionary_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<bool>("withInstanceNumber");
    QTest::addColumn<QString>("suffix");
    // 0x340F is an array of zone names, 0x300F a single name.
    QTest::newRow("array element 2, numbered") << 0x340F << 2 << true << " 2";
    QTest::newRow("array element 2, plain") << 0x340F << 2 << false << "";
    QTest::newRow("array element 0, numbered") << 0x340F << 0 << true << "";
    QTest::newRow("no array, numbered") << 0x300F << 0 << true << "";
}

void TestMetaDataPointRepresentation::namesFromTheDictionary()
{
    QFETCH(int, index);
    QFETCH(int, subIndex);
    QFETCH(bool, withInstanceNumber);
    QFETCH(QString, suffix);
    MetaDataPoint *point = dataPoint(uint16_t(index), 0, subIndex);
    QVERIFY(point);
    QCOMPARE(point->getSubIndex(), subIndex);
    MetaDataPointRepresentationString row(point, withInstanceNumber);
    const QString shortName = dictionary().getDataPointName(uint32_t(index), subIndex, 1);
    QVERIFY(!shortName.isEmpty());
    QCOMPARE(row.name(), shortName + suffix);
    QCOMPARE(row.description(), dictionary().getDataPointName(uint32_t(index), subIndex, 3));
    QCOMPARE(row.symbolicName(), point->getFriendlyName());
    QCOMPARE(row.getDataPointType(), int(point->getObdMetaDataPoint()->dataType));
}

void TestMetaDataPointRepresentation::valueTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("entrySubIndex");
    QTest::addColumn<QByteArray>("raw"); // empty: the read fails
    QTest::addColumn<QString>("text");
    QTest::newRow("numeric, decimals from the gain") << 0x3420 << 1 << hex("9600") << "1.50 bar";
    QTest::newRow("numeric unreadable") << 0x3420 << 1 << QByteArray() << "--";
    QTest::newRow("enumeration") << 0x3403 << 0 << hex("01") << "Manual";
    QTest::newRow("enumeration unreadable") << 0x3403 << 0 << QByteArray() << "--";
    QTest::newRow("text trimmed") << 0x300F << 0 << QByteArray("  Boiler  ") << "Boiler";
    QTest::newRow("text of blanks") << 0x300F << 0 << QByteArray("    ") << "--";
    QTest::newRow("text beyond ASCII only") << 0x300F << 0 << QByteArray("\xc3\xa9\xc3\xa8") << "--";
    QTest::newRow("timestamp not set") << 0x3042 << 0 << hex("000000000000") << "NOT_SET";
    QTest::newRow("structure") << 0x503F << 0 << hex("00") << "";
}

void TestMetaDataPointRepresentation::valueTexts()
{
    QFETCH(int, index);
    QFETCH(int, entrySubIndex);
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    if (!raw.isEmpty())
        m_bench.bus.setValue(Line, Node, uint16_t(index), uint8_t(entrySubIndex), raw);
    MetaDataPoint *point = dataPoint(uint16_t(index), entrySubIndex, entrySubIndex);
    QVERIFY(point);
    std::unique_ptr<MetaDataPointRepresentation> row(MetaDataPointRepresentation::create(point, false));
    QVERIFY(row);
    QCOMPARE(row->getValueText(), text);
    QCOMPARE(row->value(), text);
}

void TestMetaDataPointRepresentation::temperaturesKeepOneDecimal()
{
    // The first zone's flow temperature: zone datapoints are kept per zone.
    m_bench.bus.setValue(Line, Node, 0x3400, 1, hex("d700")); // 21.5
    MetaDataPoint *point = dataPoint(0x3400, 0, 1);
    for (int decimals : {0, 2, -1}) {
        MetaDataPointRepresentationNumeric row(point, decimals, false);
        QVERIFY2(row.value().startsWith(QStringLiteral("21.5")), qPrintable(row.value()));
    }
    MetaDataPointRepresentationNumeric pressure(dataPoint(0x3420, 1, 1), 0, false);
    m_bench.bus.setValue(Line, Node, 0x3420, 1, hex("9600"));
    pressure.updateValue();
    QCOMPARE(pressure.value(), QStringLiteral("2 bar"));
}

void TestMetaDataPointRepresentation::readOnlySetsTheItemType()
{
    // A signal is read-only, a parameter settable.
    MetaDataPoint *flowTemperature = dataPoint(0x3400);
    flowTemperature->setSignalOrCounter(true);
    MetaDataPointRepresentationNumeric signal(flowTemperature, -1, false);
    QVERIFY(signal.readOnly());
    QCOMPARE(signal.itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
    MetaDataPointRepresentationEnum parameter(dataPoint(0x3403), false);
    QVERIFY(!parameter.readOnly());
    QCOMPARE(parameter.itemType(), MenuItemRepresentation::DATAPOINT_SETTABLE);

    QSignalSpy types(&signal, &MenuItemRepresentation::itemTypeChanged);
    signal.setReadOnly(false);
    QCOMPARE(signal.itemType(), MenuItemRepresentation::DATAPOINT_SETTABLE);
    signal.setReadOnly(false);
    QCOMPARE(types.count(), 1);
    // Through the meta-object too, as QML would call it.
    QVERIFY(QMetaObject::invokeMethod(&parameter, "setReadOnly", Q_ARG(bool, true)));
    QCOMPARE(parameter.itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
}

void TestMetaDataPointRepresentation::factoryPicksTheKind_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rowClass");
    QTest::newRow("numeric") << 0x3400 << "MetaDataPointRepresentationNumeric";
    QTest::newRow("enumeration") << 0x3403 << "MetaDataPointRepresentationEnum";
    QTest::newRow("text") << 0x300F << "MetaDataPointRepresentationString";
    QTest::newRow("octets") << 0x2005 << "MetaDataPointRepresentationString";
    QTest::newRow("timestamp") << 0x3042 << "MetaDataPointRepresentationTimestamp";
    QTest::newRow("structure") << 0x503F << "MetaDataPointRepresentationStructure";
}

void TestMetaDataPointRepresentation::factoryPicksTheKind()
{
    QFETCH(int, index);
    QFETCH(QString, rowClass);
    MetaDataPoint *point = dataPoint(uint16_t(index));
    QVERIFY(point);
    std::unique_ptr<MetaDataPointRepresentation> row(MetaDataPointRepresentation::create(point, false));
    QVERIFY(row);
    QCOMPARE(QString::fromLatin1(row->metaObject()->className()), rowClass);
    QCOMPARE(row->parent(), nullptr);
    QCOMPARE(row->getMetaDataPoint(), point);
}

void TestMetaDataPointRepresentation::zoneIconShowsItsIcon()
{
    m_zoneIconEntry = std::make_unique<ObdMetaDataPointEnum>();
    m_zoneIconEntry->Index = 0x3463;
    m_zoneIconEntry->EnumName = QStringLiteral("ZoneIconType");
    auto point = m_bench.make<MetaDataPointEnum>(m_zoneIconEntry.get());
    m_bench.bus.setValue(Line, Node, 0x3463, 0, hex("01"));
    std::unique_ptr<MetaDataPointRepresentation> row(MetaDataPointRepresentation::create(point.get(), false));
    QCOMPARE(QString::fromLatin1(row->metaObject()->className()),
             QStringLiteral("MetaDataPointRepresentationIcon"));
    QCOMPARE(row->icon(), getZoneIconPath(1, false, false));
    QCOMPARE(row->iconSelected(), getZoneIconPath(1, true, false));
    // The value shows as the enumeration's text of the dictionary.
    QCOMPARE(row->value(), QStringLiteral("All zones"));
    row.reset();

    m_bench.bus.failAllReads = true;
    MetaDataPointRepresentationIcon unreadable(point.get(), false);
    QCOMPARE(unreadable.value(), QStringLiteral("--"));
    QVERIFY(unreadable.icon().isEmpty());
}

void TestMetaDataPointRepresentation::withoutDatapoint()
{
    MetaDataPointRepresentationNumeric row(nullptr, -1, true);
    QVERIFY(row.name().isEmpty());
    QVERIFY(row.value().isEmpty());
    QCOMPARE(row.itemType(), MenuItemRepresentation::STATIC_MENU);
    QVERIFY(row.parentName().isEmpty());
    QVERIFY(!row.isAvailable());
    QVERIFY(!MetaDataPointRepresentation::create(nullptr, false));
}

void TestMetaDataPointRepresentation::availability()
{
    // No function unit: always there.
    MetaDataPointRepresentationEnum free(dataPoint(0x3403), false);
    QVERIFY(free.isAvailable());

    FakeFunctionUnit unit(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 1"));
    IMetaDataPoint *ofUnit = unit.getMetaDataPoint(0x3403, -1);
    QVERIFY(ofUnit);
    MetaDataPointRepresentationEnum row(ofUnit, false);
    QVERIFY(row.isAvailable());
    QCOMPARE(row.parentName(), QStringLiteral("Zone 1"));
}

QTEST_MAIN(TestMetaDataPointRepresentation)
#include "tst_metadatapointrepresentation.moc"
