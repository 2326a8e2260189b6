/*
 * Tests the system-status tile (SystemStatusOverview) for a unit on node (0,1) of a
 * TileInstallation. It checks the tile's icon, blink, value and detail keys against the last
 * ErrorPriorityEvent and the node's 0x500F status byte, and checks what selecting the tile opens.
 * Errors reach the tile through HMIEventAggregator via post(), which delivers them at once, and
 * many cases post before the tile is built. StatusUnit hands out FakeDeair objects whose live
 * count must be back to zero in cleanup(). init() swaps the deaeration wizard for a recorder that
 * writes one line per wizard into m_wizards.
 */
#include "app/activeerrordatamodel.h"
#include "app/datamodel.h"
#include "app/functiongroupmenus.h"
#include "app/screenmodelfactory.h"
#include "app/tilefactory.h"
#include "appliance/errorpriorityevent.h"
#include "datapoints/imetadatapoint.h"
#include "foundation/hmieventaggregator.h"
#include "menus/menuscreens.h"
#include "menus/systemstatusoverview.h"
#include "system/errorentry.h"
#include "system/ideairobject.h"
#include "fakeprogressstate.h"
#include "navigationprobe.h"
#include "simplefunctionunits.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QResource>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A deaeration as the test sets it; counts the objects alive.
class FakeDeair : public IDeairObject
{
public:
    // Increments *alive on construction and decrements it on destruction, so the shared counter
    // shows how many of these objects exist at any moment; alive must point to a counter that
    // outlives the object.
    FakeDeair(bool active, IProgressState *progress, int *alive)
        : active(active)
        , progress(progress)
        , alive(alive)
    {
        ++*alive;
    }
    ~FakeDeair() override { --*alive; }
    bool isDeairationActive() override { return active; }
    bool isDeairationAvailable() override { return true; }
    bool isStatusByte0Bit5Set() override { return active; }
    // Hands out the progress only while active, so an inactive deaeration reports no progress at
    // all.
    IProgressState *getDeairationProgress() override { return active ? progress : nullptr; }
    bool startDeairation() override { return false; }
    bool stopDeairation() override { return false; }

    // Fixed at construction from StatusUnit::deaerating; changing that flag later affects only
    // objects made afterwards.
    bool active;
    IProgressState *progress;
    int *alive;
};

// The producer the tile stands on: it makes deaeration objects.
class StatusUnit : public SimpleFunctionUnit
{
public:
    using SimpleFunctionUnit::SimpleFunctionUnit;

    // Each call builds a new FakeDeair from the current deaerating flag and gives it the unit's
    // progress and alive counter. made counts the calls, and last keeps the newest pointer, which
    // selection() compares with the one the wizard received. The unit never deletes what it
    // returns, so alive reaching zero shows the receivers released every object.
    IDeairObject *createDeairObject() override
    {
        last = new FakeDeair(deaerating, &progress, &alive);
        ++made;
        return last;
    }

    // Read by every createDeairObject call, so tests set it before building or selecting the tile.
    bool deaerating = false;
    FakeProgressState progress;
    // Live FakeDeair count, checked to be zero in cleanup().
    int alive = 0;
    int made = 0;
    IDeairObject *last = nullptr;
};

} // namespace

// The home screen's first tile: the installation's error, the appliance
// status and the deaeration's progress, and what selecting it opens.
class TestSystemStatusTile : public QObject
{
    Q_OBJECT

    static inline const QString small = QStringLiteral("qrc:/resources/images/%1/30x30/%2.png");
    // Registered once for the run so qtTrId ids resolve to English text; for example "STATUS"
    // becomes "Status" in the expected lines of statusLines.
    static inline const QString TranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void errorShown_data();
    void errorShown();
    void followsTheHub();
    void statusLines_data();
    void statusLines();
    void unitWithoutNode();
    void selection_data();
    void selection();
    void registered();

private:
    // Posts the event at priority 0 and then flushes the aggregator's posted events, so the tile
    // and any other listener have handled it before post() returns. The event carries the entry's
    // address, so the entry must outlive the delivery; followsTheHub reuses one entry for two
    // posts.
    void post(ErrorEntry *entry)
    {
        HMIEventAggregator::postEvent(new ErrorPriorityEvent(entry), 0);
        QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    }

    TileInstallation m_home;
    TileInstallation::TileNode *m_node = nullptr;
    StatusUnit *m_unit = nullptr;
    QTranslator m_translator;
    // "<deair handed> <progress> <pressure index> <manual>", per wizard made.
    QStringList m_wizards;
    // The deaeration object last given to the wizard, compared with StatusUnit::last in
    // selection().
    const IDeairObject *m_handed = nullptr;
};

// Loads the dictionary and English translations once for all tests; cleanupTestCase undoes these
// steps in reverse order.
void TestSystemStatusTile::initTestCase()
{
    TileInstallation::loadDictionary();
    QVERIFY(QResource::registerResource(TranslationBundle));
    QVERIFY(m_translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestSystemStatusTile::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
    QResource::unregisterResource(TranslationBundle);
    TileInstallation::unloadDictionary();
}

// Each test gets a fresh aggregator and installation, a StatusUnit on node (0,1) whose 0x500F byte
// is 3 (shown as "Burning"), and a recording wizard. The aggregator reset comes first so no error
// posted by an earlier test reaches the new tile.
void TestSystemStatusTile::init()
{
    HMIEventAggregator::resetForTesting();
    m_home.setUp();
    m_node = m_home.node(0, 1);
    m_unit = new StatusUnit(m_node, 0x01011001, 0, QStringLiteral("Boiler"));
    m_node->addFunctionUnit(m_unit);
    m_home.setByte(m_node, 0x500F, 0, 3);
    m_home.bus.setValue(0, 1, 0x1003, 1, QByteArray("\x0A\x02", 2));
    m_wizards.clear();
    m_handed = nullptr;
    ScreenModelFactory::instance().registerDeairationWizard(
        [this](std::unique_ptr<IDeairObject> deair, IProgressState *progress, IMetaDataPoint *pressure,
               IWaterPressureService *, bool manual) {
            // The record is built from the arguments: the unit's own progress state plus the
            // datapoint at index 0x5016 from a tile selection give "deair progress 5016 tile",
            // with the index printed in hex.
            m_handed = deair.get();
            m_wizards.append(QStringLiteral("%1 %2 %3 %4")
                                 .arg(deair ? "deair" : "null",
                                      progress == m_node->getProgressState() ? "progress" : "other",
                                      pressure ? QString::number(pressure->getIndex(), 16) : QStringLiteral("null"),
                                      manual ? "manual" : "tile"));
            // The wizard owns it; this one goes at once.
            return std::make_shared<DataModel>(QStringLiteral("Wizard"), QString());
        });
}

void TestSystemStatusTile::cleanup()
{
    // The count is read before the factory and aggregator resets and the teardown, so the check
    // covers objects released during the test itself.
    const int alive = m_unit->alive;
    ScreenModelFactory::instance().resetForTesting();
    HMIEventAggregator::resetForTesting();
    m_home.tearDown();
    QCOMPARE(alive, 0);
}

void TestSystemStatusTile::errorShown_data()
{
    QTest::addColumn<int>("code"); // -1: no event at all
    QTest::addColumn<int>("priority");
    QTest::addColumn<QString>("unitText"); // a translation id, or "" for none

    // Code 255 is the cleared state, giving the Information icon and ALL_OK at any priority. For
    // code 6 the unit text follows the priority: 0 locking, 3 blocking, 6 warning, 2 and -1 plain
    // error, 4 and 7 none.
    QTest::newRow("no event") << -1 << 0 << "";
    QTest::newRow("cleared at priority 0") << 255 << 0 << "";
    QTest::newRow("cleared at priority 3") << 255 << 3 << "";
    QTest::newRow("locking") << 6 << 0 << "ERROR_LOCKING";
    QTest::newRow("blocking") << 6 << 3 << "ERROR_BLOCKING";
    QTest::newRow("warning") << 6 << 6 << "WARNING";
    QTest::newRow("priority 4") << 6 << 4 << "";
    QTest::newRow("priority 7") << 6 << 7 << "";
    QTest::newRow("priority 2") << 6 << 2 << "ERROR";
    QTest::newRow("negative priority") << 6 << -1 << "ERROR";
}

// Every case is announced before the tile exists: the tile shows it at once.
void TestSystemStatusTile::errorShown()
{
    QFETCH(int, code);
    QFETCH(int, priority);
    QFETCH(QString, unitText);

    ErrorEntry entry;
    if (code >= 0) {
        entry.setErrorCode(code);
        entry.setErrorPriority(priority);
        entry.setKvoErrorCode(QStringLiteral("E.02.06"));
        post(&entry);
    }
    SystemStatusOverview tile(m_unit);
    // Any posted code other than 255 counts as an error; with no event at all the tile shows the
    // same as a cleared one.
    const bool error = code >= 0 && code != 255;
    const QString iconName = error ? QStringLiteral("Error") : QStringLiteral("Information");
    QCOMPARE(tile.icon(), small.arg(QStringLiteral("unselected"), iconName));
    QCOMPARE(tile.iconSelected(), small.arg(QStringLiteral("selected"), iconName));
    QCOMPARE(tile.blink(), error);
    QCOMPARE(tile.value(), error ? qtTrId("ERROR") : qtTrId("ALL_OK"));

    // The detail keys are read after updateWidgetContent. headerIcon must equal the tile icon, and
    // while an error stands the big value shows the entry's text code instead of ALL_OK.
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "headerIcon"), tile.icon());
    QCOMPARE(detailKey(tile, "headerNameText2"), error ? qtTrId("ERROR_STATUS") : QString());
    QCOMPARE(detailKey(tile, "bigItemValueText"), error ? QStringLiteral("E.02.06") : qtTrId("ALL_OK"));
    QCOMPARE(detailKey(tile, "bigItemUnitText"), unitText.isEmpty() ? QString() : qtTrId(unitText.toLatin1().constData()));
    // The status line does not depend on the error: every row shows the "Burning" status set in
    // init().
    QCOMPARE(detailKey(tile, "detailTextLine1"), qtTrId("STATUS") + QStringLiteral(": Burning"));
}

void TestSystemStatusTile::followsTheHub()
{
    SystemStatusOverview tile(m_unit);
    QSignalSpy blink(&tile, &MenuItemRepresentation::blinkChanged);
    QSignalSpy icon(&tile, &MenuItemRepresentation::iconChanged);
    // Another listener, added before the tile, still gets the event.
    int seen = 0;
    struct Counter : QObject
    {
        int *seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == ErrorPriorityEvent::eventType())
                ++*seen;
            // Returning false lets the event go on to the tile instead of stopping at the counter.
            return false;
        }
    } counter;
    counter.seen = &seen;
    // The tile is taken off the listener list and subscribed again after counter is added, which
    // puts counter ahead of it for the same event.
    HMIEventAggregator::removeListener(&tile);
    HMIEventAggregator::addListener(&counter);
    HMIEventAggregator::subscribe(&tile, ErrorPriorityEvent::eventType());

    ErrorEntry entry;
    entry.setErrorCode(3);
    entry.setErrorPriority(0);
    post(&entry);
    // Counter saw the event once and the tile started blinking, which accounts for one
    // blinkChanged and one iconChanged so far.
    QCOMPARE(seen, 1);
    QVERIFY(tile.blink());
    // The same state again signals nothing.
    tile.updateState();
    QCOMPARE(blink.count(), 1);
    QCOMPARE(icon.count(), 1);

    // The handler clears its record in place and announces it.
    entry.setErrorCode(ErrorEntry::NoError);
    // Posting the same entry again with NoError turns blinking off and brings blinkChanged to 2.
    post(&entry);
    QVERIFY(!tile.blink());
    QCOMPARE(tile.value(), qtTrId("ALL_OK"));
    QCOMPARE(blink.count(), 2);
    // counter lives on the stack, so it must leave the aggregator before the function returns.
    HMIEventAggregator::removeListener(&counter);
}

void TestSystemStatusTile::statusLines_data()
{
    QTest::addColumn<int>("status"); // -1: the node lacks 0x500F, -2: unreadable
    QTest::addColumn<bool>("deaerating");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    QTest::newRow("burning") << 3 << true << true << "Status: Burning" << "";
    QTest::newRow("deaeration") << 17 << true << true << "Status: Deaeration" << "Deaeration: 42 % done";
    QTest::newRow("progress unreadable") << 17 << true << false << "Status: Deaeration" << "";
    QTest::newRow("deaeration not running") << 17 << false << true << "Status: Deaeration" << "";
    QTest::newRow("status unreadable") << -2 << true << true << "Status: " << "";
    QTest::newRow("no status") << -1 << true << true << "" << "";
}

void TestSystemStatusTile::statusLines()
{
    QFETCH(int, status);
    QFETCH(bool, deaerating);
    QFETCH(bool, readable);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    if (status == -1)
        m_node->lacking.insert(0x500F);
    else if (status == -2)
        m_home.bus.failReadsOf(0, 1, 0x500F, 0);
    else
        m_home.setByte(m_node, 0x500F, 0, uint8_t(status));
    // Set before the tile is built, because each FakeDeair fixes its active flag when it is made.
    m_unit->deaerating = deaerating;
    m_unit->progress.percentage = 42;
    m_unit->progress.percentageReadable = readable;

    SystemStatusOverview tile(m_unit);
    tile.updateWidgetContent();
    QCOMPARE(detailKey(tile, "detailTextLine1"), line1);
    QCOMPARE(detailKey(tile, "detailTextLine2"), line2);
    // The refresh writes the lines on the map as it is.
    tile.updateState();
    QCOMPARE(detailKey(tile, "detailTextLine2"), line2);
}

// The tile reads the unit's node; without one it has neither value nor
// status lines.
void TestSystemStatusTile::unitWithoutNode()
{
    // A null node: the tile still reads the error from the aggregator but has no node to take a
    // value or status from.
    StatusUnit unit(nullptr, 0x01011001, 0, QStringLiteral("Loose"));
    unit.deaerating = true;
    ErrorEntry entry;
    entry.setErrorCode(6);
    entry.setErrorPriority(0);
    post(&entry);
    SystemStatusOverview tile(&unit);
    QVERIFY(tile.blink());
    tile.updateWidgetContent();
    QVERIFY(detailKey(tile, "detailTextLine1").isEmpty());
    tile.updateValue();
    QVERIFY(tile.value().isEmpty());

    // An error without node and no deaeration to open: only the notice.
    NavigationProbe probe;
    // Although deaerating is set, selecting opens nothing, and the live count is zero afterwards.
    tile.onSelected();
    QVERIFY(probe.opened.isEmpty());
    QCOMPARE(probe.notifications(), QStringList {QStringLiteral("1 ") + qtTrId("ACTION_NO_AVAILABLE") + " 5000"});
    QCOMPARE(unit.alive, 0);
}

void TestSystemStatusTile::selection_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("errorNode");
    QTest::addColumn<bool>("deaerating");
    QTest::addColumn<QString>("opened"); // the page, or "" for the notice

    // An error tied to the unit's node opens the error popup even while deaerating, and no
    // deaeration object is requested. An error off the node falls through to the deaeration wizard
    // if one runs, or else to the notice.
    QTest::newRow("error, deaerating") << true << true << true << "ErrorPopup";
    QTest::newRow("error") << true << true << false << "ErrorPopup";
    QTest::newRow("error without node, deaerating") << true << false << true << "BackgroundOnlyScreen";
    QTest::newRow("error without node") << true << false << false << "";
    QTest::newRow("deaerating") << false << false << true << "BackgroundOnlyScreen";
    QTest::newRow("nothing") << false << false << false << "";
}

void TestSystemStatusTile::selection()
{
    QFETCH(bool, error);
    QFETCH(bool, errorNode);
    QFETCH(bool, deaerating);
    QFETCH(QString, opened);

    ErrorEntry entry;
    // The entry is posted in every row, the NoError one included, so each tile starts from an
    // announced state.
    entry.setErrorCode(error ? 6 : ErrorEntry::NoError);
    entry.setErrorGroup(1);
    entry.setErrorPriority(0);
    if (errorNode)
        entry.setNode(m_node);
    post(&entry);
    m_unit->deaerating = deaerating;
    SystemStatusOverview tile(m_unit);
    // Counted after construction, so the comparisons below cover only objects made by onSelected.
    const int madeBefore = m_unit->made;

    NavigationProbe probe;
    tile.onSelected();
    if (opened.isEmpty()) {
        QVERIFY(probe.opened.isEmpty());
        QCOMPARE(probe.notifications(), QStringList {QStringLiteral("1 ") + qtTrId("ACTION_NO_AVAILABLE") + " 5000"});
        return;
    }
    QCOMPARE(probe.opened.size(), 1);
    QCOMPARE(probe.opened.at(0).page, opened);
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    if (opened == QLatin1String("ErrorPopup")) {
        auto *popup = qobject_cast<const ActiveErrorDataModel *>(probe.opened.at(0).model);
        QVERIFY(popup);
        QVERIFY(popup->forceBlinkingOff());
        QVERIFY(m_wizards.isEmpty());
        QCOMPARE(m_unit->made, madeBefore); // no deaeration asked for
    } else {
        // One object per selection: the one that answered goes to the wizard.
        QCOMPARE(m_unit->made, madeBefore + 1);
        QCOMPARE(m_handed, m_unit->last);
        QCOMPARE(m_wizards, QStringList {QStringLiteral("deair progress 5016 tile")});
    }
}

void TestSystemStatusTile::registered()
{
    // registerMenuScreens adds the tile to TileFactory and the installer overview model to
    // ScreenModelFactory. The tile factory and the menu lookup are reset at the end of this test,
    // and the screen factory is reset in cleanup(), so no registration reaches later tests.
    registerMenuScreens();
    std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(
        TileFactory::instance().createForUnit(QStringLiteral("SystemStatusOverview"), m_unit));
    QVERIFY(qobject_cast<SystemStatusOverview *>(tile.get()));
    // A freshly created tile with no error posted shows ALL_OK.
    QCOMPARE(tile->value(), qtTrId("ALL_OK"));
    QVERIFY(ScreenModelFactory::instance().isRegistered(QStringLiteral("InstallerOverviewDataModel")));
    TileFactory::instance().resetForTesting();
    FunctionGroupMenus::setLookup(nullptr);
}

TAVRINO_TEST_MAIN(TestSystemStatusTile)
#include "tst_systemstatustile.moc"
