/*
 * Checks the choice between the graphical cascade screen and the main screen, which depends on an
 * active node's device type bytes and on a cascade unit of subtype 3 or 4. Installation replaces
 * the registry with a node list and a unit map through setHomeScreenInstallation. cleanup() sets
 * the empty installation again, which makes the functions read the real FunctionUnitMapper, as the
 * last test shows.
 */
#include "app/homescreenselection.h"
#include "app/screen.h"
#include "fakefunctionunit.h"
#include "fakenode.h"
#include "scriptednode.h"
#include "simplefunctionunits.h"
#include "home/createhomescreen.h"
#include "home/graphicalcascadedatamodel.h"
#include "home/mainscreendatamodel.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QtTest>

#include <map>
#include <tuple>

namespace {

// The registry's answers for one installation.
struct Installation
{
    QList<INode *> nodes;
    // Keyed by unit id, variant and subtype, the three arguments of the lookup.
    std::map<std::tuple<int, int, int>, IFunctionUnit *> units;
    // Counts lookups, so a test can show that a unit was never asked for.
    int unitQueries = 0;

    void install()
    {
        // Both lambdas capture this and read the members at each call. The Installation must
        // therefore outlive every query, and later changes to nodes are seen.
        setHomeScreenInstallation({[this] { return nodes; },
                                   [this](uint16_t id, int variant, int subtype) -> IFunctionUnit * {
                                       ++unitQueries;
                                       const auto found = units.find({id, variant, subtype});
                                       return found == units.end() ? nullptr : found->second;
                                   }});
    }
};

} // namespace

class TestHomeScreenSelection : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void choice_data();
    void choice();
    void cascadeUnitOfSubtype4();
    void followsTheActiveNodesAtEachCall();
    void readsTheRegistryByDefault();
};

void TestHomeScreenSelection::cleanup()
{
    // The empty installation makes the registry the source again, which readsTheRegistryByDefault
    // relies on.
    setHomeScreenInstallation({});
}

void TestHomeScreenSelection::choice_data()
{
    QTest::addColumn<int>("deviceTypeHigh");
    QTest::addColumn<int>("deviceTypeLow");
    QTest::addColumn<QList<int>>("cascadeSubtypes");
    QTest::addColumn<QString>("page");
    // Only this row has both the cascade manager's device type bytes and a unit of subtype 3 or 4.
    QTest::newRow("cascade manager with units 3 and 4") << 0x19 << 0x0C << QList<int>({3, 4})
                                                        << "GraphicalCascadeScreen";
    QTest::newRow("no such node, cascade units") << 0x1A << 0x0C << QList<int>({3, 4}) << "MainScreen";
    QTest::newRow("other low byte") << 0x19 << 0x0D << QList<int>({3}) << "MainScreen";
    QTest::newRow("such a node without cascade unit") << 0x19 << 0x0C << QList<int>() << "MainScreen";
    QTest::newRow("cascade unit of another subtype") << 0x19 << 0x0C << QList<int>({5}) << "MainScreen";
}

void TestHomeScreenSelection::choice()
{
    QFETCH(int, deviceTypeHigh);
    QFETCH(int, deviceTypeLow);
    QFETCH(QList<int>, cascadeSubtypes);
    QFETCH(QString, page);
    FakeNode node(0, 1);
    node.deviceTypeHigh = uint8_t(deviceTypeHigh);
    node.deviceTypeLow = uint8_t(deviceTypeLow);
    // The fakes live in unique_ptrs, so their addresses stored in the map stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<FakeFunctionUnit>> cascades;
    Installation installation;
    installation.nodes << &node;
    for (int subtype : cascadeSubtypes) {
        cascades.push_back(std::make_unique<FakeFunctionUnit>());
        // All cascade units share id 0x1001 and variant 2 and differ only in subtype.
        installation.units[{0x1001, 2, subtype}] = cascades.back().get();
    }
    installation.install();

    const bool graphical = page == QLatin1String("GraphicalCascadeScreen");
    // The direct query and the created screen must agree in every row.
    QCOMPARE(useGraphicalCascadeHomeScreen(), graphical);
    std::unique_ptr<Screen> home = createHomeScreen();
    QVERIFY(home);
    QCOMPARE(home->qmlName(), page);
    if (graphical) {
        auto *model = dynamic_cast<GraphicalCascadeDataModel *>(home->dataModel().get());
        QVERIFY(model);
        // The unit of subtype 3 goes first.
        QCOMPARE(model->cascadeUnit(), static_cast<IFunctionUnit *>(cascades.front().get()));
        QCOMPARE(model->title(), QStringLiteral("CASCADE_OVERVIEW_TITLE"));
    } else {
        auto *model = dynamic_cast<MainScreenDataModel *>(home->dataModel().get());
        QVERIFY(model);
        QCOMPARE(model->title(), QStringLiteral("HOME_TITLE"));
    }
}

void TestHomeScreenSelection::cascadeUnitOfSubtype4()
{
    FakeFunctionUnit cascade;
    Installation installation;
    installation.units[{0x1001, 2, 4}] = &cascade;
    installation.install();
    // With no node at all, a unit of subtype 4 still counts as an installed cascade.
    QCOMPARE(isCascadeInstalled(), static_cast<IFunctionUnit *>(&cascade));
    // Without a node of the cascade manager's device type the unit is not
    // even looked up.
    installation.unitQueries = 0;
    QVERIFY(!useGraphicalCascadeHomeScreen());
    QCOMPARE(installation.unitQueries, 0);
}

void TestHomeScreenSelection::followsTheActiveNodesAtEachCall()
{
    FakeNode manager(0, 1);
    manager.deviceTypeHigh = 0x19;
    manager.deviceTypeLow = 0x0C;
    FakeFunctionUnit cascade;
    Installation installation;
    installation.units[{0x1001, 2, 3}] = &cascade;
    installation.install();
    // The unit exists but no node does yet. The node list is read again at each call, so adding
    // the manager afterwards changes the answer.
    QVERIFY(!useGraphicalCascadeHomeScreen());
    installation.nodes << &manager;
    QVERIFY(useGraphicalCascadeHomeScreen());
    installation.nodes.clear();
    QCOMPARE(createHomeScreen()->qmlName(), QStringLiteral("MainScreen"));
}

void TestHomeScreenSelection::readsTheRegistryByDefault()
{
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    ScriptedNode manager(registry->getBusQueryHandler(), 0, 1, 0x190C);
    // The unit is added to the node before the node is given to the registry.
    auto *cascade = new SimpleFunctionUnit(&manager, 0x03021001);
    manager.addFunctionUnit(cascade);
    registry->addNode(&manager);
    // No installation is set, so the unit is found through the registry's nodes.
    QCOMPARE(isCascadeInstalled(), static_cast<IFunctionUnit *>(cascade));
    QVERIFY(useGraphicalCascadeHomeScreen());
    // A node that left the bus is not asked.
    registry->deactivateNode(&manager);
    QVERIFY(!useGraphicalCascadeHomeScreen());
    QCOMPARE(isCascadeInstalled(), nullptr);
    // The registry forgets the stack node before it goes out of scope.
    FunctionUnitMapper::resetForTesting();
}

TAVRINO_TEST_MAIN(TestHomeScreenSelection)
#include "tst_homescreenselection.moc"
