/*
 * Tests the function-group screen models against a catalogue of probe menus that replaces the
 * program's own. initTestCase hands probeCatalogue to MenuDescriptionManager, which fills the
 * namespace globals so tests can change row counts and flags, and init resets those flags before
 * each test. Most tests push a model on the navigation stack with push, hide it under a plain page
 * with cover, and return with goBack. They run the model's named timers at once through fire
 * rather than waiting for them. ProbeRow and SubMenu count refreshes, selections and builds, so a
 * test compares counts before and after one step.
 */
#include "app/datamodel.h"
#include "app/menudescriptionmanager.h"
#include "app/menudescriptionwidgetrepresentation.h"
#include "app/menuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "appliance/rulesengine.h"
#include "foundation/makeunique.h"
#include "menus/layeredfunctiongroupdatamodel.h"
#include "menus/specializedfunctiongroupdatamodel.h"
#include "menus/specializedzonemenudescription.h"
#include "fakefunctionunit.h"
#include "navigationprobe.h"
#include "unitbench.h"
#include "testmain.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// Group 0x0101 variant 1 subtype 2; group 0x1001 variant 2 subtype 4; a type
// without a menu; a type whose menu is of another kind.
constexpr uint32_t ZoneType = 0x02010101;
constexpr uint32_t CascadeType = 0x04021001;
constexpr uint32_t MenulessType = 0x02070501;
constexpr uint32_t ForeignType = 0x07000501;

// A row whose availability and value the test sets; it counts its value
// refreshes and selections.
class ProbeRow : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // The row keeps the pointer and reads it on every isAvailable call, so a test can flip
    // availability after the row exists (firstApplies); the pointed-to bool must outlive the row,
    // which is why callers pass a menu member or a function-local static.
    ProbeRow(const QString &name, float order, const bool *applies)
        : m_applies(applies)
    {
        setName(name);
        setDescription(name + QStringLiteral(" tells more"));
        setOrder(order);
    }
    bool isAvailable() override { return *m_applies; }
    // Each refresh writes the running count, so a row refreshed once shows "1"; tests read the
    // value to count refreshes.
    void updateValue() override { setValue(QString::number(++refreshes)); }
    void onSelected() override { ++selections; }

    int refreshes = 0;
    int selections = 0;

private:
    const bool *m_applies;
};

// The zone menu: `count` rows, the first of which applies while `firstApplies`.
class ProbeZoneMenu : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ProbeZoneMenu() { setName(QStringLiteral("FG0101_A_02")); setScreenName(QStringLiteral("ListViewMenu")); }

    int count = 3;
    bool firstApplies = true;
    // Mutable because appendFunctionGroupMenuItems is const; builtForTheUnit checks one model
    // construction adds exactly one build.
    mutable int builds = 0;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *, QList<QObject *> &rows) const override
    {
        ++builds;
        // Static so the pointer handed to the rows stays valid after this call returns.
        static const bool always = true;
        for (int i = 0; i < count; ++i) {
            // Orders fall by 0.01 per row (1.0, 0.99, 0.98 for three rows), matching the Row 0,
            // Row 1, Row 2 order the tests expect; only row 0 follows firstApplies.
            appendMenuItem(new ProbeRow(QStringLiteral("Row %1").arg(i), 1.0F - i * 0.01F,
                                        i == 0 ? &firstApplies : &always),
                           rows);
        }
    }
};

// A menu a top row of the cascade menu opens: two rows.
class SubMenu : public MenuDescription
{
    Q_OBJECT
public:
    explicit SubMenu(const QString &name) { setName(name); setFunctionUnitBased(true); }
    QString title() const override { return name() + QStringLiteral(" title"); }
    QString description() const override { return QString(); }
    QList<QObject *> createMenuItems(IFunctionUnit *) override
    {
        // Per sub-menu count; scrollingLoadsOnceAfterTheLastMove checks that only the sub-menu
        // under the final highlight gets built.
        ++builds;
        static const bool always = true;
        return {new ProbeRow(name() + QStringLiteral(" 1"), 0.5F, &always),
                new ProbeRow(name() + QStringLiteral(" 2"), 0.4F, &always)};
    }
    int builds = 0;
};

// The cascade menu: rows that open the sub-menus A, B and C, and a plain row
// between B and C.
class ProbeCascadeMenu : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    ProbeCascadeMenu()
    {
        setName(QStringLiteral("FG1001_B_04"));
        setScreenName(QStringLiteral("MultipleIconListViews"));
        setKeepHiddenItems(true);
    }
    bool withRows = true;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *unit, QList<QObject *> &rows) const override
    {
        if (!withRows)
            return;
        static const bool always = true;
        // The null entry becomes the plain row, so with orders 0.9, 0.8, 0.7, 0.6 the rows read A,
        // B, Plain, C; index 2 is the row that opens no menu, which noMenuRowKeepsTheSecondList
        // relies on.
        const char *const menus[] = {"SubMenuA", "SubMenuB", nullptr, "SubMenuC"};
        float order = 0.9F;
        for (const char *menu : menus) {
            // The cast gives both branches of the conditional one type.
            MenuItemRepresentation *row = menu ? new MenuDescriptionWidgetRepresentation(QLatin1String(menu), unit)
                                               : static_cast<MenuItemRepresentation *>(
                                                     new ProbeRow(QStringLiteral("Plain"), order, &always));
            // The widget rows take no order in their constructor, so the order is set here for
            // every row.
            row->setOrder(order);
            order -= 0.1F;
            appendMenuItem(row, rows);
        }
    }
};

// A menu of another kind under a function-group key.
class ForeignMenu : public MenuDescription
{
    Q_OBJECT
public:
    // The "menu of another kind" row of withoutMenuGenericListsFollow uses ForeignType with this
    // menu in the catalogue and expects the generic lists to open.
    ForeignMenu() { setName(QStringLiteral("FG0501_X_07")); }
    QString title() const override { return QStringLiteral("Foreign"); }
    QString description() const override { return QString(); }
};

// Set by probeCatalogue when the manager builds its descriptions; init dereferences them, so the
// catalogue must have been built first.
ProbeZoneMenu *zoneMenu = nullptr;
ProbeCascadeMenu *cascadeMenu = nullptr;
SubMenu *subMenus[3] = {};

// Given to the manager in initTestCase; besides returning the menus it fills the globals, and each
// call replaces them with fresh menus.
QVector<MenuDescription *> probeCatalogue()
{
    zoneMenu = new ProbeZoneMenu();
    cascadeMenu = new ProbeCascadeMenu();
    for (int i = 0; i < 3; ++i)
        subMenus[i] = new SubMenu(QStringLiteral("SubMenu") + QLatin1Char(char('A' + i)));
    return {zoneMenu, cascadeMenu, subMenus[0], subMenus[1], subMenus[2], new ForeignMenu()};
}

// Notes the model's highlight changes and publications, in order.
class RecordingModel : public SpecializedFunctionGroupDataModel
{
    Q_OBJECT
public:
    explicit RecordingModel(IFunctionUnit *unit)
        : SpecializedFunctionGroupDataModel(unit)
    {
        // Each highlight change is logged as "index N" next to the "publish" entries, so a test
        // can check their order.
        connect(this, &DataModel::currentIndexChanged, this,
                [this](int index) { events << QStringLiteral("index %1").arg(index); });
    }
    void publishProperties() override
    {
        // Logged before the base call, so any index change the publication causes appears after
        // its "publish".
        events << QStringLiteral("publish");
        SpecializedFunctionGroupDataModel::publishProperties();
    }
    QStringList events;
};

QTimer *timerOf(QObject *model, const char *name)
{
    // Null when the model holds no timer of that name; fire verifies it is not null.
    return model->findChild<QTimer *>(QLatin1String(name));
}

// Runs the timer's work now, as if it had run out.
void fire(QTimer *timer)
{
    QVERIFY(timer);
    // A single-shot timer is stopped first so it cannot run its work a second time later; the
    // timeout signal is then emitted by name, which runs the connected work synchronously.
    if (timer->isSingleShot())
        timer->stop();
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

QStringList propertyNamesOf(const QList<QObject *> &rows)
{
    QStringList names;
    for (QObject *row : rows)
        names << row->property("name").toString();
    return names;
}

} // namespace

// The screen models of the function-group menus: the one-list model and the
// layered one, pushed on a stand-in of the entry screen.
class TestFunctionGroupDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void builtForTheUnit();
    void refreshUpdatesValuesOnly();
    void backReEntryMovesTheHighlightIntoTheRows();
    void withoutMenuGenericListsFollow_data();
    void withoutMenuGenericListsFollow();
    void relations();

    void layeredEntryLoadsTheSecondList();
    void scrollingLoadsOnceAfterTheLastMove();
    void secondListHighlightAndSelection();
    void noMenuRowKeepsTheSecondList();
    void layeredWithoutRows();

private:
    template <class Model> std::shared_ptr<Model> push(FakeFunctionUnit &unit, const QString &page);
    void cover();

    // Recreated for each test in init and dropped in cleanup, so opened pages and logs start empty
    // every time.
    std::unique_ptr<NavigationProbe> m_probe;
    FakeFunctionUnit m_zone{nullptr, nullptr, QStringLiteral("Living room")};
    FakeFunctionUnit m_cascade{nullptr, nullptr, QStringLiteral("Cascade")};
};

void TestFunctionGroupDataModel::initTestCase()
{
    m_zone.functionGroupType = ZoneType;
    m_cascade.functionGroupType = CascadeType;
    // Reset, then set the catalogue, then create: the probe menus are built before init touches
    // the globals.
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(&probeCatalogue);
    MenuDescriptionManager::instance().createMenuDescriptions();
}

void TestFunctionGroupDataModel::cleanupTestCase()
{
    // The catalogue is cleared before the reset, which reverses the order initTestCase used.
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
}

void TestFunctionGroupDataModel::init()
{
    m_probe = std::make_unique<NavigationProbe>();
    // Tests change these three values; resetting them here keeps each test's starting menus the
    // same.
    zoneMenu->count = 3;
    zoneMenu->firstApplies = true;
    cascadeMenu->withRows = true;
}

void TestFunctionGroupDataModel::cleanup()
{
    m_probe.reset();
    // withoutMenuGenericListsFollow raises the access level; putting it back keeps later tests on
    // User.
    UnitBench::setAccessLevel(InstallerModeType::User);
}

template <class Model>
std::shared_ptr<Model> TestFunctionGroupDataModel::push(FakeFunctionUnit &unit, const QString &page)
{
    // The model is shared with the Screen, so the test keeps its own handle after the push;
    // nullptr is returned when showScreen refuses, and callers verify the result.
    auto model = std::make_shared<Model>(&unit);
    if (!NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, page),
                                                  NavigationRequest(10, nullptr)))
        return nullptr;
    return model;
}

void TestFunctionGroupDataModel::cover()
{
    // Pushes a plain model over the screen under test so it becomes hidden; goBack shows it again.
    NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Cover"), QString()),
                                     QStringLiteral("ProbeScreen")),
        NavigationRequest(10, nullptr));
}

void TestFunctionGroupDataModel::builtForTheUnit()
{
    // Taken before construction: building the model alone, without any push, builds the zone menu
    // exactly once.
    const int builds = zoneMenu->builds;
    SpecializedFunctionGroupDataModel model(&m_zone);
    QCOMPARE(zoneMenu->builds, builds + 1);
    QCOMPARE(propertyNamesOf(model.menuItems()), (QStringList{"Row 0", "Row 1", "Row 2"}));
    for (QObject *row : model.menuItems())
        QCOMPARE(row->parent(), &model);
    QCOMPARE(model.title(), QStringLiteral("Living room: ZONE_SETUP_TITLE"));
    QCOMPARE(model.description(), QString());
    QVERIFY(model.sectionsEnabled());
    QCOMPARE(model.currentIndex(), 0);
    // A unit whose menu exists never starts the timer that opens the generic lists.
    QVERIFY(!timerOf(&model, "genericScreenTimer")->isActive());
}

void TestFunctionGroupDataModel::refreshUpdatesValuesOnly()
{
    auto model = push<SpecializedFunctionGroupDataModel>(m_zone, QStringLiteral("ListViewMenu"));
    QVERIFY(model);
    QTimer *refresh = timerOf(model.get(), "itemRefreshTimer");
    QVERIFY(refresh->isActive());
    QCOMPARE(refresh->interval(), 5000);

    const QList<QObject *> rows = model->menuItems();
    // Row 0's rule turns false before the refresh runs, to show the refresh does not drop rows.
    zoneMenu->firstApplies = false;
    fire(refresh);
    // The row whose rule turned false stays, with a fresh value.
    QCOMPARE(model->menuItems(), rows);
    QCOMPARE(rows.first()->property("value").toString(), QStringLiteral("1"));
    QVERIFY(rows.first()->property("visible").toBool());

    // While covered the refresh timer stops; the return rebuilds the rows from the menu, so Row 0
    // is gone then.
    cover();
    QVERIFY(!refresh->isActive());
    NavigationManager::instance().goBack();
    // Shown again: rebuilt without it, refreshed again every 5000 ms.
    QCOMPARE(propertyNamesOf(model->menuItems()), (QStringList{"Row 1", "Row 2"}));
    QVERIFY(refresh->isActive());
    // The replaced rows go once the page had the new ones.
    QPointer<QObject> replaced(rows.first());
    QVERIFY(replaced);
    // The old rows are only scheduled for deletion, so they die once deferred deletes are run
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!replaced);
}

void TestFunctionGroupDataModel::backReEntryMovesTheHighlightIntoTheRows()
{
    // Trace: nine rows with highlight 7; on return only five rows exist, so the model first
    // publishes with the highlight at 0 and then moves it to 4, the last row.
    zoneMenu->count = 9;
    auto model = push<RecordingModel>(m_zone, QStringLiteral("ListViewMenu"));
    QVERIFY(model);
    model->setCurrentIndex(7);
    cover();
    zoneMenu->count = 5;
    model->events.clear();
    NavigationManager::instance().goBack();
    QCOMPARE(model->menuItems().size(), 5);
    QCOMPARE(model->events, (QStringList{"publish", "index 0", "publish", "index 4"}));

    // A highlight within the rows stays.
    cover();
    model->events.clear();
    NavigationManager::instance().goBack();
    QCOMPARE(model->events, QStringList{"publish"});
    QCOMPARE(model->currentIndex(), 4);
}

void TestFunctionGroupDataModel::withoutMenuGenericListsFollow_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<QString>("opened");   // the page pushed over it, if any
    QTest::addColumn<QString>("notified"); // the notice, if any
    const int installer = InstallerModeType::Installer;
    // With installer access, a unit whose type has no menu gets the generic lists pushed over the
    // empty menu.
    QTest::newRow("installer") << uint(MenulessType) << installer << false << "MultipleListViews" << "";
    QTest::newRow("menu of another kind") << uint(ForeignType) << installer << false << "MultipleListViews" << "";
    // With user access no page opens; the root shows an access notice instead.
    QTest::newRow("user") << uint(MenulessType) << int(InstallerModeType::User) << false << ""
                          << "setNotificationText 1 UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED 5000";
    // When another page covers the model before the timer fires, nothing opens and no notice is
    // shown.
    QTest::newRow("covered meanwhile") << uint(MenulessType) << installer << true << "" << "";
}

void TestFunctionGroupDataModel::withoutMenuGenericListsFollow()
{
    QFETCH(uint, type);
    QFETCH(int, accessLevel);
    QFETCH(bool, covered);
    QFETCH(QString, opened);
    QFETCH(QString, notified);
    UnitBench::setAccessLevel(InstallerModeType::InstallerModeEnum(accessLevel));
    FakeFunctionUnit unit(nullptr, nullptr, QStringLiteral("Tank"));
    unit.functionGroupType = type;
    auto model = push<SpecializedFunctionGroupDataModel>(unit, QStringLiteral("ListViewMenu"));
    QVERIFY(model);
    QCOMPARE(model->menuItems(), QList<QObject *>());
    QCOMPARE(model->title(), QString());
    QTimer *later = timerOf(model.get(), "genericScreenTimer");
    QVERIFY(later->isActive());
    QCOMPARE(later->interval(), 100);
    QVERIFY(later->isSingleShot());
    if (covered)
        cover();
    // Counted before firing so the comparison below sees only a page pushed by the timer.
    const int pages = m_probe->opened.size();
    fire(later);

    const QList<NavigationProbe::Opened> &pushed = m_probe->opened;
    // An empty string stands for no new page, which is what the rows without a page expect.
    QCOMPARE(pushed.size() > pages ? pushed.last().page : QString(), opened);
    if (!opened.isEmpty()) {
        QCOMPARE(pushed.last().modelClass, QStringLiteral("GenericFunctionGroupDataModel"));
        // Back from the lists shows the empty menu.
        NavigationManager::instance().goBack();
        // Returning from the generic lists shows the same model object again.
        QCOMPARE(m_probe->topModel(), std::static_pointer_cast<DataModel>(model));
    }
    // Joins every notice the root logged; it stays empty when none was set.
    QCOMPARE(m_probe->root().log().filter(QStringLiteral("setNotificationText")).join(QString()), notified);
}

void TestFunctionGroupDataModel::relations()
{
    SpecializedFunctionGroupDataModel model(&m_zone);
    QVERIFY(model.isRelatedToFunctionUnit(&m_zone));
    QVERIFY(!model.isRelatedToFunctionUnit(&m_cascade));
    // A null unit or node is never related.
    QVERIFY(!model.isRelatedToFunctionUnit(nullptr));
    QVERIFY(!model.isRelatedToNode(nullptr));
}

void TestFunctionGroupDataModel::layeredEntryLoadsTheSecondList()
{
    auto model = push<LayeredFunctionGroupDataModel>(m_cascade, QStringLiteral("MultipleIconListViews"));
    QVERIFY(model);
    // Rows that open a sub-menu take that menu's title as their name.
    QCOMPARE(propertyNamesOf(model->menuItems()), (QStringList{"SubMenuA title", "SubMenuB title", "Plain", "SubMenuC title"}));
    QCOMPARE(model->title(), QStringLiteral("Cascade"));
    // The first row is highlighted on entry, so sub-menu A fills the second list.
    QCOMPARE(propertyNamesOf(model->subMenuItems()), (QStringList{"SubMenuA 1", "SubMenuA 2"}));
    QCOMPARE(model->subTitle(), QStringLiteral("SubMenuA title"));
    for (QObject *row : model->subMenuItems()) {
        QCOMPARE(row->parent(), model.get());
        // Entry refreshed the second list's values once.
        QCOMPARE(row->property("value").toString(), QStringLiteral("1"));
    }
}

void TestFunctionGroupDataModel::scrollingLoadsOnceAfterTheLastMove()
{
    auto model = push<LayeredFunctionGroupDataModel>(m_cascade, QStringLiteral("MultipleIconListViews"));
    QVERIFY(model);
    QTimer *load = timerOf(model.get(), "subMenuLoadTimer");
    QTimer *refresh = timerOf(model.get(), "updateTimer");
    QVERIFY(refresh->isActive());
    const int buildsOfC = subMenus[2]->builds;
    const int buildsOfB = subMenus[1]->builds;

    // Each move stops the value refresh and restarts the 250 ms single-shot load; a remaining time
    // above 200 ms shows a restart, not a continuation.
    for (int index : {1, 2, 3, 2, 3}) {
        model->setHighlightedIndex(index);
        QCOMPARE(model->currentIndex(), index);
        QVERIFY(!refresh->isActive());
        QVERIFY(load->isActive());
        QVERIFY(load->isSingleShot());
        QCOMPARE(load->interval(), 250);
        QVERIFY(load->remainingTime() > 200);
    }
    // While the moves go on, neither sub-menu has been built yet.
    QCOMPARE(subMenus[1]->builds, buildsOfB);
    QCOMPARE(subMenus[2]->builds, buildsOfC);

    // One load for the last highlight, index 3: C is built once and B never, though the highlight
    // passed through both.
    fire(load);
    QCOMPARE(subMenus[1]->builds, buildsOfB);
    QCOMPARE(subMenus[2]->builds, buildsOfC + 1);
    QCOMPARE(model->subTitle(), QStringLiteral("SubMenuC title"));
    QCOMPARE(propertyNamesOf(model->subMenuItems()), (QStringList{"SubMenuC 1", "SubMenuC 2"}));
    QVERIFY(refresh->isActive());
    QCOMPARE(refresh->interval(), 5000);

    // Back on the screen: the second list is built again.
    cover();
    NavigationManager::instance().goBack();
    // On return the second list is built from C again and the highlight stays at 3.
    QCOMPARE(subMenus[2]->builds, buildsOfC + 2);
    QCOMPARE(model->currentIndex(), 3);
}

void TestFunctionGroupDataModel::secondListHighlightAndSelection()
{
    auto model = push<LayeredFunctionGroupDataModel>(m_cascade, QStringLiteral("MultipleIconListViews"));
    QVERIFY(model);
    // A sub-highlight shows that row's description; 2 lies past the two rows and -1 is negative,
    // so neither changes it.
    model->setHighlightedSubIndex(1);
    QCOMPARE(model->description(), QStringLiteral("SubMenuA 2 tells more"));
    model->setHighlightedSubIndex(2);
    model->setHighlightedSubIndex(-1);
    QCOMPARE(model->description(), QStringLiteral("SubMenuA 2 tells more"));

    auto *row = qobject_cast<ProbeRow *>(model->subMenuItems().at(1));
    // Index 2 lies past the two rows and selects nothing.
    model->setSelectedSubIndex(1);
    model->setSelectedSubIndex(2);
    // The row opens its screen once the page's call has returned.
    QCOMPARE(row->selections, 0);
    QTRY_COMPARE(row->selections, 1);
    QCOMPARE(qobject_cast<ProbeRow *>(model->subMenuItems().at(0))->selections, 0);
}

void TestFunctionGroupDataModel::noMenuRowKeepsTheSecondList()
{
    auto model = push<LayeredFunctionGroupDataModel>(m_cascade, QStringLiteral("MultipleIconListViews"));
    QVERIFY(model);
    const QList<QObject *> second = model->subMenuItems();
    QTimer *load = timerOf(model.get(), "subMenuLoadTimer");
    // The plain row, an index past the end and -1 all open no menu, so the second list and its
    // title stay those of A.
    for (int index : {2, 9, -1}) {
        model->setHighlightedIndex(index);
        fire(load);
        QCOMPARE(model->subMenuItems(), second);
        QCOMPARE(model->subTitle(), QStringLiteral("SubMenuA title"));
    }
}

void TestFunctionGroupDataModel::layeredWithoutRows()
{
    // A cascade menu without rows leaves nothing to highlight or load.
    cascadeMenu->withRows = false;
    auto model = push<LayeredFunctionGroupDataModel>(m_cascade, QStringLiteral("MultipleIconListViews"));
    QVERIFY(model);
    QCOMPARE(model->subMenuItems(), QList<QObject *>());
    model->setHighlightedIndex(0);
    fire(timerOf(model.get(), "subMenuLoadTimer"));
    // Nothing to load, and the refresh stays held.
    QCOMPARE(model->subMenuItems(), QList<QObject *>());
    // With no second list loaded the value refresh is never restarted.
    QVERIFY(!timerOf(model.get(), "updateTimer")->isActive());
}

TAVRINO_TEST_MAIN(TestFunctionGroupDataModel)
#include "tst_functiongroupdatamodel.moc"
