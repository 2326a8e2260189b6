/*
 * Checks how datapoint rows for menus are built and shown: names and descriptions from the sample
 * dictionary, value texts for each datapoint kind, decimals, the read-only state, the factory's
 * choice of row class, icons, availability, remaining time, and which editor a selection opens.
 * Each test takes its datapoints from a bench on a fake bus. init sets the bench up. cleanup drops
 * the datapoints made during the test before tearing the bench down, so no point outlives the
 * bench it was made on. Values go on the bus before a row is made, or the row is refreshed with
 * updateValue, because a new row already holds its text. Selections are watched through a
 * NavigationProbe.
 */
#include "app/datamodel.h"
#include "app/metadatapointrepresentation.h"
#include "app/metadatapointrepresentationautoicon.h"
#include "app/metadatapointrepresentationenum.h"
#include "app/metadatapointrepresentationicon.h"
#include "app/metadatapointrepresentationnumeric.h"
#include "app/metadatapointrepresentationstring.h"
#include "app/metadatapointrepresentationstructure.h"
#include "app/metadatapointrepresentationtimestamp.h"
#include "app/metadatapointrepresentationtimestampremaining.h"
#include "appliance/operatingmodedatapoint.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapoints/metadatapointtimestamp.h"
#include "dictionary/datapointproperties.h"
#include "dictionary/obdmetadatapoint.h"
#include "editors/editorscreenmodels.h"
#include "fakefunctionunit.h"
#include "fixedlocaltime.h"
#include "logcapture.h"
#include "foundation/iconpaths.h"
#include "navigationprobe.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

} // namespace

class TestMetaDataPointRepresentation : public QObject
{
    Q_OBJECT

    // The node under test on the fake bus.
    static constexpr uint8_t Node = 3;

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
    void decimalsSetLaterShowAtOnce_data();
    void decimalsSetLaterShowAtOnce();
    void readOnlySetsTheItemType();
    void factoryPicksTheKind_data();
    void factoryPicksTheKind();
    void zoneIconShowsItsIcon();
    void withoutDatapoint();
    void computedDatapointNamesItself();
    void availability();
    void remainingTime_data();
    void remainingTime();
    void autoIconNamesItsIcons();
    void selectionOpensTheEditor_data();
    void selectionOpensTheEditor();
    void readOnlyRowsRefuse_data();
    void readOnlyRowsRefuse();
    void rowsWithoutTheirView();

private:
    // A row of the kind named in the selection tables, made settable.
    std::unique_ptr<MetaDataPointRepresentation> makeRow(const QString &kind);
    // The node's datapoint of the sample dictionary's entry.
    MetaDataPoint *dataPoint(uint16_t index, int entrySubIndex = 0, int subIndex = 0);
    // The sample dictionary opened in initTestCase; it can be used only until cleanupTestCase
    // closes it.
    const ObjectDictionaryHelper &dictionary() const { return *ObjectDictionaryHelper::getInstance(); }

    // Made with the node number above; its node and handler are passed to every datapoint made
    // here.
    DataPointBench m_bench{Line, Node};
    // Owns the datapoints that dataPoint() makes; cleared in cleanup before the bench is torn
    // down.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    // A dictionary entry built by hand in initTestCase, naming the zone icon enumeration, so the
    // factory answers with the icon row.
    std::unique_ptr<ObdMetaDataPointEnum> m_zoneIconEntry;
    std::unique_ptr<ObdMetaDataPointNumeric> m_hoursMinutesEntry;
    // Owns the points that makeRow builds straight from the bench; cleared in cleanup together
    // with m_dataPoints.
    std::vector<std::unique_ptr<IMetaDataPoint>> m_madePoints;
    // 0 to 400 by 1 gives 401 steps, over the limit of 50, so the selection table expects the
    // barrel screen.
    DatapointProperties m_wideRange;
    // The wide range with its maximum cut to 40: 41 steps, within 50, so the selection table
    // expects the list screen.
    DatapointProperties m_narrowRange;
};

void TestMetaDataPointRepresentation::initTestCase()
{
    // Every lookup below needs the sample dictionary, and a failure here stops the whole test
    // case.
    QVERIFY(openSampleDictionary());
    // Done once, before any test selects a row and opens an editor screen with its model.
    registerEditorScreenModels();
    m_zoneIconEntry = std::make_unique<ObdMetaDataPointEnum>();
    m_zoneIconEntry->Index = 0x3463;
    m_zoneIconEntry->EnumName = QStringLiteral("ZoneIconType");
    // A switch time of day in tens of minutes.
    m_hoursMinutesEntry = std::make_unique<ObdMetaDataPointNumeric>(ObdDataType::U8, 0x3437, 0);
    m_hoursMinutesEntry->Gain = 1.0;
    m_hoursMinutesEntry->Unit = QStringLiteral("HoursMinutes");
    // More than 50 steps go on the barrels, up to 50 in a list.
    m_wideRange.objectIndex = 0x3420;
    m_wideRange.subIndex = 1;
    m_wideRange.minimum = 0;
    m_wideRange.maximum = 400;
    m_wideRange.increment = 1;
    // Copied first and then only the maximum narrowed, so both ranges keep the same index,
    // sub-index, minimum and increment.
    m_narrowRange = m_wideRange;
    m_narrowRange.maximum = 40;
}

void TestMetaDataPointRepresentation::init()
{
    // Each test starts from a freshly set up bench, so bus values and read counts of one test do
    // not reach the next.
    m_bench.setUp();
}

void TestMetaDataPointRepresentation::cleanup()
{
    // The datapoints go first because they were made with the bench's node and handler.
    m_dataPoints.clear();
    m_madePoints.clear();
    m_bench.tearDown();
}

void TestMetaDataPointRepresentation::cleanupTestCase()
{
    closeSampleDictionary();
}

MetaDataPoint *TestMetaDataPointRepresentation::dataPoint(uint16_t index, int entrySubIndex, int subIndex)
{
    // A missing dictionary entry gives null, so callers can check the result with QVERIFY.
    const ObdMetaDataPoint *entry = dictionary().getDataPoint(index, entrySubIndex);
    if (!entry)
        return nullptr;
    // entrySubIndex picks the dictionary entry and subIndex the element of the node's datapoint;
    // the vector keeps ownership until cleanup.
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
    // The second argument asks for the instance number after the name.
    MetaDataPointRepresentationString row(point, withInstanceNumber);
    // The row's name must start with the level 1 name, and its description must equal the level 3
    // name.
    const QString shortName = dictionary().getDataPointName(uint32_t(index), subIndex, 1);
    // With an empty short name the suffix check below would prove nothing.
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
    // Read low byte first, 96 00 is 150; with the gain's two decimals that shows as 1.50.
    QTest::newRow("numeric, decimals from the gain") << 0x3420 << 1 << hex("9600") << "1.50 bar";
    QTest::newRow("numeric unreadable") << 0x3420 << 1 << QByteArray() << "--";
    QTest::newRow("enumeration") << 0x3403 << 0 << hex("01") << "Manual";
    QTest::newRow("enumeration unreadable") << 0x3403 << 0 << QByteArray() << "--";
    // Blanks around the text are trimmed. Text of blanks only, or of bytes beyond ASCII, shows as
    // the placeholder.
    QTest::newRow("text trimmed") << 0x300F << 0 << QByteArray("  Boiler  ") << "Boiler";
    QTest::newRow("text of blanks") << 0x300F << 0 << QByteArray("    ") << "--";
    QTest::newRow("text beyond ASCII only") << 0x300F << 0 << QByteArray("\xc3\xa9\xc3\xa8") << "--";
    QTest::newRow("timestamp not set") << 0x3042 << 0 << hex("000000000000") << "NOT_SET";
    // A structure row shows no value text.
    QTest::newRow("structure") << 0x503F << 0 << hex("00") << "";
}

void TestMetaDataPointRepresentation::valueTexts()
{
    QFETCH(int, index);
    QFETCH(int, entrySubIndex);
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    // An empty raw value is never put on the bus, so the read fails and the row shows the
    // placeholder.
    if (!raw.isEmpty())
        m_bench.bus.setValue(Line, Node, uint16_t(index), uint8_t(entrySubIndex), raw);
    // The same sub-index picks both the dictionary entry and the node's element.
    MetaDataPoint *point = dataPoint(uint16_t(index), entrySubIndex, entrySubIndex);
    QVERIFY(point);
    std::unique_ptr<MetaDataPointRepresentation> row(MetaDataPointRepresentation::create(point, false));
    QVERIFY(row);
    // Both getters are checked, since each of them must give the same text.
    QCOMPARE(row->getValueText(), text);
    QCOMPARE(row->value(), text);
}

void TestMetaDataPointRepresentation::temperaturesKeepOneDecimal()
{
    // The first zone's flow temperature: zone datapoints are kept per zone.
    m_bench.bus.setValue(Line, Node, 0x3400, 1, hex("d700")); // 21.5
    MetaDataPoint *point = dataPoint(0x3400, 0, 1);
    // Whatever decimals are asked for, -1 meaning the gain's own, the temperature still starts
    // with 21.5: asking for none does not round it away.
    for (int decimals : {0, 2, -1}) {
        MetaDataPointRepresentationNumeric row(point, decimals, false);
        QVERIFY2(row.value().startsWith(QStringLiteral("21.5")), qPrintable(row.value()));
    }
    // A pressure follows the decimals it is given: 0 decimals turns 1.50 into 2 bar.
    MetaDataPointRepresentationNumeric pressure(dataPoint(0x3420, 1, 1), 0, false);
    m_bench.bus.setValue(Line, Node, 0x3420, 1, hex("9600"));
    // The row was made before the value was put on the bus, so it shows the value only after a
    // refresh.
    pressure.updateValue();
    QCOMPARE(pressure.value(), QStringLiteral("2 bar"));
}

void TestMetaDataPointRepresentation::decimalsSetLaterShowAtOnce_data()
{
    QTest::addColumn<QByteArray>("raw"); // empty: the read fails
    QTest::addColumn<int>("made"); // the decimals the row is made with
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    // The water pressure (gain 0.01) as the tiles show it: one decimal.
    QTest::newRow("fewer decimals") << hex("9800") << -1 << 1 << "1.52 bar" << "1.5 bar";
    QTest::newRow("more decimals") << hex("9600") << -1 << 3 << "1.50 bar" << "1.500 bar";
    // Made with 0 decimals, 1.52 rounds to 2 bar; -1 then brings back the gain's two decimals.
    QTest::newRow("back to the gain's") << hex("9800") << 0 << -1 << "2 bar" << "1.52 bar";
    // The form does not change, so the check below expects no valueChanged.
    QTest::newRow("the same") << hex("9800") << 1 << 1 << "1.5 bar" << "1.5 bar";
    // Without a value, the decimals change nothing: the placeholder stays.
    QTest::newRow("unreadable") << QByteArray() << -1 << 1 << "--" << "--";
}

// A tile that gives its value's decimals after making the row shows that
// form at once, without reading the bus again: never "1.52 bar" first.
void TestMetaDataPointRepresentation::decimalsSetLaterShowAtOnce()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, made);
    QFETCH(int, decimals);
    QFETCH(QString, first);
    QFETCH(QString, then);
    if (!raw.isEmpty())
        m_bench.bus.setValue(Line, Node, 0x3420, 1, raw);
    MetaDataPointRepresentationNumeric row(dataPoint(0x3420, 1, 1), made, false);
    QCOMPARE(row.value(), first);
    QSignalSpy changes(&row, &MenuItemRepresentation::valueChanged);
    // The read count is taken before the change, to show that setDecimals reformats the value the
    // row holds and does not read the bus.
    const int reads = m_bench.bus.syncReadCount;
    row.setDecimals(decimals);
    QCOMPARE(row.value(), then);
    // valueChanged is emitted only when the shown text differs.
    QCOMPARE(changes.count(), first == then ? 0 : 1);
    QCOMPARE(m_bench.bus.syncReadCount, reads);
    // The next refresh reads again and keeps the form.
    row.updateValue();
    QCOMPARE(row.value(), then);
}

void TestMetaDataPointRepresentation::readOnlySetsTheItemType()
{
    // A signal is read-only, a parameter settable.
    MetaDataPoint *flowTemperature = dataPoint(0x3400);
    // Marked as a signal, the datapoint makes its row read-only.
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
    // The second call changes nothing, so there is only the one itemTypeChanged from the first
    // call.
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
    // An octet entry is shown as text too.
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
    // The class name, taken through the meta-object, tells which subclass create() returned.
    QCOMPARE(QString::fromLatin1(row->metaObject()->className()), rowClass);
    // The row comes without a parent, so nothing but the unique_ptr here deletes it.
    QCOMPARE(row->parent(), nullptr);
    QCOMPARE(row->getMetaDataPoint(), point);
}

void TestMetaDataPointRepresentation::zoneIconShowsItsIcon()
{
    // Built on the hand-made entry, so create() answers with the icon row for the zone icon
    // enumeration.
    auto point = m_bench.make<MetaDataPointEnum>(m_zoneIconEntry.get());
    m_bench.bus.setValue(Line, Node, 0x3463, 0, hex("01"));
    std::unique_ptr<MetaDataPointRepresentation> row(MetaDataPointRepresentation::create(point.get(), false));
    QCOMPARE(QString::fromLatin1(row->metaObject()->className()),
             QStringLiteral("MetaDataPointRepresentationIcon"));
    // The icon path comes from the value 1; the selected icon differs only in the second argument.
    QCOMPARE(row->icon(), getZoneIconPath(1, false, false));
    QCOMPARE(row->iconSelected(), getZoneIconPath(1, true, false));
    // The value shows as the enumeration's text of the dictionary.
    QCOMPARE(row->value(), QStringLiteral("All zones"));
    // The first row is deleted before every read is made to fail.
    row.reset();

    // With every read failing, the new row shows the placeholder and chooses no icon.
    m_bench.bus.failAllReads = true;
    MetaDataPointRepresentationIcon unreadable(point.get(), false);
    QCOMPARE(unreadable.value(), QStringLiteral("--"));
    QVERIFY(unreadable.icon().isEmpty());
}

void TestMetaDataPointRepresentation::withoutDatapoint()
{
    // Made with a null datapoint, the row has no name, value or parent name, counts as a static
    // menu and is not available.
    MetaDataPointRepresentationNumeric row(nullptr, -1, true);
    QVERIFY(row.name().isEmpty());
    QVERIFY(row.value().isEmpty());
    QCOMPARE(row.itemType(), MenuItemRepresentation::STATIC_MENU);
    QVERIFY(row.parentName().isEmpty());
    QVERIFY(!row.isAvailable());
    // The factory gives null, not a row, when it gets no datapoint.
    QVERIFY(!MetaDataPointRepresentation::create(nullptr, false));
}

void TestMetaDataPointRepresentation::computedDatapointNamesItself()
{
    // The operating mode is computed from other datapoints: it has no
    // address in the dictionary, and no lookup there may fail for it.
    OperatingModeDataPoint mode(&m_bench.node);
    // Collects the log lines, so the check below can show that no dictionary lookup failed.
    LogCapture log;
    std::unique_ptr<MetaDataPointRepresentation> row(MetaDataPointRepresentation::create(&mode, true));
    QVERIFY(row);
    // The name and the description are the keys the datapoint gives for itself.
    QCOMPARE(row->name(), QStringLiteral("OPERATING_MODE_SHORT_DESCRIPTION"));
    QCOMPARE(row->description(), QStringLiteral("OPERATING_MODE_LONG_DESCRIPTION"));
    QCOMPARE(log.linesContaining(QStringLiteral("OBD Datapoint")), QStringList());
}

void TestMetaDataPointRepresentation::availability()
{
    // No function unit: always there.
    MetaDataPointRepresentationEnum free(dataPoint(0x3403), false);
    QVERIFY(free.isAvailable());

    // A function unit named Zone 1 on the bench's node; its datapoint gives that name to the row
    // as the parent name.
    FakeFunctionUnit unit(&m_bench.node, &m_bench.handler, QStringLiteral("Zone 1"));
    IMetaDataPoint *ofUnit = unit.getMetaDataPoint(0x3403, -1);
    QVERIFY(ofUnit);
    MetaDataPointRepresentationEnum row(ofUnit, false);
    QVERIFY(row.isAvailable());
    QCOMPARE(row.parentName(), QStringLiteral("Zone 1"));
}

void TestMetaDataPointRepresentation::remainingTime_data()
{
    QTest::addColumn<int>("minutesAhead"); // 0: not set
    QTest::addColumn<QString>("text");
    QTest::newRow("90 minutes ahead") << 90 << "01:30 REMAINING";
    // More than a day shows as hours past 24, not as days.
    QTest::newRow("a day and a minute ahead") << 24 * 60 + 1 << "24:01 REMAINING";
    // A time already passed shows as not set, the same as no time at all.
    QTest::newRow("passed") << -5 << "TIMESTAMP_REMAINING_NOT_SET";
    QTest::newRow("not set") << 0 << "TIMESTAMP_REMAINING_NOT_SET";
}

void TestMetaDataPointRepresentation::remainingTime()
{
    QFETCH(int, minutesAhead);
    QFETCH(QString, text);
    // A fixed clock, so the minutes left are exact.
    FixedLocalTime clock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    auto *end = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(0x3042));
    QVERIFY(end);
    // Zero minutes sets an empty date, which the row shows as not set.
    QVERIFY(end->setValue(minutesAhead ? KVODate(clock.now.addSecs(60 * minutesAhead)) : KVODate()));
    MetaDataPointRepresentationTimestampRemaining row(end, false);
    QCOMPARE(row.value(), text);

    // When every read fails, a refresh shows not set instead of keeping the last text.
    m_bench.bus.failAllReads = true;
    row.updateValue();
    QCOMPARE(row.value(), QStringLiteral("TIMESTAMP_REMAINING_NOT_SET"));
}

void TestMetaDataPointRepresentation::autoIconNamesItsIcons()
{
    // Value 1 of this enumeration reads Manual.
    m_bench.bus.setValue(Line, Node, 0x3403, 0, hex("01"));
    // The icon name is the prefix followed by the value text: Mode_ and Manual give Mode_Manual.
    MetaDataPointRepresentationAutoIcon row(dataPoint(0x3403), QStringLiteral("Mode_"), false);
    QCOMPARE(row.value(), QStringLiteral("Manual"));
    QCOMPARE(row.icon(), getIconPath(QStringLiteral("Mode_Manual"), false, false));
    QCOMPARE(row.iconSelected(), getIconPath(QStringLiteral("Mode_Manual"), true, false));

    // The icons follow the value.
    QSignalSpy icons(&row, &MenuItemRepresentation::iconChanged);
    m_bench.bus.setValue(Line, Node, 0x3403, 0, hex("00"));
    row.updateValue();
    // One new value gives one iconChanged.
    QCOMPARE(icons.count(), 1);
    QCOMPARE(row.icon(), getIconPath(QStringLiteral("Mode_") + row.value(), false, false));
    // A refresh with the same value emits nothing.
    row.updateValue();
    QCOMPARE(icons.count(), 1);
}

std::unique_ptr<MetaDataPointRepresentation> TestMetaDataPointRepresentation::makeRow(const QString &kind)
{
    // Points built by the bench go into m_madePoints, which owns them until cleanup; the row gets
    // only a raw pointer.
    auto keep = [this](std::unique_ptr<IMetaDataPoint> point) {
        m_madePoints.push_back(std::move(point));
        return m_madePoints.back().get();
    };
    std::unique_ptr<MetaDataPointRepresentation> row;
    // The kinds are the names in the selection table. Hours and minutes and the zone icon use the
    // entries built by hand, and both ranges add their properties to the dictionary's pressure
    // entry. The automatic icon and remaining time rows are built directly, since create() picks
    // the enumeration and timestamp classes for those datapoints. An unknown kind leaves the row
    // null.
    if (kind == QLatin1String("hours and minutes"))
        row.reset(MetaDataPointRepresentation::create(
            keep(m_bench.make<MetaDataPointNumeric>(m_hoursMinutesEntry.get())), false));
    else if (kind == QLatin1String("wide range"))
        row.reset(MetaDataPointRepresentation::create(
            keep(m_bench.make<MetaDataPointNumeric>(
                dynamic_cast<const ObdMetaDataPointNumeric *>(dictionary().getDataPoint(0x3420, 1)), &m_wideRange, 1)),
            false));
    else if (kind == QLatin1String("narrow range"))
        row.reset(MetaDataPointRepresentation::create(
            keep(m_bench.make<MetaDataPointNumeric>(
                dynamic_cast<const ObdMetaDataPointNumeric *>(dictionary().getDataPoint(0x3420, 1)), &m_narrowRange,
                1)),
            false));
    else if (kind == QLatin1String("enumeration"))
        row.reset(MetaDataPointRepresentation::create(dataPoint(0x3403), false));
    else if (kind == QLatin1String("zone icon"))
        row.reset(MetaDataPointRepresentation::create(
            keep(m_bench.make<MetaDataPointEnum>(m_zoneIconEntry.get())), false));
    else if (kind == QLatin1String("automatic icon"))
        row = std::make_unique<MetaDataPointRepresentationAutoIcon>(dataPoint(0x3403), QStringLiteral("Mode_"), false);
    else if (kind == QLatin1String("text"))
        row.reset(MetaDataPointRepresentation::create(dataPoint(0x300F), false));
    else if (kind == QLatin1String("timestamp"))
        row.reset(MetaDataPointRepresentation::create(dataPoint(0x3042), false));
    else if (kind == QLatin1String("remaining time"))
        row = std::make_unique<MetaDataPointRepresentationTimestampRemaining>(dataPoint(0x3042), false);
    else if (kind == QLatin1String("structure"))
        row.reset(MetaDataPointRepresentation::create(dataPoint(0x503F), false));
    // Made settable whatever the datapoint says, so a selection opens the editor;
    // readOnlyRowsRefuse then sets it read-only again.
    if (row)
        row->setReadOnly(false);
    return row;
}

void TestMetaDataPointRepresentation::selectionOpensTheEditor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("model");
    QTest::newRow("numeric, hours and minutes") << "hours and minutes" << "TimeOfDayScreen" << "TimeOfDayDataModel";
    // The wide range's 401 steps go on barrels; the narrow range's 41 steps go in a list.
    QTest::newRow("numeric, wide range") << "wide range" << "NumericBarrelScreen" << "NumericInputDataModel";
    QTest::newRow("numeric, narrow range") << "narrow range" << "NumericListScreen" << "NumericInputDataModel";
    QTest::newRow("enumeration") << "enumeration" << "EnumParameterScreen" << "EnumInputDataModel";
    QTest::newRow("zone icon") << "zone icon" << "EnumParameterScreen" << "ZoneIconDataModel";
    QTest::newRow("automatic icon") << "automatic icon" << "EnumParameterScreen" << "ZoneIconDataModel";
    QTest::newRow("text") << "text" << "TextInputScreen" << "TextInputDataModel";
    QTest::newRow("timestamp") << "timestamp" << "SetTimestampScreen" << "TimestampInputDataModel";
    QTest::newRow("remaining time") << "remaining time" << "TimeOfDayScreen" << "TimeOfDayTimeStampDataModel";
    // A structure opens a list menu with its own model.
    QTest::newRow("structure") << "structure" << "ListViewMenu" << "StructureInputDataModel";
}

void TestMetaDataPointRepresentation::selectionOpensTheEditor()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(QString, model);
    std::unique_ptr<MetaDataPointRepresentation> row = makeRow(kind);
    QVERIFY(row);
    // The title and description set on the row must reach the editor's model.
    row->setEditorTitle(QStringLiteral("Holiday start"));
    row->setEditorDescription(QStringLiteral("When the holiday starts"));
    NavigationProbe probe;
    row->onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, page);
    QCOMPARE(probe.opened.at(0).modelClass, model);
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    std::shared_ptr<DataModel> editor = probe.topModel();
    QVERIFY(editor);
    QCOMPARE(editor->title(), QStringLiteral("Holiday start"));
    QCOMPARE(editor->description(), QStringLiteral("When the holiday starts"));
    // Opening an editor shows no notification.
    QVERIFY(probe.notifications().isEmpty());
}

void TestMetaDataPointRepresentation::readOnlyRowsRefuse_data()
{
    // The same kinds; the test fetches only the kind and model columns.
    selectionOpensTheEditor_data();
}

void TestMetaDataPointRepresentation::readOnlyRowsRefuse()
{
    QFETCH(QString, kind);
    QFETCH(QString, model);
    std::unique_ptr<MetaDataPointRepresentation> row = makeRow(kind);
    QVERIFY(row);
    // A read-only row shows a notification instead of opening its editor, and writes nothing to
    // the bus.
    row->setReadOnly(true);
    NavigationProbe probe;
    row->onSelected();
    QVERIFY(probe.opened.isEmpty());
    QCOMPARE(probe.notifications(), QStringList {QStringLiteral("0 DATAPOINT_CANNOT_READ-ONLY_NOTIFICATION 5000")});
    QVERIFY(m_bench.bus.writes.isEmpty());

    // Settable again, it opens its editor.
    row->setReadOnly(false);
    row->onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).modelClass, model);
}

void TestMetaDataPointRepresentation::rowsWithoutTheirView()
{
    // A datapoint of another kind, or none: the row opens nothing ...
    MetaDataPoint *enumeration = dataPoint(0x3403);
    std::vector<std::unique_ptr<MetaDataPointRepresentation>> silent;
    // Each of these rows gets an enumeration point, a kind it does not edit.
    silent.push_back(std::make_unique<MetaDataPointRepresentationNumeric>(enumeration, -1, false));
    silent.push_back(std::make_unique<MetaDataPointRepresentationTimestamp>(enumeration, false));
    silent.push_back(std::make_unique<MetaDataPointRepresentationTimestampRemaining>(enumeration, false));
    silent.push_back(std::make_unique<MetaDataPointRepresentationStructure>(enumeration, false));
    // An enumeration row on a text point opens nothing either.
    silent.push_back(std::make_unique<MetaDataPointRepresentationEnum>(dataPoint(0x300F), false));
    silent.push_back(std::make_unique<MetaDataPointRepresentationNumeric>(nullptr, -1, false));
    NavigationProbe probe;
    for (const auto &row : silent)
        row->onSelected();
    QVERIFY(probe.opened.isEmpty());
    QVERIFY(probe.notifications().isEmpty());

    // ... except the zone icon and text rows, whose editors open empty.
    MetaDataPointRepresentationIcon icon(nullptr, false);
    icon.onSelected();
    MetaDataPointRepresentationString text(nullptr, false);
    text.onSelected();
    QCOMPARE(probe.opened.size(), 2);
    QCOMPARE(probe.opened.at(0).page, QStringLiteral("EnumParameterScreen"));
    QCOMPARE(probe.opened.at(0).modelClass, QStringLiteral("ZoneIconDataModel"));
    QCOMPARE(probe.opened.at(1).page, QStringLiteral("TextInputScreen"));
    QCOMPARE(probe.opened.at(1).modelClass, QStringLiteral("TextInputDataModel"));
}

TAVRINO_TEST_MAIN(TestMetaDataPointRepresentation)
#include "tst_metadatapointrepresentation.moc"
