/*
 * Tests the installer overview model and the page that shows it. Units with chosen types, names
 * and datapoint presence are added to nodes of a TileInstallation. An InstallerOverviewDataModel
 * is then created and entered, and its rows, their order, the refresh timer, selection and
 * teardown are checked. A search row leads the list, followed by rows for units with datapoints,
 * grouped by device. The page test shows the model through PageFixture and drives it with button
 * presses. Tile factories are registered once per run, while the search model's factory is
 * registered before each test and removed by the reset after it.
 */
#include "app/datamodel.h"
#include "app/functiongrouprepresentation.h"
#include "app/navigationmanager.h"
#include "app/screenmodelfactory.h"
#include "app/tilefactory.h"
#include "menus/functiongrouprepresentationfactory.h"
#include "menus/installeroverviewdatamodel.h"
#include "menus/producerrepresentation.h"
#include "menus/searchdatapointsrepresentation.h"
#include "navigationprobe.h"
#include "pagefixture.h"
#include "simplefunctionunits.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A unit whose datapoints the test decides.
class OverviewUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;
    // Tests clear withData to make a unit that must get no row.
    bool hasDataPoints() override { return withData; }
    bool withData = true;
};

// Packs a function-group type: group in the low 16 bits, variant in bits 16 to 23, subtype in bits
// 24 to 31, so type(0x1001, 2, 3) is 0x03021001.
uint32_t type(uint16_t group, uint8_t variant, uint8_t subtype)
{
    return group | (uint32_t(variant) << 16) | (uint32_t(subtype) << 24);
}

// Names the rows for comparison: the search row becomes "search", and every other row is taken as
// a MenuItemRepresentation and gives its name.
QStringList rowNames(const QList<QObject *> &rows)
{
    QStringList result;
    for (QObject *row : rows) {
        if (dynamic_cast<SearchDatapointsRepresentation *>(row))
            result << QStringLiteral("search");
        else
            result << static_cast<MenuItemRepresentation *>(row)->name();
    }
    return result;
}

} // namespace

// The installer overview: which rows, in which order, their refresh, what
// selecting one does, and the page that shows them.
class TestInstallerOverview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowsByDevice();
    void noActiveDevice();
    void unitOrder_data();
    void unitOrder();
    void refreshAndReturn();
    void selection();
    void rowsOutliveTheirPublication();
    void page();

private:
    // Sub-index 0; the unit is added to the node and never deleted here.
    OverviewUnit *add(TileInstallation::TileNode *node, uint32_t unitType, const QString &name)
    {
        auto *unit = new OverviewUnit(node, unitType, 0, name);
        node->addFunctionUnit(unit);
        return unit;
    }
    // A fresh model already through onEntry, as when the overview is opened.
    std::shared_ptr<InstallerOverviewDataModel> entered()
    {
        auto model = std::make_shared<InstallerOverviewDataModel>();
        model->onEntry();
        return model;
    }

    TileInstallation m_home;
    // Created once in initTestCase, cleared after each test and destroyed in cleanupTestCase
    // before the tile factory is reset.
    std::unique_ptr<PageFixture> m_pages;
    QStringList m_made;
};

void TestInstallerOverview::initTestCase()
{
    TileInstallation::loadDictionary();
    m_pages = std::make_unique<PageFixture>();
    registerFunctionGroupTiles();
    registerProducerTiles();
}

void TestInstallerOverview::cleanupTestCase()
{
    m_pages.reset();
    TileFactory::instance().resetForTesting();
    TileInstallation::unloadDictionary();
}

void TestInstallerOverview::init()
{
    m_home.setUp();
    m_made.clear();
    // Registered per test because cleanup resets the screen model factory; the lambda captures
    // this to log each search model it makes.
    ScreenModelFactory::instance().registerModel(QStringLiteral("SearchDatapointsDataModel"), [this] {
        m_made << QStringLiteral("SearchDatapointsDataModel");
        return std::make_shared<DataModel>(QStringLiteral("Search"), QString());
    });
}

void TestInstallerOverview::cleanup()
{
    m_pages->clear();
    ScreenModelFactory::instance().resetForTesting();
    m_home.tearDown();
}

// One device's rows: producers, cascades, auto filling, buffer tanks, hot
// water primary, zones, outdoor sensors, then the rest by name and subtype;
// units without datapoints get none. The next device follows.
void TestInstallerOverview::rowsByDevice()
{
    TileInstallation::TileNode *first = m_home.node(0, 1);
    TileInstallation::TileNode *second = m_home.node(0, 2);
    add(first, type(0x0101, 0, 2), QStringLiteral("Zone"));
    add(first, type(0x1001, 2, 3), QStringLiteral("Cascade"));
    add(first, type(0x030D, 0, 0), QStringLiteral("Filling"));
    add(first, type(0x0314, 0, 0), QStringLiteral("Other"));
    add(first, type(0x0501, 2, 2), QStringLiteral("Buffer"));
    add(first, type(0x1001, 1, 1), QStringLiteral("Boiler"));
    add(first, type(0x0140, 0, 7), QStringLiteral("Primary"));
    add(first, type(0x0302, 1, 0), QStringLiteral("Outdoor"));
    add(first, type(0x0316, 0, 5), QStringLiteral("Same"));
    add(first, type(0x0317, 0, 2), QStringLiteral("Same"));
    add(first, type(0x0315, 0, 0), QStringLiteral("Alpha"));
    add(first, type(0x1001, 1, 0x21), QStringLiteral("Dry"))->withData = false;
    add(second, type(0x1001, 1, 0x21), QStringLiteral("Heat pump"));

    std::shared_ptr<InstallerOverviewDataModel> model = entered();
    const QList<QObject *> rows = model->menuItems();
    // Dry has no datapoints and so no row, and Heat pump on the second device comes last. Within
    // the first device, Alpha precedes Other by name.
    QCOMPARE(rowNames(rows), (QStringList {"search", "Boiler", "Cascade", "Filling", "Buffer", "Primary", "Zone",
                                        "Outdoor", "Alpha", "Other", "Same", "Same", "Heat pump"}));
    // Index 10 is the first Same: the one with subtype 2 sorts before the one with subtype 5.
    QCOMPARE(static_cast<FunctionGroupRepresentation *>(rows.at(10))->functionUnit()->getFunctionGroupType(),
             type(0x0317, 0, 2));
    QCOMPARE(rows.at(1)->property("parentName").toString(), first->getDisplayName());
    QCOMPARE(rows.last()->property("parentName").toString(), second->getDisplayName());
    // The search row carries no parentName property at all, rather than an empty one.
    QVERIFY(!rows.at(0)->property("parentName").isValid());
    // Every row is a child of the model, so Qt deletes the rows along with the model.
    for (QObject *row : rows)
        QCOMPARE(row->parent(), model.get());
    // The highlight starts on the first unit row, not on the search row.
    QCOMPARE(model->currentIndex(), 1);
    QCOMPARE(model->title(), qtTrId("INSTALLER_SETUP_TITLE"));
}

void TestInstallerOverview::noActiveDevice()
{
    std::shared_ptr<InstallerOverviewDataModel> model = entered();
    // With no device, only the search row remains.
    QCOMPARE(rowNames(model->menuItems()), QStringList {QStringLiteral("search")});
}

void TestInstallerOverview::unitOrder_data()
{
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<int>("subtypeA");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<int>("subtypeB");
    QTest::addColumn<bool>("less");

    QTest::newRow("by name") << "Alpha" << 9 << "Beta" << 1 << true;
    QTest::newRow("by name, reversed") << "Beta" << 1 << "Alpha" << 9 << false;
    QTest::newRow("same name, smaller subtype") << "Same" << 2 << "Same" << 5 << true;
    QTest::newRow("same name, larger subtype") << "Same" << 5 << "Same" << 2 << false;
    // Subtypes compare as unsigned bytes: 0x21 sorts before 0x81, the reverse of a signed 8-bit
    // comparison.
    QTest::newRow("same name, subtype above 127") << "Same" << 0x21 << "Same" << 0x81 << true;
    // Equal name and subtype give false, so the order is strict.
    QTest::newRow("equal") << "Same" << 2 << "Same" << 2 << false;
}

void TestInstallerOverview::unitOrder()
{
    QFETCH(QString, nameA);
    QFETCH(int, subtypeA);
    QFETCH(QString, nameB);
    QFETCH(int, subtypeB);
    QFETCH(bool, less);

    // Units without a node are enough for the comparison.
    OverviewUnit a(nullptr, type(0x0316, 0, uint8_t(subtypeA)), 0, nameA);
    OverviewUnit b(nullptr, type(0x0316, 0, uint8_t(subtypeB)), 0, nameB);
    QCOMPARE(functionUnitLessThan(&a, &b), less);
    // A null on either side is never less.
    QVERIFY(!functionUnitLessThan(nullptr, &b));
    QVERIFY(!functionUnitLessThan(&a, nullptr));
}

// The values refresh 500 ms after entry and after a return, then every
// 5000 ms, and not while covered; a return keeps the rows and the highlight.
void TestInstallerOverview::refreshAndReturn()
{
    TileInstallation::TileNode *node = m_home.node(0, 1);
    add(node, type(0x1001, 1, 1), QStringLiteral("Boiler"));
    add(node, type(0x0314, 0, 0), QStringLiteral("Other"));
    std::shared_ptr<InstallerOverviewDataModel> model = entered();
    QTimer &timer = model->refreshTimer();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 500);

    // A row's value follows its tile's refresh.
    auto *boiler = static_cast<MenuItemRepresentation *>(model->menuItems().at(1));
    boiler->setValue(QStringLiteral("stale"));
    // Calling the refresh directly updates the row and switches the timer from the 500 ms first
    // wait to the 5000 ms period.
    model->updateFunctionGroupRepresentations();
    QVERIFY(boiler->value() != QLatin1String("stale"));
    QCOMPARE(timer.interval(), 5000);
    QVERIFY(timer.isActive());

    model->setCurrentIndex(2);
    const QList<QObject *> rows = model->menuItems();
    // Exit stops the refresh. A back re-entry restarts it at 500 ms, with the same row objects and
    // the highlight left at 2.
    model->onExit();
    QVERIFY(!timer.isActive());
    model->onBackReEntry();
    QCOMPARE(timer.interval(), 500);
    QVERIFY(timer.isActive());
    QCOMPARE(model->menuItems(), rows);
    QCOMPARE(model->currentIndex(), 2);
}

void TestInstallerOverview::selection()
{
    add(m_home.node(0, 1), type(0x0314, 0, 0), QStringLiteral("Other"));
    std::shared_ptr<InstallerOverviewDataModel> model = entered();
    NavigationProbe probe;
    QSignalSpy index(model.get(), &DataModel::currentIndexChanged);
    // With one unit the rows are search and Other, so 2 is already out of range; out-of-range
    // indexes change nothing and open nothing.
    for (int outside : {-1, 2, 100})
        model->setSelectedIndex(outside);
    PageFixture::settle();
    QCOMPARE(index.count(), 0);
    QVERIFY(probe.opened.isEmpty());

    // The search row: highlighted now, opened on the next turn.
    model->setSelectedIndex(0);
    QCOMPARE(model->currentIndex(), 0);
    // Nothing is made before the event loop turns; settle runs the deferred open.
    QVERIFY(m_made.isEmpty());
    PageFixture::settle();
    QCOMPARE(m_made, QStringList {QStringLiteral("SearchDatapointsDataModel")});
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, QStringLiteral("SearchDatapointsScreen"));

    // A model that goes before its turn comes opens nothing.
    model->setSelectedIndex(0);
    // Dropping the last reference destroys the model before the deferred open can run.
    model.reset();
    PageFixture::settle();
    QCOMPARE(m_made.size(), 1);
}

// Going, the model publishes the empty list while its rows still live.
void TestInstallerOverview::rowsOutliveTheirPublication()
{
    add(m_home.node(0, 1), type(0x1001, 1, 1), QStringLiteral("Boiler"));
    std::shared_ptr<InstallerOverviewDataModel> model = entered();
    // The QPointer is cleared when the row is deleted, which tells the slot whether the row still
    // exists when the list is published.
    QPointer<QObject> row = model->menuItems().at(1);
    int published = -1;
    bool rowAlive = false;
    connect(model.get(), &DataModel::menuItemsChanged, this, [&](const QList<QObject *> &rows) {
        published = rows.size();
        rowAlive = !row.isNull();
    });
    // Destroying the model emits menuItemsChanged with an empty list while the row still lives;
    // the row is deleted afterwards.
    model.reset();
    QCOMPARE(published, 0);
    QVERIFY(rowAlive);
    QVERIFY(row.isNull());
}

// The page: rows under their device's heading, the highlight where the
// model has it, and select opening the highlighted row.
void TestInstallerOverview::page()
{
    TileInstallation::TileNode *node = m_home.node(0, 1);
    // Raw bytes with a trailing zero on node (0, 1); the checks below only need the node's display
    // name to be non-empty.
    m_home.bus.setValue(0, 1, 0x300F, 0, QByteArray("Boiler\0", 7));
    add(node, type(0x0314, 0, 0), QStringLiteral("A name long enough to be cut off at the end of the row"));
    add(node, type(0x0315, 0, 0), QStringLiteral("Second"));
    auto model = std::make_shared<InstallerOverviewDataModel>();
    // The overview elides a name too long for its 240 pixels.
    m_pages->expectCheckFault(QRegularExpression(QStringLiteral("^text: elided: \"A name long enough")));
    QVERIFY(m_pages->show(model, QStringLiteral("InstallerOverview")));
    // row1 is the first unit row, after the search row at 0.
    QQuickItem *row = m_pages->find(QStringLiteral("row1"));
    QVERIFY(row);
    QVERIFY(!node->getDisplayName().isEmpty());
    QCOMPARE(m_pages->text(QStringLiteral("sectionText")), node->getDisplayName());
    auto *name = row->findChild<QQuickItem *>(QStringLiteral("nameText"));
    QVERIFY(name);
    QCOMPARE(name->width(), 240.0);
    QVERIFY(name->property("truncated").toBool());
    auto *value = row->findChild<QQuickItem *>(QStringLiteral("valueText"));
    // A value with its unit shows whole: a pressure, a long energy count.
    for (const QString &text : {QStringLiteral("1.52 bar"), QStringLiteral("20000 kWh")}) {
        value->setProperty("text", text);
        QVERIFY2(!value->property("truncated").toBool(), qPrintable(text));
    }
    auto *list = m_pages->find(QStringLiteral("overviewList"));
    // The page starts on the model's highlight, the first unit row.
    QCOMPARE(list->property("currentIndex").toInt(), 1);

    // Down moves to 2, Up twice reaches the search row at 0, then Down returns to 1 before Select.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(list->property("currentIndex").toInt(), 2);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(list->property("currentIndex").toInt(), 0);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // The row's tile opens nothing for a user: it says why.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // Select leaves the highlight on row 1; the notice appears in the general notification box
    // found from the root item.
    QCOMPARE(model->currentIndex(), 1);
    QQuickItem *box = m_pages->findInRoot(QStringLiteral("generalNotification"));
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->property("text").toString(), qtTrId("UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED"));
}

// The moc include after this line supplies the meta-object code for the Q_OBJECT class declared in
// this source file.
TAVRINO_TEST_MAIN(TestInstallerOverview)
#include "tst_installeroverview.moc"
