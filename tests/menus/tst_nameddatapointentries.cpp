/*
 * Tests which named datapoint rows are visible for a fake unit, given the access level and the
 * rule datapoint bytes written to the bench bus. It also checks the index and subindex numbering,
 * how rows with equal orders sort, and a row whose datapoint the unit lacks. `make` builds rows of
 * the listed classes on one unit, keeps them in `m_rows` for deletion in `cleanup`, and
 * invalidates the rules engine. `visibleClasses` then recomputes each row's visibility and
 * collects the class names of the visible rows, in input order.
 */
#include "app/metadatapointrepresentation.h"
#include "appliance/rulesengine.h"
#include "datapointbench.h"
#include "datapoints/imetadatapoint.h"
#include "fakefunctionunit.h"
#include "menus/nameddatapointentries.h"
#include "menus/specializedfunctiongroupmenudescription.h"
#include "unitbench.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The result keeps the input order, so expected lists follow the type order given to `make`.
QStringList visibleClasses(const QList<MetaDataPointRepresentation *> &rows)
{
    QStringList shown;
    for (MetaDataPointRepresentation *row : rows) {
        // Visibility is recomputed before it is read, so the row is judged against the bus values
        // as they are now.
        row->updateVisibility();
        if (row->visible())
            shown << QString::fromLatin1(row->metaObject()->className());
    }
    return shown;
}

} // namespace

// The named rows judged for a unit whose rule datapoints read as given.
class TestNamedDatapointEntries : public QObject
{
    Q_OBJECT

    static constexpr uint8_t Zone = 1;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void bufferStrategy_data();
    void bufferStrategy();
    void openThermHidesTheZoneRows();
    void flowSetPointOrZoneTemperature_data();
    void flowSetPointOrZoneTemperature();
    void bufferTemperaturesNumbered();
    void equalOrdersSortByName();
    void unitWithoutDatapoint();

private:
    // Only the low byte of `value` is written, as a one-byte record.
    void setByte(uint16_t index, uint8_t subIndex, int value)
    {
        m_bench.bus.setValue(1, index, subIndex, QByteArray(1, char(value)));
    }
    // Builds one row of each listed class on `unit`, in the order listed.
    template <class... Rows> QList<MetaDataPointRepresentation *> make(IFunctionUnit *unit)
    {
        // This assignment replaces `m_rows` without deleting the earlier rows. A test that calls
        // `make` twice must `qDeleteAll(m_rows)` first, as `openThermHidesTheZoneRows` does.
        m_rows = {new Rows(unit)...};
        // Invalidated after the rows exist and after the test's writes, so the first visibility
        // check uses current values.
        RulesEngine::instance().invalidate();
        return m_rows;
    }

    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    std::unique_ptr<FakeFunctionUnit> m_unit;
    // Holds the rows from the last `make`; `cleanup` deletes them.
    QList<MetaDataPointRepresentation *> m_rows;
};

void TestNamedDatapointEntries::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestNamedDatapointEntries::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestNamedDatapointEntries::init()
{
    m_bench.setUp();
    m_unit = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Unit"));
    // Each test starts at user level; a test raises the level itself when it needs to.
    UnitBench::setAccessLevel(InstallerModeType::User);
}

void TestNamedDatapointEntries::cleanup()
{
    // Rows are deleted before the unit and the bench they reference are released.
    qDeleteAll(m_rows);
    m_rows.clear();
    UnitBench::setAccessLevel(InstallerModeType::User);
    m_unit.reset();
    m_bench.tearDown();
}

void TestNamedDatapointEntries::bufferStrategy_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QStringList>("shown");
    const int user = InstallerModeType::User;
    const int installer = InstallerModeType::Installer;
    // Strategy byte 2 shows the slope row, 1 shows the offset row and 0 shows the forced heating
    // set point row, each next to the strategy row. User level shows none of these rows.
    QTest::newRow("installer, slope") << installer << 2 << QStringList{"BufferControlStrategy", "BufferSlope"};
    QTest::newRow("installer, offset") << installer << 1 << QStringList{"BufferControlStrategy", "BufferOffset"};
    // Cooling set point only where the master reports cooling (none here).
    QTest::newRow("installer, forced") << installer << 0
                                       << QStringList{"BufferControlStrategy", "BufferHeatingForcedSetpoint"};
    QTest::newRow("user, slope") << user << 2 << QStringList();
    QTest::newRow("user, forced") << user << 0 << QStringList();
}

void TestNamedDatapointEntries::bufferStrategy()
{
    QFETCH(int, accessLevel);
    QFETCH(int, strategy);
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(accessLevel));
    setByte(0x3502, 0, strategy);
    const auto rows = make<BufferControlStrategy, BufferSlope, BufferOffset, BufferHeatingForcedSetpoint,
                           BufferCoolingForcedSetpoint>(m_unit.get());
    // `QTEST` compares the visible classes with this data row's "shown" column.
    QTEST(visibleClasses(rows), "shown");
}

void TestNamedDatapointEntries::openThermHidesTheZoneRows()
{
    // The zone bytes below are written at subindex `Zone`, which this makes the unit's own
    // subindex.
    m_unit->ownSubIndex = Zone;
    UnitBench::setAccessLevel(InstallerModeType::Installer);
    // Zeroes the outdoor sensor (0x5431), room unit (0x5418) and strategy (0x3471) bytes, the same
    // indexes `flowSetPointOrZoneTemperature` varies.
    for (uint16_t index : {0x5431, 0x5418, 0x3471})
        setByte(index, Zone, 0);
    setByte(0x341F, Zone, 1);

    for (int openTherm : {0, 1}) {
        setByte(0x5414, Zone, openTherm);
        // Deletes the previous pass's rows before `make` overwrites `m_rows`; on the first pass
        // the list is empty.
        qDeleteAll(m_rows);
        const auto rows = make<ZoneMode, CurrentSelectedSchedule, HeatingMode, CurrentZoneActivity,
                               HeatingControlStrategy, ZoneRoomManualSetpoint, LinkedIndoorSensor, ZoneTFlow,
                               ZoneTargetTemp, CurrentZoneTemperature, MaxFlowTemp>(m_unit.get());
        const QStringList shown = visibleClasses(rows);
        // With 0x5414 set to 1, every zone row except `MaxFlowTemp` is hidden.
        if (openTherm == 1) {
            QCOMPARE(shown, QStringList{"MaxFlowTemp"});
        } else {
            // Mode manual, no sensors: the flow set point, not the zone's temperatures.
            QVERIFY2(shown.contains("ZoneTFlow") && shown.contains("ZoneRoomManualSetpoint") &&
                         shown.contains("ZoneMode") && !shown.contains("CurrentZoneTemperature"),
                     qPrintable(shown.join(' ')));
        }
    }
}

void TestNamedDatapointEntries::flowSetPointOrZoneTemperature_data()
{
    QTest::addColumn<int>("outdoorSensor");
    QTest::addColumn<int>("roomUnit");
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QString>("shown");
    // In each case exactly one of the two rows is visible. `ZoneTFlow` appears only when all three
    // bytes are 0, and any nonzero byte shows `CurrentZoneTemperature` instead.
    QTest::newRow("none") << 0 << 0 << 0 << "ZoneTFlow";
    QTest::newRow("outdoor sensor") << 1 << 0 << 0 << "CurrentZoneTemperature";
    QTest::newRow("room unit") << 0 << 1 << 0 << "CurrentZoneTemperature";
    QTest::newRow("strategy") << 0 << 0 << 2 << "CurrentZoneTemperature";
    QTest::newRow("all") << 1 << 1 << 1 << "CurrentZoneTemperature";
}

void TestNamedDatapointEntries::flowSetPointOrZoneTemperature()
{
    QFETCH(int, outdoorSensor);
    QFETCH(int, roomUnit);
    QFETCH(int, strategy);
    QFETCH(QString, shown);
    m_unit->ownSubIndex = Zone;
    // Kept at 0 because 0x5414 set to 1 would hide both rows, as `openThermHidesTheZoneRows`
    // shows.
    setByte(0x5414, Zone, 0);
    setByte(0x5431, Zone, outdoorSensor);
    setByte(0x5418, Zone, roomUnit);
    setByte(0x3471, Zone, strategy);
    const auto rows = make<ZoneTFlow, CurrentZoneTemperature>(m_unit.get());
    QCOMPARE(visibleClasses(rows), QStringList{shown});
}

void TestNamedDatapointEntries::bufferTemperaturesNumbered()
{
    // No bytes are written here; the test checks only which datapoint each row points at and its
    // name.
    const auto rows = make<BufferTankPrimaryTemperature, BufferTankSecondaryTemperature>(m_unit.get());
    for (int k = 0; k < 2; ++k) {
        IMetaDataPoint *point = rows.at(k)->getMetaDataPoint();
        QVERIFY(point);
        // Both rows use 0x5501. The primary row uses subindex 1 with a name ending " 1", and the
        // secondary row uses subindex 2 with a name ending " 2".
        QCOMPARE(int(point->getIndex()), 0x5501);
        QCOMPARE(point->getSubIndex(), k + 1);
        QVERIFY2(rows.at(k)->name().endsWith(QStringLiteral(" %1").arg(k + 1)), qPrintable(rows.at(k)->name()));
    }
}

void TestNamedDatapointEntries::equalOrdersSortByName()
{
    const auto rows = make<CascadeHeatingTemperatureTrigger, CascadeCoolingTemperatureTrigger>(m_unit.get());
    // Equal orders are a precondition; without them the sort below would not have to break a tie.
    QCOMPARE(rows.at(0)->order(), rows.at(1)->order());
    // Both input orders give the cooling row first, so `sortMenuItems` breaks the tie the same way
    // whatever the input order.
    for (const bool heatingFirst : {true, false}) {
        QList<QObject *> sorted;
        sorted << rows.at(heatingFirst ? 0 : 1) << rows.at(heatingFirst ? 1 : 0);
        sortMenuItems(sorted);
        QCOMPARE(sorted.first()->metaObject()->className(), "CascadeCoolingTemperatureTrigger");
    }
}

void TestNamedDatapointEntries::unitWithoutDatapoint()
{
    // 0x3505 is marked missing. Strategy 2 at installer level shows `BufferSlope` in
    // `bufferStrategy`, yet here the row has no metadata point and an empty name, and stays
    // hidden.
    m_unit->missingIndexes = {0x3505};
    UnitBench::setAccessLevel(InstallerModeType::Installer);
    setByte(0x3502, 0, 2);
    const auto rows = make<BufferSlope>(m_unit.get());
    QVERIFY(!rows.first()->getMetaDataPoint());
    QVERIFY(rows.first()->name().isEmpty());
    QCOMPARE(visibleClasses(rows), QStringList());
}

TAVRINO_TEST_MAIN(TestNamedDatapointEntries)
#include "tst_nameddatapointentries.moc"
