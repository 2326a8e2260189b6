/*
 * Checks the two installation-wide answers, isServiceIndicationPresent and isLoadTestActive,
 * against installations that each data row builds on one TileInstallation. A row's Build adds
 * nodes and function units, and may list in a node's lacking the indexes that node does not have.
 * The test body runs the build, then compares both answers with the row. The dictionary is loaded
 * once for the class, while init and cleanup set up and tear down the installation around every
 * row.
 */
#include "system/functionunitmapper.h"
#include "system/installationanswers.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QtTest>

#include <functional>

namespace {

using Build = std::function<void(TileInstallation &)>;
using TileNode = TileInstallation::TileNode;

} // namespace

// Registered so that Build can be a QTest column type.
Q_DECLARE_METATYPE(Build)

// The questions the home screen asks of the installation as a whole before
// it shows its service and chimney-sweep tiles.
class TestInstallationAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void serviceAndLoadTest_data();
    void serviceAndLoadTest();

private:
    TileInstallation m_home;
};

void TestInstallationAnswers::initTestCase()
{
    TileInstallation::loadDictionary();
}

void TestInstallationAnswers::cleanupTestCase()
{
    TileInstallation::unloadDictionary();
}

void TestInstallationAnswers::init()
{
    m_home.setUp();
}

void TestInstallationAnswers::cleanup()
{
    m_home.tearDown();
}

void TestInstallationAnswers::serviceAndLoadTest_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("loadTest");

    QTest::newRow("no node") << Build([](TileInstallation &) {}) << false << false;
    QTest::newRow("a boiler") << Build([](TileInstallation &home) {
        home.unit(home.node(0, 1), 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    }) << true << true;
    // node(0, 1) lacks both indexes, yet the boiler added through node(1, 1) still makes both
    // answers true, since they are asked of the whole installation.
    QTest::newRow("the second node has them") << Build([](TileInstallation &home) {
        home.node(0, 1)->lacking = {0x5048, 0x50AC};
        home.unit(home.node(0, 1), 0x1001, 1, 0x01, QStringLiteral("Boiler"));
        home.unit(home.node(1, 1), 0x1001, 1, 0x04, QStringLiteral("Second boiler"));
    }) << true << true;
    QTest::newRow("a heat pump has no load test") << Build([](TileInstallation &home) {
        home.unit(home.node(0, 1), 0x1001, 1, 0x41, QStringLiteral("Heat pump"));
    }) << true << false;
    // Lacking only 0x50AC removes the load test and keeps the service answer.
    QTest::newRow("a boiler without the load-test mode") << Build([](TileInstallation &home) {
        home.node(0, 1)->lacking = {0x50AC};
        home.unit(home.node(0, 1), 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    }) << true << false;
    QTest::newRow("no producer, no service notification") << Build([](TileInstallation &home) {
        home.node(0, 1)->lacking = {0x5048};
        home.unit(home.node(0, 1), 0x0101, 0, 0x02, QStringLiteral("Zone"), 1);
    }) << false << false;
    QTest::newRow("a node that left the bus") << Build([](TileInstallation &home) {
        TileNode *gone = home.node(0, 2);
        home.unit(gone, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
        // Once the boiler's node is deactivated, its unit no longer counts, so both answers are
        // false.
        FunctionUnitMapper::instance()->deactivateNode(gone);
        home.node(0, 1)->lacking = {0x5048};
    }) << false << false;
}

void TestInstallationAnswers::serviceAndLoadTest()
{
    QFETCH(Build, build);
    // The row's build runs before the queries, on the installation init has just set up.
    build(m_home);
    QTEST(isServiceIndicationPresent(), "service");
    QTEST(isLoadTestActive(), "loadTest");
}

TAVRINO_TEST_MAIN(TestInstallationAnswers)
#include "tst_installationanswers.moc"
