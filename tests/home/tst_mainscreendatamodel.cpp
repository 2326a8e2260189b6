/*
 * Tests how MainScreenDataModel turns an installation into home-screen tiles, in what order, and
 * how entering, leaving, highlighting and selecting drive its timers, refreshes and detail
 * loading. Each test sets up the shared m_home installation and starts with an empty TileFactory.
 * It registers ProbeTile factories under the real tile class names, builds units, and then enters
 * a model. Each probe's object name is its class name, so shown() can print what the model chose,
 * and its counters record how often the screen refreshed, loaded details or selected it. cleanup()
 * deletes tiles that are waiting for deferred deletion before the units are torn down.
 */
#include "app/holidaydatamodel.h"
#include "app/installeroverview.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/tilefactory.h"
#include "home/createhomescreen.h"
#include "home/mainscreendatamodel.h"
#include "logcapture.h"
#include "system/functionunit.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Build = std::function<void(TileInstallation &)>;
using TileNode = TileInstallation::TileNode;

// A tile that tells which class it stands for (its object name) and counts
// what the screen does with it.
class ProbeTile : public SpecializedFunctionGroupRepresentation
{
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    // Counts the refresh per tile and in the shared total without calling the base, so tests
    // measure only how often the screen asked for a refresh.
    void updateState() override
    {
        ++states;
        ++allStates;
    }
    // Counts the details load and then forwards to the base, so header entries such as
    // headerNameText2 are still filled for the detail tests to read.
    void updateHeaderItems() override
    {
        ++details;
        SpecializedFunctionGroupRepresentation::updateHeaderItems();
    }
    // Only counts, so a test can see which index, if any, reached a tile.
    void onSelected() override { ++selections; }

    int states = 0;
    int details = 0;
    int selections = 0;
    // Refreshes of every probe.
    static int allStates;
};

// The total outlives each test, so every test that compares it first sets it to 0.
int ProbeTile::allStates = 0;

// Registered only in rows whose overviews column is true, so the other rows show unit tiles alone.
const QStringList overviewClasses {"SystemStatusOverview", "ServiceStatusOverview", "ChimneyOverview",
                                   "InstallerOverview", "HolidayOverview"};
// The unit tile classes that every probe-based test registers.
const QStringList unitClasses {"GasFiredProducerRepresentation",
                               "HeatPumpProducerRepresentation",
                               "OilFiredProducerRepresentation",
                               "MicroCHPProducerRepresentation",
                               "CascadeRepresentation",
                               "CascadeGraphicalRepresentation",
                               "AutoFillingWaterPressureRepresentation",
                               "WaterPressureRepresentation",
                               "BufferRepresentation",
                               "DHWPrimaryRepresentation",
                               "CHZoneRepresentation",
                               "DHWZoneRepresentation",
                               "ProcessHeatZoneRepresentation",
                               "OutdoorSensorRepresentation"};

// Probes under the names, over units; the operating-mode tile over the node.
void registerProbes(const QStringList &classes)
{
    // Each class name gets a factory that wraps the unit in a probe named after the class and runs
    // init() on it.
    for (const QString &name : classes) {
        TileFactory::instance().registerUnitTile(name, [name](FunctionUnit *unit) {
            auto *tile = new ProbeTile(unit);
            tile->setObjectName(name);
            tile->init();
            return tile;
        });
    }
    // The node tile is registered only together with the overview classes, keyed on
    // HolidayOverview being among them. Its probe has no unit and skips init(), so shown() lists
    // it as the bare name "OperatingModeOverview".
    if (classes.contains(QStringLiteral("HolidayOverview"))) {
        TileFactory::instance().registerNodeTile(QStringLiteral("OperatingModeOverview"), [](INode *) {
            auto *tile = new ProbeTile(nullptr);
            tile->setObjectName(QStringLiteral("OperatingModeOverview"));
            return tile;
        });
    }
}

// "Class unit name" per tile; "base" for the tile base.
QStringList shown(const MainScreenDataModel &model)
{
    QStringList tiles;
    for (SpecializedFunctionGroupRepresentation *tile : model.statusOverviewItems()) {
        // Probes always carry a class name, so an empty name marks a tile that the model built
        // from the base class.
        QString line = tile->objectName().isEmpty() ? QStringLiteral("base") : tile->objectName();
        // A tile without a unit adds nothing. "GasFiredProducerRepresentation" over the unit
        // "Boiler" becomes "GasFiredProducerRepresentation Boiler".
        if (tile->functionUnit())
            line += QLatin1Char(' ') + tile->functionUnit()->getName();
        tiles.append(line);
    }
    return tiles;
}

ProbeTile *probe(const MainScreenDataModel &model, int index)
{
    // Yields null for an index outside the list or for a tile that is not a probe; callers
    // dereference the result, so they pass only indexes of probe tiles.
    return dynamic_cast<ProbeTile *>(model.statusOverviewItems().value(index));
}

QTimer *timer(MainScreenDataModel &model, const char *name)
{
    // Looks the model's timers up by object name and returns null if the model has no child by
    // that name, which is why the tests check both before use.
    return model.findChild<QTimer *>(QLatin1String(name));
}

// Zones of two kinds, a boiler and its water pressure: five tiles without
// the overview tiles.
void fiveUnits(TileInstallation &home)
{
    // Gives five tiles: the boiler's producer and water-pressure tiles, primary hot water, and the
    // two zones. As the detail test reads it, index 3 is "Living room".
    TileNode *boiler = home.node(0, 1);
    home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    home.unit(boiler, 0x0140, 0, 0x07, QStringLiteral("Hot water"));
    home.unit(boiler, 0x0101, 0, 0x02, QStringLiteral("Living room"), 1);
    home.unit(boiler, 0x0101, 0, 0x03, QStringLiteral("Bedrooms"), 2);
    home.setWaterPressureAvailable(boiler, true);
}

// Lets the event loop run that long, so that timers due meanwhile fire.
bool eventLoopRunsFor(int ms)
{
    // The single-shot timer marks the end of the wait. QSignalSpy::wait spins the event loop until
    // it fires, so timers due in between run too.
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy passed(&later, &QTimer::timeout);
    later.start(ms);
    // The extra 5000 ms only bounds a stalled loop; the wait returns as soon as the timer fires,
    // and false means it never did.
    return passed.wait(ms + 5000);
}

} // namespace

// Lets a std::function be a Qt Test data column, so addColumn and QFETCH accept Build.
Q_DECLARE_METATYPE(Build)

// The home screen's model: which tiles an installation gets, in which order,
// and how the screen refreshes them and their details.
class TestMainScreenDataModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase and cleanupTestCase once around the whole run, and init and
    // cleanup around every test function.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Supplies the rows that tiles() runs once each.
    void tiles_data();
    void tiles();
    void unregisteredClasses();
    void installerTileOfTheHomeHook();
    void entryClampsTheHighlight();
    void withoutTiles();
    void detailsFollowTheRestingHighlight();
    void equalDetailsAndTilesAreNotRepublished();
    void backKeepsTheTilesHomeRebuildsThem();
    void indexesOutsideTheList();
    void rebuiltListIsPublishedBeforeOldTilesGo();
    void newTilesShowOnceRefreshed();
    void destroyedRightAfterEntry();
    void coveredRightAfterEntryKeepsTheTopTitle();
    void holidayUnit_data();
    void holidayUnit();

private:
    // Returns a model that has already been entered, so its tiles are built and its timers
    // started.
    std::shared_ptr<MainScreenDataModel> enteredModel();

    // Shared by every test; init() sets it up again and cleanup() tears it down, so units never
    // carry over between tests.
    TileInstallation m_home;
};

void TestMainScreenDataModel::initTestCase()
{
    // Loaded once for the whole run and released in cleanupTestCase().
    TileInstallation::loadDictionary();
}

void TestMainScreenDataModel::cleanupTestCase()
{
    TileInstallation::unloadDictionary();
}

void TestMainScreenDataModel::init()
{
    m_home.setUp();
    // Clears registrations left by the previous test, so each test decides which tile classes
    // exist.
    TileFactory::instance().resetForTesting();
}

void TestMainScreenDataModel::cleanup()
{
    // Tiles of models gone with the test are deleted before the units.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Runs after the deferred deletes above and before the units go, so no tile outlives the unit
    // it refers to.
    TileFactory::instance().resetForTesting();
    m_home.tearDown();
}

std::shared_ptr<MainScreenDataModel> TestMainScreenDataModel::enteredModel()
{
    auto model = std::make_shared<MainScreenDataModel>();
    // Entry builds the tile list at once; the tests then drive refreshes and details by hand or
    // through the timers it starts.
    model->screenEntered();
    return model;
}

void TestMainScreenDataModel::tiles_data()
{
    QTest::addColumn<Build>("build");
    // Both lists are registered when true, otherwise only unitClasses.
    QTest::addColumn<bool>("overviews"); // the overview tiles' classes are registered
    QTest::addColumn<QStringList>("expected");

    // Units are added in scrambled order, yet the expected list comes out grouped. First come the
    // overview tiles on the boiler, then the operating-mode tile, the producers, cascade, water
    // pressure, buffer, primary hot water, the zones and finally the outdoor sensor. "Unknown
    // zone" gets no tile, and the holiday tile goes to "Living room".
    QTest::newRow("every row, in order") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        // The cascade row shows that only cascades on system-bus nodes 1 and 2 are considered, and
        // only the one on node 1 gets a tile; this node takes id 1 so its cascade appears.
        boiler->xelbusId = 1;
        home.unit(boiler, 0x0302, 0, 0x00, QStringLiteral("Outdoor"));
        // With this byte at 1 the outdoor sensor gets a tile; a later row sets it to 0 and gets
        // none.
        home.setByte(boiler, 0x5007, 0, 1);
        home.unit(boiler, 0x0101, 0, 0x0A, QStringLiteral("Process"), 3);
        home.unit(boiler, 0x0101, 0, 0x07, QStringLiteral("Tank zone"), 2);
        home.unit(boiler, 0x0101, 0, 0x02, QStringLiteral("Living room"), 1);
        home.unit(boiler, 0x0101, 0, 0x0E, QStringLiteral("Unknown zone"), 4);
        home.unit(boiler, 0x0140, 0, 0x07, QStringLiteral("Hot water"));
        home.unit(boiler, 0x0501, 2, 0x01, QStringLiteral("Buffer"));
        // The buffer appears with type 1 here and type 2 in a later row, but not with 0 or with
        // the byte left unset.
        home.setByte(boiler, 0x3501, 0, 1);
        home.unit(boiler, 0x1001, 2, 0x04, QStringLiteral("Cascade"));
        home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
        home.setWaterPressureAvailable(boiler, true);
    }) << true << QStringList {"SystemStatusOverview Boiler",
                               "ServiceStatusOverview Boiler",
                               "ChimneyOverview Boiler",
                               "InstallerOverview Boiler",
                               "HolidayOverview Living room",
                               "OperatingModeOverview",
                               "GasFiredProducerRepresentation Boiler",
                               "CascadeGraphicalRepresentation Cascade",
                               "WaterPressureRepresentation Boiler",
                               "BufferRepresentation Buffer",
                               "DHWPrimaryRepresentation Hot water",
                               "ProcessHeatZoneRepresentation Process",
                               "DHWZoneRepresentation Tank zone",
                               "CHZoneRepresentation Living room",
                               "OutdoorSensorRepresentation Outdoor"};

    // The boiler lacks both entries and so loses its service and chimney tiles. Lacking only the
    // first entry on the heat pump changes nothing, because the overview tiles stay on the boiler.
    QTest::newRow("no service notification, no load test") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        boiler->lacking = {0x5048, 0x50AC};
        home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
        TileNode *heatPump = home.node(1, 1);
        home.unit(heatPump, 0x1001, 1, 0x21, QStringLiteral("Heat pump"));
        heatPump->lacking = {0x5048};
    }) << true << QStringList {"SystemStatusOverview Boiler", "InstallerOverview Boiler", "OperatingModeOverview",
                               "GasFiredProducerRepresentation Boiler", "HeatPumpProducerRepresentation Heat pump"};

    // The producer with variant 0x05 gets no tile, while 0x41 maps to the heat-pump class, and the
    // water-pressure tile follows the heat pump.
    QTest::newRow("producers 0x01, 0x05, 0x41") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
        home.unit(boiler, 0x1001, 1, 0x05, QStringLiteral("Other"));
        TileNode *heatPump = home.node(1, 1);
        home.unit(heatPump, 0x1001, 1, 0x41, QStringLiteral("Heat pump"));
        home.setWaterPressureAvailable(heatPump, true);
    }) << false << QStringList {"GasFiredProducerRepresentation Boiler", "HeatPumpProducerRepresentation Heat pump",
                                "WaterPressureRepresentation Heat pump"};

    // The later producer without a tile class does not take over the water-pressure tile, which
    // stays with "Oil".
    QTest::newRow("a later producer without a tile") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x1001, 1, 0x62, QStringLiteral("Oil"));
        home.unit(boiler, 0x1001, 1, 0x03, QStringLiteral("Other"));
        home.setWaterPressureAvailable(boiler, true);
    }) << false << QStringList {"OilFiredProducerRepresentation Oil", "WaterPressureRepresentation Oil"};

    // Pressure is available on the first producer but not on the later one, and the result has no
    // water-pressure tile at all.
    QTest::newRow("water pressure of the last producer only") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x1001, 1, 0x81, QStringLiteral("Micro CHP"));
        home.setWaterPressureAvailable(boiler, true);
        TileNode *heatPump = home.node(1, 1);
        home.unit(heatPump, 0x1001, 1, 0x21, QStringLiteral("Heat pump"));
        home.setWaterPressureAvailable(heatPump, false);
    }) << false << QStringList {"MicroCHPProducerRepresentation Micro CHP", "HeatPumpProducerRepresentation Heat pump"};

    // Node 1 yields "Cascade 3" as the plain tile and "Cascade 4" as the graphical one; variant 5
    // yields nothing. The variant-4 cascade on node 2 is ignored even though it was added before
    // the one on node 1.
    QTest::newRow("cascades on system-bus nodes 1 and 2") << Build([](TileInstallation &home) {
        TileNode *first = home.node(0, 1);
        first->xelbusId = 1;
        home.unit(first, 0x1001, 2, 0x03, QStringLiteral("Cascade 3"));
        home.unit(first, 0x1001, 2, 0x05, QStringLiteral("Cascade 5"));
        TileNode *second = home.node(0, 2);
        second->xelbusId = 2;
        home.unit(second, 0x1001, 2, 0x04, QStringLiteral("Cascade 4 on 2"));
        home.unit(first, 0x1001, 2, 0x04, QStringLiteral("Cascade 4"));
    }) << false << QStringList {"CascadeRepresentation Cascade 3", "CascadeGraphicalRepresentation Cascade 4"};

    // With the only producer lacking a tile, the auto-filling tile still appears on its own.
    QTest::newRow("auto filling without a producer tile") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x1001, 1, 0x05, QStringLiteral("Other"));
        home.unit(boiler, 0x030D, 0, 0x00, QStringLiteral("Filling"));
    }) << false << QStringList {"AutoFillingWaterPressureRepresentation Filling"};

    // The auto-filling tile replaces the water-pressure tile even though pressure is available on
    // the producer.
    QTest::newRow("auto filling, never both") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x1001, 1, 0x02, QStringLiteral("Boiler"));
        home.unit(boiler, 0x030D, 1, 0x03, QStringLiteral("Filling"));
        home.setWaterPressureAvailable(boiler, true);
    }) << false << QStringList {"GasFiredProducerRepresentation Boiler", "AutoFillingWaterPressureRepresentation Filling"};

    // Both checks read 0, so the installation shows no tiles at all.
    QTest::newRow("buffer of type 0, outdoor sensor reading 0") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x0501, 2, 0x01, QStringLiteral("Buffer"));
        home.setByte(boiler, 0x3501, 0, 0);
        home.unit(boiler, 0x0302, 0, 0x00, QStringLiteral("Outdoor"));
        home.setByte(boiler, 0x5007, 0, 0);
    }) << false << QStringList();

    // No 0x3501 byte is set, so the buffer gets no tile. Only the variant-0 sensor, which has the
    // byte, is shown.
    QTest::newRow("unreadable buffer type, sensor without 0x5007") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x0501, 2, 0x01, QStringLiteral("Buffer"));
        home.unit(boiler, 0x0302, 1, 0x00, QStringLiteral("Outdoor A"));
        home.setByte(boiler, 0x5007, 0, 1);
        home.unit(boiler, 0x0302, 0, 0x00, QStringLiteral("Outdoor"));
    }) << false << QStringList {"OutdoorSensorRepresentation Outdoor"};

    // Variant 1 gives no buffer tile even though variant 2 on the same node does.
    QTest::newRow("a buffer of variant 1 is none") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x0501, 1, 0x01, QStringLiteral("Buffer A"));
        home.unit(boiler, 0x0501, 2, 0x02, QStringLiteral("Buffer B"));
        home.setByte(boiler, 0x3501, 0, 2);
    }) << false << QStringList {"BufferRepresentation Buffer B"};

    // With no producer there are no system, service, chimney, installer or operating-mode tiles,
    // but the holiday tile remains. The bus id is set after the cascade unit was added and still
    // counts, because the model reads it only on entry.
    QTest::newRow("no anchor, a holiday unit") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        home.unit(boiler, 0x0101, 0, 0x02, QStringLiteral("Living room"), 1);
        home.unit(boiler, 0x1001, 2, 0x03, QStringLiteral("Cascade"));
        boiler->xelbusId = 1;
    }) << true << QStringList {"HolidayOverview Living room", "CascadeRepresentation Cascade",
                               "CHZoneRepresentation Living room"};

    // A zone of variant 1 anchors the system and installer tiles when no producer exists. Its
    // subtype 0x09 brings no holiday tile.
    QTest::newRow("a zone of variant 1 is the anchor") << Build([](TileInstallation &home) {
        TileNode *boiler = home.node(0, 1);
        boiler->lacking = {0x5048, 0x50AC};
        home.unit(boiler, 0x0101, 1, 0x09, QStringLiteral("Zone"), 1);
    }) << true << QStringList {"SystemStatusOverview Zone", "InstallerOverview Zone", "OperatingModeOverview",
                               "DHWZoneRepresentation Zone"};
}

void TestMainScreenDataModel::tiles()
{
    QFETCH(Build, build);
    QFETCH(bool, overviews);
    // Which factories are registered decides which tiles exist, so this must happen before entry.
    registerProbes(overviews ? overviewClasses + unitClasses : unitClasses);
    build(m_home);
    const auto model = enteredModel();
    // Compares the tile list that entry built; menuItems stays empty until the first refresh, so
    // it is checked only after updateModelContent.
    QTEST(shown(*model), "expected");
    model->updateModelContent();
    QCOMPARE(model->menuItems().size(), model->statusOverviewItems().size());
    for (int i = 0; i < model->menuItems().size(); ++i) {
        // The published menu list holds the same tile objects in the same order, each parented to
        // the model.
        QCOMPARE(model->menuItems().at(i), static_cast<QObject *>(model->statusOverviewItems().at(i)));
        QCOMPARE(model->menuItems().at(i)->parent(), static_cast<QObject *>(model.get()));
    }
}

void TestMainScreenDataModel::unregisteredClasses()
{
    // No class registered: units still get the tile base, named after them;
    // overview tiles and units without a tile class get nothing.
    TileNode *boiler = m_home.node(0, 1);
    // Both "base Boiler" lines come from this unit: one for the producer and one for water
    // pressure. "Other" and "Unknown zone" get nothing, and hot water is listed before the zone.
    m_home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    m_home.unit(boiler, 0x1001, 1, 0x05, QStringLiteral("Other"));
    m_home.unit(boiler, 0x0101, 0, 0x02, QStringLiteral("Living room"), 1);
    m_home.unit(boiler, 0x0101, 0, 0x0E, QStringLiteral("Unknown zone"), 2);
    m_home.unit(boiler, 0x0140, 0, 0x07, QStringLiteral("Hot water"));
    m_home.setWaterPressureAvailable(boiler, true);
    LogCapture log;
    const auto model = enteredModel();
    QCOMPARE(shown(*model), (QStringList {"base Boiler", "base Boiler", "base Hot water", "base Living room"}));
    // Before any refresh, the first tile shows "--".
    QCOMPARE(model->statusOverviewItems().first()->value(), QStringLiteral("--"));
    // Creating the base tiles must leave no log line that mentions "registered".
    QVERIFY2(!log.contains(QStringLiteral("registered")), qPrintable(log.text()));
}

void TestMainScreenDataModel::installerTileOfTheHomeHook()
{
    // Registers the classes the real home screen uses, so createHomeScreen builds real tiles
    // instead of probes.
    registerHomeScreen();
    TileNode *boiler = m_home.node(0, 1);
    m_home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    std::unique_ptr<Screen> home = createHomeScreen();
    QCOMPARE(home->qmlName(), QStringLiteral("MainScreen"));
    auto *model = dynamic_cast<MainScreenDataModel *>(home->dataModel().get());
    QVERIFY(model);
    model->screenEntered();
    // A single producer gives two tiles here, and the first is a real InstallerOverview on
    // "Boiler".
    QCOMPARE(model->statusOverviewItems().size(), 2);
    QVERIFY(dynamic_cast<InstallerOverview *>(model->statusOverviewItems().at(0)));
    QCOMPARE(model->statusOverviewItems().at(0)->functionUnit()->getName(), QStringLiteral("Boiler"));
    model->updateModelContent();
    // After one refresh the installer tile's value reads "OFF".
    QCOMPARE(model->statusOverviewItems().at(0)->value(), QStringLiteral("OFF"));
}

void TestMainScreenDataModel::entryClampsTheHighlight()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    MainScreenDataModel model;
    // Set before entry, so entry finds 7 with only five tiles and clamps it to the last index, 4.
    model.setCurrentIndex(7);
    QSignalSpy changes(&model, &DataModel::currentIndexChanged);
    model.screenEntered();
    QCOMPARE(model.statusOverviewItems().size(), 5);
    // Entry announces the index twice, both times with 4.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toInt(), 4);
    QCOMPARE(changes.at(1).at(0).toInt(), 4);
    QCOMPARE(model.currentIndex(), 4);

    // An index in range stays, and is announced once.
    changes.clear();
    model.setCurrentIndex(2);
    // Clears the signal from setCurrentIndex itself, so only entry's announcements are counted.
    changes.clear();
    model.screenEntered();
    // An index inside the list is kept and announced only once.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(model.currentIndex(), 2);
}

void TestMainScreenDataModel::withoutTiles()
{
    MainScreenDataModel model;
    QSignalSpy changes(&model, &DataModel::currentIndexChanged);
    QSignalSpy details(&model, &MainScreenDataModel::detailItemsChanged);
    model.screenEntered();
    // Nothing to wait for: the page says at once that there are no tiles.
    QVERIFY(!model.tilesPending());
    QCOMPARE(model.currentIndex(), -1);
    // Entry announces twice, and the last value is -1.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).toInt(), -1);

    LogCapture log;
    model.updateModelContent();
    model.asyncLoadDetailItems();
    // Both calls log the same range error, one line each, and neither touches the details.
    const QStringList errors = log.linesContaining(QStringLiteral("currentIndex (-1) not in range of statusOverviewItems size (0)"));
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors.first().contains(QStringLiteral("ERROR")));
    QVERIFY(errors.first().contains(QStringLiteral("updateModelContent")));
    QVERIFY(model.detailItems().isEmpty());
    QCOMPARE(details.size(), 0);
}

void TestMainScreenDataModel::detailsFollowTheRestingHighlight()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    const auto model = enteredModel();
    QTimer *detailTimer = timer(*model, "detailTimer");
    QTimer *updateTimer = timer(*model, "updateTimer");
    QVERIFY(detailTimer && updateTimer);
    QCOMPARE(detailTimer->interval(), MainScreenDataModel::DetailDelayMs);
    // The first details come 250 ms after entry, for the first tile.
    QSignalSpy details(model.get(), &MainScreenDataModel::detailItemsChanged);
    // The first details load DetailDelayMs after entry, for tile 0, whose header name is "Boiler".
    QTRY_VERIFY_WITH_TIMEOUT(!detailTimer->isActive(), 5000);
    QCOMPARE(model->detailItems().value(QStringLiteral("headerNameText2")).toString(), QStringLiteral("Boiler"));

    for (int i = 0; i < 5; ++i)
        probe(*model, i)->details = 0;
    details.clear();
    QSignalSpy highlights(model.get(), &DataModel::currentIndexChanged);
    // Three dial steps: nothing loads while the dial turns, the periodic
    // refresh waits.
    for (int index : {1, 2, 3})
        model->setHighlightedIndex(index);
    QCOMPARE(highlights.size(), 3);
    QCOMPARE(model->currentIndex(), 3);
    QVERIFY(detailTimer->isActive());
    QVERIFY(!updateTimer->isActive());
    QCOMPARE(details.size(), 0);

    // A single detailItemsChanged arrives once the highlight rests.
    QVERIFY(details.wait(5000));
    QCOMPARE(details.size(), 1);
    QCOMPARE(model->detailItems().value(QStringLiteral("headerNameText2")).toString(), QStringLiteral("Living room"));
    QCOMPARE(probe(*model, 3)->details, 1);
    // The skipped tiles 1 and 2 never loaded their details.
    QCOMPARE(probe(*model, 1)->details + probe(*model, 2)->details, 0);
    // The periodic refresh counts from the loaded details.
    QVERIFY(updateTimer->isActive());
    // More than 4000 ms remain, so the periodic timer restarted when the details loaded rather
    // than running on from before.
    QVERIFY(updateTimer->remainingTime() > 5000 - 1000);
}

void TestMainScreenDataModel::equalDetailsAndTilesAreNotRepublished()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    const auto model = enteredModel();
    model->updateModelContent();
    // One refresh of the five-unit installation publishes 18 detail entries.
    QCOMPARE(model->detailItems().size(), 18);
    QSignalSpy details(model.get(), &MainScreenDataModel::detailItemsChanged);
    QSignalSpy lists(model.get(), &DataModel::menuItemsChanged);
    model->updateModelContent();
    model->updateModelContent();
    // No event loop runs between these calls, so no timer interferes; equal content causes no new
    // detailItemsChanged.
    QCOMPARE(details.size(), 0);
    model->publishProperties();
    // Publishing an unchanged tile list emits no menuItemsChanged.
    QCOMPARE(lists.size(), 0);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(probe(*model, i)->states, 3);
}

void TestMainScreenDataModel::backKeepsTheTilesHomeRebuildsThem()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    const auto model = enteredModel();
    model->updateModelContent();
    const QList<QObject *> before = model->menuItems();
    QCOMPARE(before.size(), 5);
    QSignalSpy lists(model.get(), &DataModel::menuItemsChanged);

    // The installation changes after the model was built.
    m_home.unit(m_home.node(0, 1), 0x0101, 0, 0x04, QStringLiteral("Kitchen"), 3);
    model->screenExited();
    // Going back keeps the same tile objects without rebuilding or re-announcing them, and
    // restarts the detail timer.
    model->screenBackReEntered();
    QCOMPARE(model->menuItems(), before);
    QCOMPARE(lists.size(), 0);
    QVERIFY(timer(*model, "detailTimer")->isActive());

    std::unique_ptr<Screen> home = createHomeScreen();
    // A fresh entry of a new home screen does read the changed installation, so "Kitchen" appears
    // there.
    home->dataModel()->screenEntered();
    QVERIFY(shown(*static_cast<MainScreenDataModel *>(home->dataModel().get()))
                .contains(QStringLiteral("CHZoneRepresentation Kitchen")));
}

void TestMainScreenDataModel::indexesOutsideTheList()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    const auto model = enteredModel();
    // Waits until the first details have loaded and the periodic refresh is running, so the checks
    // below start from a resting state.
    QTRY_VERIFY_WITH_TIMEOUT(!timer(*model, "detailTimer")->isActive(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(timer(*model, "updateTimer")->isActive(), 5000);

    for (int index : {-1, 5, 99})
        model->setSelectedIndex(index);
    int selections = 0;
    for (int i = 0; i < 5; ++i)
        selections += probe(*model, i)->selections;
    QCOMPARE(selections, 0);
    model->setSelectedIndex(4);
    // A valid index selects that tile exactly once.
    QCOMPARE(probe(*model, 4)->selections, 1);

    QSignalSpy highlights(model.get(), &DataModel::currentIndexChanged);
    model->setHighlightedIndex(5);
    model->setHighlightedIndex(6);
    // Highlights outside the list are ignored: no signal, index 0 is kept, the detail timer is not
    // started, and the periodic refresh keeps running.
    QCOMPARE(highlights.size(), 0);
    QCOMPARE(model->currentIndex(), 0);
    QVERIFY(!timer(*model, "detailTimer")->isActive());
    QVERIFY(timer(*model, "updateTimer")->isActive());
}

void TestMainScreenDataModel::rebuiltListIsPublishedBeforeOldTilesGo()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    const auto model = enteredModel();
    model->updateModelContent();
    QList<QPointer<QObject>> old;
    // QPointer turns null once its tile is deleted, which shows when the old tiles went.
    for (QObject *tile : model->menuItems())
        old.append(tile);
    QCOMPARE(old.size(), 5);
    bool aliveAtPublication = false;
    connect(model.get(), &DataModel::menuItemsChanged, this, [&] {
        // Records whether every old tile still existed at the moment the new list was published.
        aliveAtPublication = std::all_of(old.begin(), old.end(), [](const QPointer<QObject> &tile) { return !tile.isNull(); });
    });
    // Entered anew, as a domain event refreshes the screen: the page keeps
    // the tiles it shows until the new ones had their first refresh.
    model->screenEntered();
    QCOMPARE(model->statusOverviewItems().size(), 5);
    // statusOverviewItems already holds the rebuilt tiles, while menuItems still shows the old
    // ones.
    QCOMPARE(model->menuItems().first(), old.first().data());
    model->updateModelContent();
    // The old tiles are still alive when the new list is published and are only queued for
    // deletion.
    QVERIFY(aliveAtPublication);
    QVERIFY(!model->menuItems().contains(old.first().data()));
    // Runs the queued deletions, after which every old tile must be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject> &tile : old)
        QVERIFY(tile.isNull());
}

// A tile shows its own value only from its first refresh on: the tiles an
// entry builds are published by that refresh, together with the details.
// Covered before it (the main menu over a fresh home page), the screen runs
// it once shown again, before the page is drawn, and not while covered.
void TestMainScreenDataModel::newTilesShowOnceRefreshed()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    // Reset because the total carries over from earlier tests.
    ProbeTile::allStates = 0;
    const auto model = enteredModel();
    QSignalSpy pending(model.get(), &MainScreenDataModel::tilesPendingChanged);
    // Right after entry the tiles are built but not yet shown, so the page is pending and the menu
    // list is empty.
    QVERIFY(model->tilesPending());
    QVERIFY(model->menuItems().isEmpty());
    bool refreshedAtPublication = false;
    connect(model.get(), &DataModel::menuItemsChanged, this, [&] {
        // True only if all five tiles had refreshed once by the moment the list was published.
        refreshedAtPublication = ProbeTile::allStates == 5 && model->menuItems().size() == 5;
    });

    model->screenExited();
    // Leaving straight after entry holds back both the refresh and the details while covered, even
    // past two detail delays.
    QVERIFY(eventLoopRunsFor(2 * MainScreenDataModel::DetailDelayMs));
    QCOMPARE(ProbeTile::allStates, 0);
    QVERIFY(model->menuItems().isEmpty());

    model->screenBackReEntered();
    // Coming back runs the first refresh synchronously, so publication already sees all five tiles
    // refreshed.
    QVERIFY(refreshedAtPublication);
    QVERIFY(!model->tilesPending());
    QCOMPARE(pending.size(), 1);
    QCOMPARE(model->menuItems().size(), 5);
    // The details for tile 0 load in the same step, and pending changes only once.
    QCOMPARE(model->detailItems().value(QStringLiteral("headerNameText2")).toString(), QStringLiteral("Boiler"));
    // Once shown, going back runs no refresh before the details' own.
    model->screenExited();
    model->screenBackReEntered();
    // A second back-entry adds no refresh, so the total stays at five.
    QCOMPARE(ProbeTile::allStates, 5);
}

void TestMainScreenDataModel::destroyedRightAfterEntry()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    ProbeTile::allStates = 0;
    {
        // The model and its entry timers end with this scope before any event loop runs.
        auto model = std::make_shared<MainScreenDataModel>();
        model->screenEntered();
    }
    // Past the 1 ms refresh and the 250 ms details of that entry: neither
    // runs (the sanitizer would tell a timer that outlived its model).
    QVERIFY(eventLoopRunsFor(2 * MainScreenDataModel::DetailDelayMs));
    // No probe refreshed, so none of that entry's timers fired after the model was gone.
    QCOMPARE(ProbeTile::allStates, 0);
}

void TestMainScreenDataModel::coveredRightAfterEntryKeepsTheTopTitle()
{
    registerProbes(unitClasses);
    fiveUnits(m_home);
    // The shared QML root context holds the status-bar title that the screens write.
    QQmlContext *context = QtQuick1ApplicationViewer::instance()->rootContext();
    ProbeTile::allStates = 0;
    // The menu button: a fresh home page, at once covered by the main menu,
    // which publishes its own title.
    const auto model = enteredModel();
    model->screenExited();
    context->setContextProperty(QStringLiteral("statusBarTitle"), QStringLiteral("Menu"));
    // 20 ms lets the model's first refresh come due, had it not been stopped by the exit.
    QVERIFY(eventLoopRunsFor(20));
    // The home's first refresh came too late: it neither ran nor took the
    // title back.
    QCOMPARE(context->contextProperty(QStringLiteral("statusBarTitle")).toString(), QStringLiteral("Menu"));
    // The title set by the covering menu survives, and no tile refreshed.
    QCOMPARE(ProbeTile::allStates, 0);
}

void TestMainScreenDataModel::holidayUnit_data()
{
    QTest::addColumn<Build>("build");
    // An empty name expects findHolidayFunctionUnit to return null.
    QTest::addColumn<QString>("unit"); // empty: none

    // Zones of subtype 2 have a holiday start, of subtype 3 a set point as
    // well; primary hot water of subtype 7 a start.
    QTest::newRow("a set point wins over an earlier start") << Build([](TileInstallation &home) {
        home.unit(home.node(0, 1), 0x0140, 0, 0x07, QStringLiteral("Hot water"));
        home.unit(home.node(0, 1), 0x0101, 0, 0x02, QStringLiteral("Start"), 1);
        // The set-point zone on the second node wins over both the start zone and hot water, even
        // though it was added last.
        home.unit(home.node(1, 1), 0x0101, 0, 0x03, QStringLiteral("Set point"), 1);
    }) << "Set point";
    QTest::newRow("the first zone with a start") << Build([](TileInstallation &home) {
        home.unit(home.node(0, 1), 0x0101, 0, 0x04, QStringLiteral("Nothing"), 1);
        home.unit(home.node(0, 1), 0x0101, 0, 0x02, QStringLiteral("First"), 2);
        // Of two zones with a start, the one added first is chosen; the zone of subtype 4 counts
        // for nothing.
        home.unit(home.node(0, 1), 0x0101, 0, 0x02, QStringLiteral("Second"), 3);
    }) << "First";
    QTest::newRow("primary hot water") << Build([](TileInstallation &home) {
        home.unit(home.node(0, 1), 0x0101, 0, 0x04, QStringLiteral("Nothing"), 1);
        // Primary hot water of subtype 7 is chosen when no zone qualifies.
        home.unit(home.node(0, 1), 0x0140, 0, 0x07, QStringLiteral("Hot water"));
    }) << "Hot water";
    QTest::newRow("none") << Build([](TileInstallation &home) {
        home.unit(home.node(0, 1), 0x0101, 0, 0x04, QStringLiteral("Nothing"), 1);
        // Neither subtype qualifies, so nothing is found.
        home.unit(home.node(0, 1), 0x0140, 0, 0x08, QStringLiteral("Other hot water"));
    }) << "";
}

void TestMainScreenDataModel::holidayUnit()
{
    QFETCH(Build, build);
    QFETCH(QString, unit);
    build(m_home);
    // Called directly on the installation; no probes are registered and no screen model is built.
    FunctionUnit *found = HolidayDataModel::findHolidayFunctionUnit();
    // A null result is compared as an empty string, matching the "none" row.
    QCOMPARE(found ? found->getName() : QString(), unit);
}

TAVRINO_TEST_MAIN(TestMainScreenDataModel)
#include "tst_mainscreendatamodel.moc"
