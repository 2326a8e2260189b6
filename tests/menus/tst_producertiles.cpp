/*
 * Checks the producer tiles (gas, oil, heat pump, micro-CHP) and the primary hot-water tile
 * against a fake installation whose bus values the test writes directly. Each test writes
 * datapoints or a 24-byte status record onto a node and builds a ProducerTileUnit there. It
 * creates the tile by class name through TileFactory and compares the detailItems map or value()
 * with data-driven rows. initTestCase must run first: it loads the dictionary, registers the tiles
 * and installs stub unit models that log their class name into m_made. init gives every test a
 * known record and a flow temperature of 50.0 on node (0, 1).
 */
#include "app/datamodel.h"
#include "app/screenmodelfactory.h"
#include "app/specializedfunctiongrouprepresentation.h"
#include "app/tilefactory.h"
#include "appliance/appliancestate.h"
#include "fakeconsumeractivity.h"
#include "menus/dhwprimaryrepresentation.h"
#include "menus/producerrepresentation.h"
#include "navigationprobe.h"
#include "simplefunctionunits.h"
#include "tileinstallation.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The group is OR-ed into the low bits of the unit id in unit(); the hot-water group below is used
// the same way.
const uint16_t ProducerGroup = 0x1001;
const uint16_t DHWPrimaryGroup = 0x0140;

// The four producer representations that the flow-temperature and manual-demand tests run through
// in turn, so each rule is checked on every producer kind.
const char *const producerClasses[] = {"GasFiredProducerRepresentation", "OilFiredProducerRepresentation",
                                       "HeatPumpProducerRepresentation", "MicroCHPProducerRepresentation"};

// A unit whose datapoints are its node's at sub-index 0, less those it
// lacks, with a consumer activity the test sets.
class ProducerTileUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;

    // A negative subIndex means "the unit's own sub-index", so callers that pass -1 read the
    // node's datapoint at the unit's sub-index (0 here, as unit() passes 0). Any index in lacking
    // reads as absent (nullptr), which is how tests simulate a datapoint the device does not have,
    // as opposed to one whose read fails.
    IMetaDataPoint *getMetaDataPoint(uint16_t objectIndex, int subIndex) override
    {
        if (lacking.contains(objectIndex))
            return nullptr;
        return getNode()->getMetaDataPoint(objectIndex, subIndex < 0 ? getSubIndex() : subIndex);
    }
    // Returns the embedded fake only while withActivity is true, so a tile sees either a
    // configured activity or none at all.
    IConsumerActivity *getConsumerActivity() override { return withActivity ? &activity : nullptr; }

    // Test-set fields; hotWaterDetail sets mode, holiday and endTime before building the tile.
    FakeConsumerActivity activity;
    bool withActivity = true;
    // Checked on every lookup, so entries must be added before the tile is created to affect what
    // it reads at construction.
    QSet<uint16_t> lacking;
};

// The keys of the panel that are not empty.
QVariantMap filled(const QVariantMap &items)
{
    // Drops entries whose string form is empty, so a test can compare only the keys a tile
    // actually filled. QVariantMap is sorted by key, so keys() of the result comes out in
    // alphabetical order.
    QVariantMap result;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it.value().toString().isEmpty())
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace

// The producer tiles (gas, oil, heat pump, micro-CHP) and the primary
// hot-water circuit's tile: their values, the panel's lines from the status
// records and what selecting the hot-water tile opens.
class TestProducerTiles : public QObject
{
    Q_OBJECT

    static inline const QString small = QStringLiteral("qrc:/resources/images/unselected/30x30/");

private slots:
    // Each slot with a _data twin is run once per row of that table; init and cleanup wrap every
    // row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void producerIconsAndValue_data();
    void producerIconsAndValue();
    void flowTemperatureMissingOrUnreadable();
    void burnerLines_data();
    void burnerLines();
    void manualHeatDemand_data();
    void manualHeatDemand();
    void heatPumpLines_data();
    void heatPumpLines();
    void microChpLines_data();
    void microChpLines();
    void hotWaterValue_data();
    void hotWaterValue();
    void hotWaterOffBlinkAndPump();
    void hotWaterDetail_data();
    void hotWaterDetail();
    void hotWaterSelection_data();
    void hotWaterSelection();

private:
    // Creates a unit on node, or on m_node when node is null, adds it to that node and returns it;
    // the test never deletes it.
    ProducerTileUnit *unit(uint16_t group, uint8_t subtype, TileInstallation::TileNode *node = nullptr);
    // Builds a tile of the given class for unit and aborts the whole run if the factory returns
    // none.
    std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(const char *className, ProducerTileUnit *unit);
    // Writes value as a little-endian signed 16-bit count of tenths.
    void setTenths(TileInstallation::TileNode *node, uint16_t index, double value);
    // A status record: bytes 0, 1, 2, the load-test mode (7), the device
    // state (8) and the power (15-16); no error.
    void setRecord(TileInstallation::TileNode *node, uint8_t byte0, uint8_t byte1, uint8_t byte2 = 0,
                   uint8_t loadTest = 0, uint8_t state = 0, uint16_t power = 0);

    // The fake installation; bus holds the values tiles read, keyed by line, node, index and
    // sub-index.
    TileInstallation m_home;
    TileInstallation::TileNode *m_node = nullptr;
    // Class names of the unit models built by the stub factories, in order; cleared per test in
    // init.
    QStringList m_made;
};

void TestProducerTiles::initTestCase()
{
    // Dictionary and tile registration happen once for the whole case; cleanupTestCase undoes both
    // in the same pair.
    TileInstallation::loadDictionary();
    registerProducerTiles();
    for (const char *name : {"SpecializedFunctionGroupDataModel", "DHWPrimaryZoneQuickselectDataModel"}) {
        const QString className = QString::fromLatin1(name);
        // The lambda captures this, so every model built during the run is logged into this
        // object's m_made; each returns a stub rather than a real model.
        ScreenModelFactory::instance().registerUnitModel(className, [this, className](IFunctionUnit *) {
            m_made.append(className);
            return std::make_shared<StubModel>();
        });
    }
}

void TestProducerTiles::cleanupTestCase()
{
    // Resets the factory singleton so later test cases in the same process start with no
    // registrations from this one.
    TileFactory::instance().resetForTesting();
    TileInstallation::unloadDictionary();
}

void TestProducerTiles::init()
{
    // setUp must come before node(), which looks the node up in the installation just set up.
    m_home.setUp();
    m_node = m_home.node(0, 1);
    // Default record: byte 0 set, byte 1 clear, no load test, state 0, power 0; tests that need
    // other bits overwrite it.
    setRecord(m_node, 0x01, 0x00);
    // Flow temperature 50.0, so producer tiles have a readable value unless a test removes or
    // changes it.
    setTenths(m_node, 0x5013, 50.0);
    m_made.clear();
}

void TestProducerTiles::cleanup()
{
    // Resets the access level that hotWaterSelection changes, so one row's level does not carry
    // into the next test.
    UnitBench::setAccessLevel(InstallerModeType::User);
    m_home.tearDown();
}

ProducerTileUnit *TestProducerTiles::unit(uint16_t group, uint8_t subtype, TileInstallation::TileNode *node)
{
    node = node ? node : m_node;
    // The id packs group, a fixed 1 and subtype; e.g. group 0x1001 with subtype 0x21 gives
    // 0x21011001. Every unit is named "Boiler 1", which the header checks compare against.
    auto *unit = new ProducerTileUnit(node, group | (1u << 16) | (uint32_t(subtype) << 24), 0, QStringLiteral("Boiler 1"));
    node->addFunctionUnit(unit);
    return unit;
}

std::unique_ptr<SpecializedFunctionGroupRepresentation> TestProducerTiles::tile(const char *className, ProducerTileUnit *unit)
{
    std::unique_ptr<SpecializedFunctionGroupRepresentation> made(
        TileFactory::instance().createForUnit(QLatin1String(className), unit));
    // qFatal ends the process, so an unregistered class name fails loudly instead of dereferencing
    // null in the test.
    if (!made)
        qFatal("no tile %s", className);
    return made;
}

void TestProducerTiles::setTenths(TileInstallation::TileNode *node, uint16_t index, double value)
{
    // Rounds to the nearest tenth first: 52.3 gives 523 = 0x020B, stored as bytes 0x0B, 0x02.
    // 48.46 rounds to 485, which is why the hot-water row expects "48.5".
    const auto tenths = int16_t(std::lround(value * 10));
    QByteArray bytes(2, '\0');
    bytes[0] = char(tenths & 0xFF);
    bytes[1] = char((tenths >> 8) & 0xFF);
    // Sub-index 0 on the node's own line and id; tiles read it through getMetaDataPoint.
    m_home.bus.setValue(node->getLineId(), node->getNodeId(), index, 0, bytes);
}

void TestProducerTiles::setRecord(TileInstallation::TileNode *node, uint8_t byte0, uint8_t byte1, uint8_t byte2,
                                  uint8_t loadTest, uint8_t state, uint16_t power)
{
    // Every byte the parameters do not cover stays 0, apart from the three set to 0xFF just below.
    QByteArray record(24, '\0');
    for (int byte : {10, 22, 23})
        record[byte] = char(0xFF);
    record[0] = char(byte0);
    record[1] = char(byte1);
    record[2] = char(byte2);
    record[7] = char(loadTest);
    record[8] = char(state);
    // Power is little-endian in hundredths of a percent: 4550 is 0x11C6, stored as 0xC6, 0x11, and
    // shown as "POWER45.5%".
    record[15] = char(power & 0xFF);
    record[16] = char(power >> 8);
    // The record lives at index 0x503F, sub-index 0, of the given node, so the master and another
    // node can hold different records.
    m_home.bus.setValue(node->getLineId(), node->getNodeId(), 0x503F, 0, record);
    // The shared ApplianceState is cleared after each record write; hotWaterOffBlinkAndPump relies
    // on this when it rewrites records between updateState calls.
    ApplianceState::instance().clear();
}

void TestProducerTiles::producerIconsAndValue_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<QString>("icon");

    // The gas and oil rows use two subtypes each; the two oil subtypes map to different icons.
    QTest::newRow("gas 0x01") << "GasFiredProducerRepresentation" << 0x01 << "Boiler.png";
    QTest::newRow("gas 0x04") << "GasFiredProducerRepresentation" << 0x04 << "Boiler.png";
    QTest::newRow("oil 0x61") << "OilFiredProducerRepresentation" << 0x61 << "Oil_burner.png";
    QTest::newRow("oil 0x62") << "OilFiredProducerRepresentation" << 0x62 << "Heat_exchanger.png";
    QTest::newRow("heat pump") << "HeatPumpProducerRepresentation" << 0x21 << "Heat_pump.png";
    QTest::newRow("micro-CHP") << "MicroCHPProducerRepresentation" << 0x81 << "Micro-CHP.png";
}

void TestProducerTiles::producerIconsAndValue()
{
    QFETCH(QString, className);
    QFETCH(int, subtype);
    QFETCH(QString, icon);

    // Written before the unit and tile exist, so the value is already in place when the tile is
    // built.
    setTenths(m_node, 0x5013, 52.3);
    auto made = tile(qPrintable(className), unit(ProducerGroup, uint8_t(subtype)));
    QCOMPARE(made->metaObject()->className(), qPrintable(className));
    QCOMPARE(made->icon(), small + icon);
    QCOMPARE(made->iconSelected(), QStringLiteral("qrc:/resources/images/selected/30x30/") + icon);
    QCOMPARE(made->name(), QStringLiteral("Boiler 1"));

    // The flow temperature with one decimal, captioned by its label and not
    // by the datapoint's unit; again the same at a second fill.
    QVERIFY2(made->value().startsWith(QStringLiteral("52.3")), qPrintable(made->value()));
    // Filling twice checks that a second updateBigItem gives the same text rather than an appended
    // or changed one.
    for (int round = 0; round < 2; ++round) {
        made->updateBigItem();
        const QVariantMap items = made->detailItems();
        QCOMPARE(items.value("bigItemValueText").toString(), made->value());
        QCOMPARE(items.value("bigItemUnitText").toString(), QStringLiteral("FLOW_TEMP"));
    }
    setTenths(m_node, 0x5013, 48.0);
    // After the datapoint changes, value() follows only once updateState has run.
    made->updateState();
    QVERIFY2(made->value().startsWith(QStringLiteral("48.0")), qPrintable(made->value()));

    made->updateWidgetContent();
    const QVariantMap items = made->detailItems();
    // The full panel always has 18 keys, filled or empty.
    QCOMPARE(items.size(), 18);
    QCOMPARE(items.value("headerIcon").toString(), small + icon);
    QCOMPARE(items.value("headerNameText2").toString(), QStringLiteral("Boiler 1"));
}

void TestProducerTiles::flowTemperatureMissingOrUnreadable()
{
    for (const char *className : producerClasses) {
        // Without 0x5013 the big item stays empty, the icons are still set.
        ProducerTileUnit *without = unit(ProducerGroup, 0x01);
        // Must be set before tile() so the tile is built without the datapoint.
        without->lacking = {0x5013};
        auto made = tile(className, without);
        QVERIFY(made->icon().startsWith(small));
        QCOMPARE(made->value(), QStringLiteral("--"));
        made->updateWidgetContent();
        QCOMPARE(made->detailItems().value("bigItemValueText").toString(), QString());
        QCOMPARE(made->detailItems().value("bigItemUnitText").toString(), QString());

        // Unreadable: "--" over the label.
        m_home.bus.failReadsOf(0, 1, 0x5013, 0);
        auto unreadable = tile(className, unit(ProducerGroup, 0x01));
        unreadable->updateWidgetContent();
        QCOMPARE(unreadable->detailItems().value("bigItemValueText").toString(), QStringLiteral("--"));
        QCOMPARE(unreadable->detailItems().value("bigItemUnitText").toString(), QStringLiteral("FLOW_TEMP"));
        // Reads are restored at the end of each pass so the next producer class starts from a
        // readable value.
        m_home.bus.failReadsOf(0, 1, 0x5013, 0, false);
    }
}

void TestProducerTiles::burnerLines_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("loadTest");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("power");
    QTest::addColumn<bool>("withLoadTestNames");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    // Power 4550 shows as 45.5%; flame on (byte-1 bit 0) with no load test gives the burner-on
    // lines.
    QTest::newRow("flame") << 0x01 << 0 << 3 << 4550 << true << "Flame.png" << "BURNER_ON" << "POWER45.5%";
    // State 17 wins over a running load test and a lit flame: the pump icon and "DE-AIR".
    QTest::newRow("deaeration beats load test and flame")
        << 0x01 << 2 << 17 << 0 << true << "Pump.png" << "DE-AIR" << "POWER0%";
    QTest::newRow("load test with flame") << 0x01 << 2 << 3 << 10000 << true << "Chimney_sweep.png"
                                          << "Maximum load" << "POWER100%";
    QTest::newRow("load test without flame")
        << 0x00 << 2 << 0 << 1 << true << "Chimney_sweep.png" << "Maximum load" << "POWER0.01%";
    QTest::newRow("load test without names")
        << 0x01 << 1 << 3 << 65535 << false << "Chimney_sweep.png" << "" << "POWER655.35%";
    // A load test of 255 counts as none, so the row shows what it would without a load test.
    QTest::newRow("load test 255 is none") << 0x01 << 255 << 3 << 0 << true << "Flame.png" << "BURNER_ON"
                                           << "POWER0%";
    QTest::newRow("off") << 0x00 << 255 << 3 << 0 << true << "Flame_off.png" << "BURNER_OFF" << "POWER0%";
    // byte1 -1 marks the row where the record read fails instead; the tile then shows the burner
    // as off.
    QTest::newRow("no record") << -1 << 0 << 0 << 0 << true << "Flame_off.png" << "BURNER_OFF" << "POWER0%";
}

void TestProducerTiles::burnerLines()
{
    QFETCH(int, byte1);
    QFETCH(int, loadTest);
    QFETCH(int, state);
    QFETCH(int, power);
    QFETCH(bool, withLoadTestNames);
    QFETCH(QString, icon);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    // Either the whole record is unreadable or a fresh record is written with byte 0 fixed at
    // 0x01.
    if (byte1 < 0)
        m_home.bus.failReadsOf(0, 1, 0x503F, 0);
    else
        setRecord(m_node, 0x01, uint8_t(byte1), 0, uint8_t(loadTest), uint8_t(state), uint16_t(power));
    // Gas and oil share these rows, so the burner rules are asserted for both.
    for (const char *className : {"GasFiredProducerRepresentation", "OilFiredProducerRepresentation"}) {
        ProducerTileUnit *producer = unit(ProducerGroup, 0x01);
        if (!withLoadTestNames)
            producer->lacking = {0x50AC};
        auto made = tile(className, producer);
        made->updateWidgetContent();
        const QVariantMap items = made->detailItems();
        QCOMPARE(items.value("detailIcon").toString(), small + icon);
        QCOMPARE(items.value("detailTextLine1").toString(), line1);
        QCOMPARE(items.value("detailTextLine2").toString(), line2);
        // Burner tiles never use the alternate icon or the icon text.
        QCOMPARE(items.value("detailAlternateIcon").toString(), QString());
        QCOMPARE(items.value("detailIconText").toString(), QString());
    }
}

void TestProducerTiles::manualHeatDemand_data()
{
    QTest::addColumn<int>("value"); // -1: unreadable, -2: missing
    QTest::addColumn<QString>("line3");

    // Any non-zero byte at 0x3002 shows the manual heat demand line; rows 1 and 2 both do.
    QTest::newRow("on") << 1 << "HEAT_DEMAND_MANUAL";
    QTest::newRow("on, hot water") << 2 << "HEAT_DEMAND_MANUAL";
    QTest::newRow("off") << 0 << "";
    QTest::newRow("unreadable") << -1 << "";
    QTest::newRow("missing") << -2 << "";
}

void TestProducerTiles::manualHeatDemand()
{
    QFETCH(int, value);
    QFETCH(QString, line3);

    if (value >= 0)
        m_home.setByte(m_node, 0x3002, 0, uint8_t(value));
    else
        m_home.bus.failReadsOf(0, 1, 0x3002, 0);
    for (const char *className : producerClasses) {
        ProducerTileUnit *producer = unit(ProducerGroup, 0x01);
        if (value == -2)
            producer->lacking = {0x3002};
        auto made = tile(className, producer);
        made->updateWidgetContent();
        QCOMPARE(made->detailItems().value("detailTextLine3").toString(), line3);
    }
}

void TestProducerTiles::heatPumpLines_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("alternate");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    const QString backup = small + QStringLiteral("Electrical_backup.png");
    // Byte-1 bits as the rows use them: 0x02 the heat pump, 0x04 and 0x08 back-up stages 1 and 2,
    // 0x10 hot-water back-up.
    QTest::newRow("on") << 0x02 << 3 << small + "Propeller.png" << "" << "HEAT_PUMP_ON" << "";
    // With the heat pump off and a back-up stage on, the back-up icon takes the main icon slot.
    QTest::newRow("off, back-up stage 2") << 0x08 << 3 << backup << "" << "HEAT_PUMP_OFF" << "ELECTRICAL_BACKUP_ON";
    // Hot-water back-up alone shows as the alternate icon, next to the heat-pump icon.
    QTest::newRow("on, hot-water back-up")
        << 0x12 << 3 << small + "Propeller.png" << backup << "HEAT_PUMP_ON" << "ELECTRICAL_BACKUP_ON";
    QTest::newRow("deaeration, back-up stage 1") << 0x04 << 17 << backup << "" << "DE-AIR" << "ELECTRICAL_BACKUP_ON";
    QTest::newRow("deaeration, heat pump on") << 0x02 << 17 << small + "Pump.png" << "" << "DE-AIR" << "";
    // Bit 0 alone sets none of the heat-pump bits, so no icon is expected at all.
    QTest::newRow("off") << 0x01 << 3 << "" << "" << "HEAT_PUMP_OFF" << "";
}

void TestProducerTiles::heatPumpLines()
{
    QFETCH(int, byte1);
    QFETCH(int, state);
    QFETCH(QString, icon);
    QFETCH(QString, alternate);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    setRecord(m_node, 0x01, uint8_t(byte1), 0, 0, uint8_t(state), 5500);
    auto made = tile("HeatPumpProducerRepresentation", unit(ProducerGroup, 0x21));
    made->updateWidgetContent();
    const QVariantMap items = made->detailItems();
    QCOMPARE(items.value("detailIcon").toString(), icon);
    QCOMPARE(items.value("detailAlternateIcon").toString(), alternate);
    QCOMPARE(items.value("detailTextLine1").toString(), line1);
    QCOMPARE(items.value("detailTextLine2").toString(), line2);
    QCOMPARE(items.value("detailTextLine3").toString(), QString());
    QCOMPARE(items.value("detailIconText").toString(), QString());
}

void TestProducerTiles::microChpLines_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("loadTest");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("line1");

    // Bit 0 the flame; the heat pump's bit 1 is added by the test.
    QTest::newRow("deaeration with load test") << 0x01 << 1 << 17 << "Pump.png" << "DE-AIR";
    QTest::newRow("load test 1 with flame") << 0x01 << 1 << 3 << "Chimney_sweep.png" << "Minimum load";
    QTest::newRow("load test 255 with flame") << 0x01 << 255 << 3 << "Flame.png" << "BURNER_ON";
    QTest::newRow("load test 0 with flame") << 0x01 << 0 << 3 << "Flame.png" << "BURNER_ON";
    QTest::newRow("off") << 0x00 << 0 << 3 << "Flame_off.png" << "BURNER_OFF";
}

void TestProducerTiles::microChpLines()
{
    QFETCH(int, byte1);
    QFETCH(int, loadTest);
    QFETCH(int, state);
    QFETCH(QString, icon);
    QFETCH(QString, line1);

    for (bool heatPump : {false, true}) {
        // The back-up bits and the power never show.
        setRecord(m_node, 0x01, uint8_t(byte1 | (heatPump ? 0x02 : 0x00) | 0x1C), 0, uint8_t(loadTest),
                  uint8_t(state), 4550);
        auto made = tile("MicroCHPProducerRepresentation", unit(ProducerGroup, 0x81));
        made->updateWidgetContent();
        const QVariantMap items = made->detailItems();
        QCOMPARE(items.value("detailIcon").toString(), small + icon);
        QCOMPARE(items.value("detailTextLine1").toString(), line1);
        QCOMPARE(items.value("detailTextLine2").toString(), heatPump ? QStringLiteral("PAC_ON") : QStringLiteral("PAC_OFF"));
        QCOMPARE(items.value("detailTextLine3").toString(), QString());
        QCOMPARE(items.value("detailAlternateIcon").toString(), QString());
        QCOMPARE(items.value("detailIconText").toString(), QString());
    }
}

void TestProducerTiles::hotWaterValue_data()
{
    QTest::addColumn<QList<int>>("lacking");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");

    // The value falls back in order 0x5601, 0x5609, 0x5610; each row removes one more source, and
    // the caption follows the source used.
    QTest::newRow("tank") << QList<int>{} << "52.0" << "TANK_TEMP";
    QTest::newRow("hot water") << QList<int>{0x5601} << "48.5" << "DHW_TEMP";
    QTest::newRow("hot water now") << QList<int>{0x5601, 0x5609} << "55.0" << "DHW_TEMP";
    // With no source the value is "--", the caption is empty and the big item is left blank.
    QTest::newRow("none") << QList<int>{0x5601, 0x5609, 0x5610} << "--" << "";
}

void TestProducerTiles::hotWaterValue()
{
    QFETCH(QList<int>, lacking);
    QFETCH(QString, value);
    QFETCH(QString, caption);

    setTenths(m_node, 0x5601, 52.0);
    // 48.46 is stored as 485 tenths, so the 0x5609 row reads "48.5".
    setTenths(m_node, 0x5609, 48.46);
    setTenths(m_node, 0x5610, 55.0);
    ProducerTileUnit *hotWater = unit(DHWPrimaryGroup, 0x07);
    for (int index : lacking)
        hotWater->lacking.insert(uint16_t(index));
    auto made = tile("DHWPrimaryRepresentation", hotWater);
    QCOMPARE(made->icon(), small + QStringLiteral("DHW_v1.png"));
    QVERIFY2(made->value().startsWith(value), qPrintable(made->value()));

    made->updateWidgetContent();
    const QVariantMap items = made->detailItems();
    QCOMPARE(items.value("bigItemUnitText").toString(), caption);
    // When a source exists, the big item repeats value(); otherwise both big-item texts stay
    // empty.
    QCOMPARE(items.value("bigItemValueText").toString(), caption.isEmpty() ? QString() : made->value());
}

void TestProducerTiles::hotWaterOffBlinkAndPump()
{
    // The unit on another node than the master, so that the two records
    // can differ.
    TileInstallation::TileNode *own = m_home.node(0, 2);
    // Only the own node gets a temperature; the master's record decides on or off, and each node's
    // record has its own pump bit.
    setTenths(own, 0x5601, 52.0);
    auto made = tile("DHWPrimaryRepresentation", unit(DHWPrimaryGroup, 0x07, own));
    // The pump icon is taken from the unselected folder directly, not from the 30x30 set.
    const QString pump = QStringLiteral("qrc:/resources/images/unselected/Pump.png");

    // Hot water off on the master node: "OFF" as the value, the temperature
    // in the big item; own pump turning, the master's not.
    setRecord(m_node, 0x00, 0x00, 0x00);
    setRecord(own, 0x01, 0x00, 0x10);
    // Set up before the first updateState so every blinkChanged emission from here on is counted.
    QSignalSpy blinks(made.get(), &MenuItemRepresentation::blinkChanged);
    made->updateState();
    made->updateWidgetContent();
    QCOMPARE(made->value(), QStringLiteral("OFF"));
    QVERIFY(made->detailItems().value("bigItemValueText").toString().startsWith(QStringLiteral("52.0")));
    QCOMPARE(made->detailItems().value("headerStateIcon1").toString(), pump);
    QCOMPARE(made->detailItems().value("headerStateIcon1Rotate").toString(), QStringLiteral("true"));
    // Being off does not blink, and no signal has been emitted yet.
    QVERIFY(!made->blink());
    QCOMPARE(blinks.size(), 0);

    // Hot water on again, the master's pump turning, the own one still.
    setRecord(m_node, 0x01, 0x00, 0x10);
    setRecord(own, 0x01, 0x00, 0x00);
    // Called twice to check blinkChanged is emitted once when blinking starts, not on every
    // update.
    made->updateState();
    made->updateState();
    made->updateWidgetContent();
    QVERIFY2(made->value().startsWith(QStringLiteral("52.0")), qPrintable(made->value()));
    QVERIFY(made->blink());
    QCOMPARE(blinks.size(), 1);
    QCOMPARE(made->detailItems().value("headerStateIcon1").toString(), pump);
    // The header pump follows the unit's own node record, whose pump bit is now clear, even though
    // the master's pump turns.
    QCOMPARE(made->detailItems().value("headerStateIcon1Rotate").toString(), QStringLiteral("false"));

    // The keys come out sorted because filled returns a QVariantMap; the list pins down exactly
    // which panel entries are non-empty.
    const QVariantMap shown = filled(made->detailItems());
    QCOMPARE(shown.keys(), (QStringList{"bigItemUnitText", "bigItemValueText", "detailIcon", "detailTextLine1",
                                         "detailTextLine2", "detailTextLine3", "headerIcon", "headerNameText2",
                                         "headerStateIcon1", "headerStateIcon1Rotate"}));
}

void TestProducerTiles::hotWaterDetail_data()
{
    QTest::addColumn<bool>("withActivity");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<QString>("endTime");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("line1");

    // Mode 2 with the holiday flag shows the holiday program; mode 2 without it shows frost
    // protection.
    QTest::newRow("holiday") << true << 2 << true << "24/12/2026" << "Holiday_program.png" << "HOLIDAY";
    QTest::newRow("frost protection") << true << 2 << false << "" << "Antifrost_V3.png" << "Comfort";
    QTest::newRow("scheduling") << true << 0 << false << "Thu 22:00" << "Scheduling.png" << "Comfort";
    // Mode -1 is a mode the activity cannot report; the tile falls back to the heating-on icon.
    QTest::newRow("mode unreadable") << true << -1 << false << "" << "CH_On.png" << "Comfort";
    // Without an activity the whole detail area is empty, but the header is still filled.
    QTest::newRow("no activity") << false << 0 << false << "" << "" << "";
}

void TestProducerTiles::hotWaterDetail()
{
    QFETCH(bool, withActivity);
    QFETCH(int, mode);
    QFETCH(bool, holiday);
    QFETCH(QString, endTime);
    QFETCH(QString, icon);
    QFETCH(QString, line1);

    ProducerTileUnit *hotWater = unit(DHWPrimaryGroup, 0x07);
    hotWater->withActivity = withActivity;
    hotWater->activity.mode = mode;
    hotWater->activity.holiday = holiday;
    hotWater->activity.endTime = endTime;
    auto made = tile("DHWPrimaryRepresentation", hotWater);
    made->updateWidgetContent();
    const QVariantMap items = made->detailItems();
    QCOMPARE(items.value("detailIcon").toString(), icon.isEmpty() ? QString() : small + icon);
    QCOMPARE(items.value("detailTextLine1").toString(), line1);
    QCOMPARE(items.value("detailTextLine2").toString(), withActivity ? QStringLiteral("21.0 °C") : QString());
    QCOMPARE(items.value("detailTextLine3").toString(), endTime);
    // The header is there without an activity too.
    QCOMPARE(items.value("headerNameText2").toString(), QStringLiteral("Boiler 1"));
}

void TestProducerTiles::hotWaterSelection_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("model");

    // Only the user level opens the quick-select page; installer and advanced both open the list
    // page with the generic model.
    QTest::newRow("user") << int(InstallerModeType::User) << "ZoneQuickselectMenu"
                          << "DHWPrimaryZoneQuickselectDataModel";
    QTest::newRow("installer") << int(InstallerModeType::Installer) << "ListViewMenu"
                               << "SpecializedFunctionGroupDataModel";
    QTest::newRow("advanced") << int(InstallerModeType::Advanced) << "ListViewMenu"
                             << "SpecializedFunctionGroupDataModel";
}

void TestProducerTiles::hotWaterSelection()
{
    QFETCH(int, level);
    QFETCH(QString, page);
    QFETCH(QString, model);

    // cleanup resets the level to User after each row.
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(level));
    // Created before onSelected so it records the page opened and the requests made by the
    // selection.
    NavigationProbe probe;
    auto made = tile("DHWPrimaryRepresentation", unit(DHWPrimaryGroup, 0x07));
    made->onSelected();
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, page);
    // Exactly one unit model is built per selection, and it is the one matching the page.
    QCOMPARE(m_made, QStringList{model});
    QCOMPARE(probe.requests, QStringList{QStringLiteral("10 null")});
}

TAVRINO_TEST_MAIN(TestProducerTiles)
#include "tst_producertiles.moc"
