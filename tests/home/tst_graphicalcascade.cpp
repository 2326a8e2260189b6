/*
 * Tests GraphicalCascadeDataModel, the cascade overview over a cascade unit on node Manager, and
 * CascadeProducerDetailDataModel, the page for one producer. The fixture writes datapoints on the
 * TileInstallation's fake bus. There, 0x570C sub-index 0 holds the producer count, sub-index i
 * holds producer i's flow temperature, and 0x5749 sub-index i holds its node id. The overview
 * lists one CascadeProducerInstance per answering producer, sorted by node id, and rebuilds the
 * list on entry and when a refresh finds it changed. On the settings button it opens the unit's
 * settings for an installer or a code entry for a user, as NavigationProbe records.
 */
#include "app/codeentrydatamodel.h"
#include "app/functiongroupmenus.h"
#include "app/menudescription.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "benchaddress.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/installermode.h"
#include "foundation/makeunique.h"
#include "home/cascadeproducerdetaildatamodel.h"
#include "home/cascadeproducerinstance.h"
#include "home/graphicalcascadedatamodel.h"
#include "deviceconfigfolder.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "rawnumbers.h"
#include "system/functionunit.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The node that carries the cascade unit and, where a test adds it, the header unit.
constexpr uint8_t Manager = 4;

// The instance numbers of the model's menu items in list order, with 0 for any item that is not a
// CascadeProducerInstance.
QList<int> instances(const DataModel &model)
{
    QList<int> numbers;
    for (QObject *object : model.menuItems()) {
        auto *record = qobject_cast<CascadeProducerInstance *>(object);
        numbers << (record ? record->instanceNumber() : 0);
    }
    return numbers;
}

// A unit's settings menu on the list page.
class SettingsMenu : public MenuDescription
{
public:
    // Shown on ListViewMenu with the title Settings, so the probe's last page and top model title
    // show that this menu was opened.
    SettingsMenu() { setScreenName(QStringLiteral("ListViewMenu")); }
    QString title() const override { return QStringLiteral("Settings"); }
    QString description() const override { return QString(); }
};

} // namespace

// The cascade overview over a cascade unit and its low-loss header on one
// node, and the producer detail it opens.
class TestGraphicalCascade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void producersInNodeIdOrder_data();
    void producersInNodeIdOrder();
    void producerStartingToReadRebuildsTheList();
    void countChangingAtEveryReadRebuildsOncePerRefresh();
    void heatDemandAndHeader();
    void withoutHeaderUnit();
    void selectOpensTheProducerDetail_data();
    void selectOpensTheProducerDetail();
    void detailOwnsItsRecord();
    void detailEntryResetsTheIndexAndPublishesTheTitle_data();
    void detailEntryResetsTheIndexAndPublishesTheTitle();
    void settingsForAnInstallerReplaceTheOverview();
    void settingsWithoutMenuDescriptionDoNothing();
    void settingsForAUserAskTheCodeFirst();

private:
    // Writes at node Manager, with index and sub-index as given.
    void set(uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        m_installation.bus.setValue(Line, Manager, index, subIndex, value);
    }
    // Passing false lets reads of that address answer again.
    void fail(uint16_t index, uint8_t subIndex, bool failing = true)
    {
        m_installation.bus.failReadsOf(Line, Manager, index, subIndex, failing);
    }
    // Producers 1 to node ids' size with these node ids; those not present
    // fail their flow temperature read.
    void producers(const QList<int> &nodeIds, const QList<int> &present)
    {
        set(0x570C, 0, QByteArray(1, char(nodeIds.size())));
        // The count written above is the list size; tests that want another count overwrite it
        // afterwards. Producer i's flow temperature is 400 + i, for example 401 for producer 1.
        for (int i = 1; i <= nodeIds.size(); ++i) {
            set(0x5749, uint8_t(i), QByteArray(1, char(nodeIds.at(i - 1))));
            if (present.contains(i))
                set(0x570C, uint8_t(i), raw16Bytes(400 + i));
            else
                fail(0x570C, uint8_t(i));
        }
    }

    // The fake bus, nodes and units for each test; init sets m_node and m_cascade anew from it.
    TileInstallation m_installation;
    TileInstallation::TileNode *m_node = nullptr;
    FunctionUnit *m_cascade = nullptr;
};

void TestGraphicalCascade::initTestCase()
{
    // Loads this test's dictionary once; cleanupTestCase resets it.
    ObjectDictionaryHelper::resetForTesting(QStringLiteral(TAVRINO_TEST_DATA_DIR "/home/cascade.xml"));
    // Lets QSignalSpy store the CascadeProducerInstance pointer that producerInstanceChanged
    // carries.
    qRegisterMetaType<CascadeProducerInstance *>();
}

void TestGraphicalCascade::cleanupTestCase()
{
    ObjectDictionaryHelper::resetForTesting();
}

void TestGraphicalCascade::init()
{
    m_installation.setUp();
    m_node = m_installation.node(Line, Manager);
    m_cascade = m_installation.unit(m_node, 0x1001, 2, 4, QStringLiteral("Cascade"));
}

void TestGraphicalCascade::cleanup()
{
    // The lookup, the factory and the access mode are process-wide, so each is put back after
    // every test to keep one test's settings out of the next.
    FunctionGroupMenus::setLookup({});
    ScreenModelFactory::instance().resetForTesting();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    m_installation.tearDown();
}

void TestGraphicalCascade::producersInNodeIdOrder_data()
{
    QTest::addColumn<int>("count"); // 0x570C sub-index 0
    QTest::addColumn<QList<int>>("nodeIds");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("listed"); // instance numbers in list order
    // Node ids sort ascending, and equal ids keep instance order. A producer whose flow read fails
    // is left out. The two 0xFF producers come before node 4. The count limits how many producers
    // are looked at: 8 lists the three that answer, 2 lists producers 1 and 2 only, and 0 lists
    // none.
    QTest::newRow("node ids 5, 2, 2: equal ids keep instance order")
        << 3 << QList<int>{5, 2, 2} << QList<int>{1, 2, 3} << QList<int>{2, 3, 1};
    QTest::newRow("producer 2 absent") << 3 << QList<int>{7, 1, 3} << QList<int>{1, 3} << QList<int>{3, 1};
    QTest::newRow("unknown node ids") << 3 << QList<int>{0xFF, 0xFF, 4} << QList<int>{1, 2, 3}
                                      << QList<int>{1, 2, 3};
    QTest::newRow("count beyond the producers that answer") << 8 << QList<int>{3, 2, 1} << QList<int>{1, 2, 3}
                                                            << QList<int>{3, 2, 1};
    QTest::newRow("count below them") << 2 << QList<int>{3, 2, 1} << QList<int>{1, 2, 3} << QList<int>{2, 1};
    QTest::newRow("no producers") << 0 << QList<int>{1} << QList<int>{1} << QList<int>{};
}

void TestGraphicalCascade::producersInNodeIdOrder()
{
    QFETCH(int, count);
    QFETCH(QList<int>, nodeIds);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, listed);
    producers(nodeIds, present);
    set(0x570C, 0, QByteArray(1, char(count)));
    GraphicalCascadeDataModel model(m_cascade);
    // The construction's refresh already builds the list.
    QCOMPARE(instances(model), listed);
    // Every record is parented to the model.
    for (QObject *record : model.menuItems())
        QCOMPARE(record->parent(), &model);

    // Entering builds it anew: the records of the construction go.
    QList<QPointer<QObject>> before;
    for (QObject *record : model.menuItems())
        before << record;
    model.onEntry();
    // The old records are deleted later, so posted deferred deletes are flushed before the
    // QPointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(instances(model), listed);
    for (const QPointer<QObject> &record : before)
        QVERIFY(!record);

    // An unreadable count empties the list.
    fail(0x570C, 0);
    model.onEntry();
    QVERIFY(model.menuItems().isEmpty());
}

void TestGraphicalCascade::producerStartingToReadRebuildsTheList()
{
    // Producer 2 fails its flow read, so only producer 1 is listed.
    producers({5, 1}, {1});
    GraphicalCascadeDataModel model(m_cascade);
    QCOMPARE(instances(model), QList<int>{1});
    QSignalSpy rebuilt(&model, &DataModel::menuItemsChanged);
    // Nothing changed, so the refresh emits no rebuild signal.
    model.updateModelContent();
    QCOMPARE(rebuilt.size(), 0);

    model.setCurrentIndex(0);
    // Clearing the failure and writing a value lets producer 2 answer at the next refresh.
    fail(0x570C, 2, false);
    set(0x570C, 2, raw16Bytes(420));
    model.updateModelContent();
    QVERIFY(rebuilt.size() > 0);
    // Producer 2 (node 1) goes before producer 1 (node 5); the cursor stays.
    QCOMPARE(instances(model), (QList<int>{2, 1}));
    QCOMPARE(model.currentIndex(), 0);
}

void TestGraphicalCascade::countChangingAtEveryReadRebuildsOncePerRefresh()
{
    producers({5, 1}, {1, 2});
    GraphicalCascadeDataModel model(m_cascade);
    QCOMPARE(instances(model), (QList<int>{2, 1}));
    // Every read of the count answers 1 and 2 in turn (up to a bound, so
    // that a refresh chasing it still ends).
    int countReads = 0;
    // Runs on every bus read; for the count it writes 1 on odd reads and 2 on even reads.
    m_installation.bus.onRead = [this, &countReads](const FakeBusQuery::Address &address) {
        if (address.index == 0x570C && address.subIndex == 0 && ++countReads < 100)
            set(0x570C, 0, QByteArray(1, char(countReads % 2 == 1 ? 1 : 2)));
    };
    const auto restore = qScopeGuard([this] { m_installation.bus.onRead = nullptr; });

    // One rebuild a refresh: the count that disagrees waits for the next.
    model.updateModelContent();
    // Each refresh reads the count exactly twice and does not chase it further; the list still
    // holds both producers.
    QCOMPARE(countReads, 2);
    QCOMPARE(instances(model), (QList<int>{2, 1}));
    model.updateModelContent();
    QCOMPARE(countReads, 4);
}

void TestGraphicalCascade::heatDemandAndHeader()
{
    // Adds the header unit on the same node, so the header datapoints are read.
    m_installation.unit(m_node, 0x0314, 0, 0, QStringLiteral("Header"));
    producers({1}, {1});
    // 35.4 kW, 61.2 °C, led by temperature.
    set(0x571D, 0, raw16Bytes(354) + raw16Bytes(612) + QByteArray(1, '\0'));
    set(0x370B, 0, QByteArray(1, '\1'));
    set(0x3044, 0, QByteArray(1, '\1'));
    set(0x5738, 0, raw16Bytes(455));
    set(0x5739, 0, raw16Bytes(301));
    set(0x3775, 0, QByteArray(1, '\1'));
    set(0x3776, 0, QByteArray(1, '\0'));
    set(0x5747, 0, QByteArray(1, char(40)));
    set(0x573B, 0, QByteArray(1, char(30)));
    // The heat demand holds power and temperature in tenths: 354 shows as "35" kW and 612 as
    // "61.2" °C. 0x5738's 455 and 0x5739's 301 are the flow and return temperatures, 45.5 and
    // 30.1.
    GraphicalCascadeDataModel model(m_cascade);
    QCOMPARE(model.heatDemandPowerLevelValue(), QStringLiteral("35"));
    QCOMPARE(model.heatDemandPowerLevelUnit(), QStringLiteral("kW"));
    QCOMPARE(model.heatDemandTemperatureValue(), QStringLiteral("61.2"));
    QCOMPARE(model.heatDemandTemperatureUnit(), QStringLiteral("°C"));
    QVERIFY(model.cascadeAlgorithmPowerControlled());
    QVERIFY(model.cascadeMasterEnabled());
    QCOMPARE(model.flowTempValue(), QStringLiteral("45.5"));
    QCOMPARE(model.flowTempUnit(), QStringLiteral("°C"));
    QCOMPARE(model.returnTempValue(), QStringLiteral("30.1"));
    QVERIFY(model.cascadePumpPresent());
    QVERIFY(!model.systemPumpPresent());
    QVERIFY(model.cascadePumpRunning());
    QVERIFY(model.systemPumpRunning());

    // Failed reads: the heat demand and the flags keep their values, the
    // header temperatures show "--".
    QSignalSpy demand(&model, &GraphicalCascadeDataModel::heatDemandTemperatureValueChanged);
    // 0x5739 stays readable, so the return temperature keeps 30.1 while the flow temperature goes
    // to "--".
    for (uint16_t index : {0x571D, 0x370B, 0x3044, 0x5738, 0x3775, 0x5747})
        fail(index, 0);
    model.updateModelContent();
    // The failed heat demand read keeps the old temperature, so no change is signalled.
    QCOMPARE(demand.size(), 0);
    QCOMPARE(model.heatDemandPowerLevelValue(), QStringLiteral("35"));
    QVERIFY(model.cascadeMasterEnabled());
    QVERIFY(model.cascadePumpPresent());
    QVERIFY(model.cascadePumpRunning());
    QCOMPARE(model.flowTempValue(), QStringLiteral("--"));
    QCOMPARE(model.returnTempValue(), QStringLiteral("30.1"));

    // Master function off.
    fail(0x3044, 0, false);
    set(0x3044, 0, QByteArray(1, '\0'));
    QSignalSpy master(&model, &GraphicalCascadeDataModel::cascadeMasterEnabledChanged);
    model.updateModelContent();
    QCOMPARE(master.size(), 1);
    QVERIFY(!model.cascadeMasterEnabled());
}

void TestGraphicalCascade::withoutHeaderUnit()
{
    // No header unit here, so the 0x5738 and 0x3775 values that showed in heatDemandAndHeader are
    // not used.
    producers({1}, {1});
    set(0x5738, 0, raw16Bytes(455));
    set(0x3775, 0, QByteArray(1, '\1'));
    fail(0x370B, 0);
    fail(0x3044, 0);
    GraphicalCascadeDataModel model(m_cascade);
    QCOMPARE(model.flowTempValue(), QStringLiteral("--"));
    QCOMPARE(model.returnTempValue(), QStringLiteral("--"));
    QVERIFY(!model.cascadePumpPresent());
    // Neither switch read: the row hidden, the hint shown.
    QVERIFY(!model.cascadeMasterEnabled());
    QVERIFY(!model.cascadeAlgorithmPowerControlled());
    // The access mode is still User, as cleanup left it.
    QVERIFY(!model.installerMode());
}

void TestGraphicalCascade::selectOpensTheProducerDetail_data()
{
    // Rows index into the list {2, 1} built from node ids 5 and 1; indexes outside it open
    // nothing.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("instance"); // 0: nothing opens
    QTest::newRow("first row") << 0 << 2;
    QTest::newRow("last row") << 1 << 1;
    QTest::newRow("past the end") << 2 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestGraphicalCascade::selectOpensTheProducerDetail()
{
    QFETCH(int, index);
    QFETCH(int, instance);
    producers({5, 1}, {1, 2});
    NavigationProbe probe;
    GraphicalCascadeDataModel model(m_cascade);
    // Selecting a row opens the detail page at once through navigation, as the probe records.
    model.setSelectedIndex(index);
    if (!instance) {
        QVERIFY(probe.opened.isEmpty());
        return;
    }
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.first().page, QStringLiteral("CascadeProducerDetailScreen"));
    QCOMPARE(probe.requests, QStringList{QStringLiteral("10 null")});
    auto detail = std::dynamic_pointer_cast<CascadeProducerDetailDataModel>(probe.topModel());
    QVERIFY(detail);
    QVERIFY(detail->producerInstance());
    QCOMPARE(detail->producerInstance()->instanceNumber(), instance);
    // Producer 2 sits on node 1, and producer 1 on node 5.
    QCOMPARE(detail->producerInstance()->nodeID(), instance == 2 ? 1 : 5);
    // The title joins the unit name and the text id as given.
    QCOMPARE(detail->title(), QStringLiteral("Cascade: CASCADE_PRODUCER_DETAILS_TITLE"));
}

void TestGraphicalCascade::detailOwnsItsRecord()
{
    producers({3}, {1});
    // The detail page builds its own record for instance 1.
    auto detail = std::make_unique<CascadeProducerDetailDataModel>(m_cascade, 1);
    QPointer<CascadeProducerInstance> record = detail->producerInstance();
    QVERIFY(record);
    QCOMPARE(record->nodeID(), 3);
    // Entering the detail page adds no menu items.
    detail->onEntry();
    QVERIFY(detail->menuItems().isEmpty());
    QSignalSpy cleared(detail.get(), &CascadeProducerDetailDataModel::producerInstanceChanged);
    // Destroying the page emits producerInstanceChanged with nullptr and deletes the record, which
    // the QPointer shows.
    detail.reset();
    // The page lets go of the record before it is deleted.
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(cleared.first().first().value<CascadeProducerInstance *>(), nullptr);
    QVERIFY(!record);

    // Without a unit: an empty record and an error in the log.
    CascadeProducerDetailDataModel orphan(nullptr, 2);
    // Even without a unit, the record carries the instance number.
    QCOMPARE(orphan.producerInstance()->instanceNumber(), 2);
    // The capture starts before onEntry, which logs the missing unit.
    LogCapture log;
    orphan.onEntry();
    QVERIFY(log.contains(QStringLiteral("No valid Function unit!")));
}

void TestGraphicalCascade::detailEntryResetsTheIndexAndPublishesTheTitle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("emitted");
    // Entry resets the current index to 0 and signals only when it moved.
    QTest::newRow("moved") << 3 << 1;
    QTest::newRow("at the start") << 0 << 0;
}

void TestGraphicalCascade::detailEntryResetsTheIndexAndPublishesTheTitle()
{
    QFETCH(int, index);
    QFETCH(int, emitted);
    producers({3}, {1});
    CascadeProducerDetailDataModel detail(m_cascade, 1);
    // The index is set before the spy exists, so only entry's reset is counted.
    detail.setSelectedIndex(index);
    QSignalSpy moved(&detail, &DataModel::currentIndexChanged);
    auto statusBarTitle = [] {
        return QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("statusBarTitle")).toString();
    };
    // The title is cleared before each call, so only that call can have written it.
    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QString());
    detail.onEntry();
    QCOMPARE(moved.size(), emitted);
    QCOMPARE(detail.currentIndex(), 0);
    QCOMPARE(statusBarTitle(), QStringLiteral("Cascade: CASCADE_PRODUCER_DETAILS_TITLE"));
    QCOMPARE(detail.description(), QStringLiteral("CASCADE_PRODUCER_DETAILS_DESCRIPION"));

    // Back from a screen above, or confirmed there: the title again.
    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QString());
    detail.onBackReEntry();
    QCOMPARE(statusBarTitle(), detail.title());
    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QString());
    detail.onConfirmReEntry();
    QCOMPARE(statusBarTitle(), detail.title());
    QVERIFY(detail.menuItems().isEmpty());
}

void TestGraphicalCascade::settingsForAnInstallerReplaceTheOverview()
{
    SettingsMenu menu;
    uint32_t askedFor = 0;
    // Records the function group type passed to the lookup and always returns the settings menu.
    FunctionGroupMenus::setLookup([&menu, &askedFor](uint32_t type) -> MenuDescription * {
        askedFor = type;
        return &menu;
    });
    IFunctionUnit *openedFor = nullptr;
    // The registered maker records the unit it is asked for and returns a plain DataModel titled
    // Settings.
    ScreenModelFactory::instance().registerUnitModel(QStringLiteral("LayeredFunctionGroupDataModel"),
                                                     [&openedFor](IFunctionUnit *unit) {
                                                         openedFor = unit;
                                                         return std::make_shared<DataModel>(QStringLiteral("Settings"),
                                                                                            QString());
                                                     });
    producers({1}, {1});
    NavigationProbe probe;
    auto overview = std::make_shared<GraphicalCascadeDataModel>(m_cascade);
    // The weak pointer shows when navigation drops the overview.
    std::weak_ptr<GraphicalCascadeDataModel> watched = overview;
    // Opened over the probe's screen, as from a tile.
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(std::move(overview), QStringLiteral("GraphicalCascadeScreen")),
        NavigationRequest(10, nullptr)));

    // The access level is looked at when the button is pressed.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // The button looks up the menu by the unit's function group type and builds the settings model
    // for the unit.
    watched.lock()->settingsButtonPushed();
    QCOMPARE(openedFor, static_cast<IFunctionUnit *>(m_cascade));
    QCOMPARE(askedFor, m_cascade->getFunctionGroupType());
    // The overview is replaced, not stacked; its model goes once navigation lets go, which QTRY
    // waits for.
    QTRY_VERIFY(watched.expired());
    QCOMPARE(probe.opened.last().page, QStringLiteral("ListViewMenu"));
    QCOMPARE(probe.topModel()->title(), QStringLiteral("Settings"));
}

void TestGraphicalCascade::settingsWithoutMenuDescriptionDoNothing()
{
    // No menu for any type.
    FunctionGroupMenus::setLookup([](uint32_t) -> MenuDescription * { return nullptr; });
    producers({1}, {1});
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    NavigationProbe probe;
    GraphicalCascadeDataModel model(m_cascade);
    QVERIFY(model.installerMode());
    model.settingsButtonPushed();
    // Any posted navigation would run here, and none comes.
    QCoreApplication::processEvents();
    QVERIFY(probe.opened.isEmpty());
}

void TestGraphicalCascade::settingsForAUserAskTheCodeFirst()
{
    // The device config supplies the installer code the entry checks.
    DeviceConfigFolder config("{\"InstallerCode\": \"1357\"}");
    SettingsMenu menu;
    FunctionGroupMenus::setLookup([&menu](uint32_t) -> MenuDescription * { return &menu; });
    ScreenModelFactory::instance().registerUnitModel(QStringLiteral("LayeredFunctionGroupDataModel"), [](IFunctionUnit *) {
        return std::make_shared<DataModel>(QStringLiteral("Settings"), QString());
    });
    producers({1}, {1});
    NavigationProbe probe;
    auto overview = std::make_shared<GraphicalCascadeDataModel>(m_cascade);
    std::weak_ptr<GraphicalCascadeDataModel> watchedOverview = overview;
    QVERIFY(NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(std::move(overview), QStringLiteral("GraphicalCascadeScreen")),
        NavigationRequest(10, nullptr)));
    // In User mode the button opens a code entry with a hint instead of the settings.
    watchedOverview.lock()->settingsButtonPushed();
    QCOMPARE(probe.opened.last().page, QStringLiteral("CodeEntry"));
    auto entry = std::dynamic_pointer_cast<CodeEntryDataModel>(probe.topModel());
    QVERIFY(entry);
    QCOMPARE(entry->hintText(), QStringLiteral("CASCADE_INSTALLER_ACCESS_REQUIRED_HINTTEXT"));
    std::weak_ptr<CodeEntryDataModel> watchedEntry = entry;
    // Digits matching the configured code switch the access mode to Installer.
    entry->checkEntryCode(1, 3, 5, 7);
    // Drops this reference, so only navigation holds the entry.
    entry.reset();
    QCOMPARE(InstallerMode::instance().getAccessModeInt(), int(InstallerModeType::Installer));
    // The code entry goes; the settings show over the overview.
    QTRY_VERIFY(watchedEntry.expired());
    QCOMPARE(probe.opened.last().page, QStringLiteral("ListViewMenu"));
    QCOMPARE(probe.topModel()->title(), QStringLiteral("Settings"));
    // Unlike the installer path, this path keeps the overview under the settings.
    QVERIFY(!watchedOverview.expired());
}

TAVRINO_TEST_MAIN(TestGraphicalCascade)
#include "tst_graphicalcascade.moc"
