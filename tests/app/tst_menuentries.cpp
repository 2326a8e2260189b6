/*
 * Tests the menu entry rows: static entries that open a menu description, default and wizard
 * entries built on a data model, callback entries, menu widget entries with availability rules,
 * and the factory that builds screen models. Before each test the shared registry is reset and
 * filled from a two-entry catalogue, EmptyMenu and DummyMenuDescription, so unknown names resolve
 * to "Dummy". NavigationProbe records the screens an entry asks to open. Cleanup removes the
 * catalogue, empties the registry and clears the wizard-completed setting, so no test's state
 * reaches the next.
 */
#include "app/callbackrepresentation.h"
#include "app/datamodel.h"
#include "app/defaultmenuitemrepresentation.h"
#include "app/dummymenudescription.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/menudescriptionwidgetrepresentation.h"
#include "app/screenmodelfactory.h"
#include "app/staticmenurepresentation.h"
#include "app/wizarditemrepresentation.h"
#include "appliance/rulesengine.h"
#include "foundation/databasemanager.h"
#include "foundation/dbentries.h"
#include "foundation/jsonsettingsstore.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A menu with no rows, shown on "ListViewMenu".
class EmptyMenu : public MenuDescription
{
    Q_OBJECT
public:
    // The wizard argument alone decides which data model class a static entry opens, as
    // staticEntryOpensItsMenu checks.
    explicit EmptyMenu(bool wizard)
    {
        setName(QStringLiteral("Empty"));
        setScreenName(QStringLiteral("ListViewMenu"));
        setWizard(wizard);
    }
    QString title() const override { return QStringLiteral("Empty title"); }
    QString description() const override { return QStringLiteral("Empty help"); }
};

// A data model whose wizard relevance is fixed at construction.
class StepModel : public DataModel
{
    Q_OBJECT
public:
    explicit StepModel(int relevance)
        : DataModel(QStringLiteral("Step"), QStringLiteral("Step help"))
        , relevance(relevance)
    {}
    int getWizardRelevanceLevel() override { return relevance; }
    int relevance;
};

} // namespace

class TestMenuEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nullDescription();
    void unknownNameOpensDummy();
    void staticEntryOpensItsMenu_data();
    void staticEntryOpensItsMenu();
    void defaultEntryPushesItsModelEachTime();
    void wizardRelevanceIsTheModels_data();
    void wizardRelevanceIsTheModels();
    void callback();
    void menuWidgetWithoutUnitIgnoresItsRules();
    void unregisteredScreenModel();

private:
    // The wizard writes its settings entry here.
    QTemporaryDir m_settingsFolder;
};

void TestMenuEntries::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // Points the settings store at the temporary folder before any test can write settings.
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
}

void TestMenuEntries::init()
{
    MenuDescriptionManager::instance().resetForTesting();
    MenuDescriptionManager::instance().setCatalogue(
        [] { return QVector<MenuDescription *> {new EmptyMenu(false), new DummyMenuDescription()}; });
    MenuDescriptionManager::instance().createMenuDescriptions();
}

void TestMenuEntries::cleanup()
{
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
    // Clears the wizard-completed value, so a wizard run in one test does not affect the next.
    DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QString());
}

void TestMenuEntries::nullDescription()
{
    NavigationProbe probe;
    LogCapture log;
    // The cast selects the constructor that takes a description pointer, rather than the one that
    // takes a menu name.
    StaticMenuRepresentation entry(static_cast<MenuDescription *>(nullptr), nullptr);
    QCOMPARE(log.linesContaining(
                    QStringLiteral("Trying to construct StaticMenuRepresentation using NULL ptr menu description"))
                 .size(),
             1);
    QVERIFY(log.contains(QStringLiteral("ERROR")));
    QVERIFY(entry.name().isEmpty());
    QVERIFY(entry.description().isEmpty());
    QCOMPARE(entry.itemType(), MenuItemRepresentation::STATIC_MENU);
    // An entry with no description opens nothing when selected.
    entry.onSelected();
    QVERIFY(probe.opened.isEmpty());
}

void TestMenuEntries::unknownNameOpensDummy()
{
    NavigationProbe probe;
    // An unknown name resolves through the registry to the "Dummy" entry, and the entry's name is
    // taken from that entry's title.
    StaticMenuRepresentation entry(QStringLiteral("NoSuchMenu"), nullptr);
    QVERIFY(entry.menuDescription());
    QCOMPARE(entry.menuDescription()->name(), QStringLiteral("Dummy"));
    QCOMPARE(entry.name(), QStringLiteral("Dummy menu"));

    // Letter case does not count.
    StaticMenuRepresentation known(QStringLiteral("empty"), nullptr);
    QCOMPARE(known.name(), QStringLiteral("Empty title"));
    QCOMPARE(known.description(), QStringLiteral("Empty help"));
}

void TestMenuEntries::staticEntryOpensItsMenu_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QString>("modelClass");
    // The wizard flag takes precedence over the unit: both wizard rows expect the wizard model. A
    // unit alone gives the unit widget model, and neither gives the generic menu model.
    QTest::newRow("wizard for a unit") << true << true << "GenericWizardMenuDataModel";
    QTest::newRow("wizard") << true << false << "GenericWizardMenuDataModel";
    QTest::newRow("for a unit") << false << true << "FunctionUnitWidgetDataModel";
    QTest::newRow("plain") << false << false << "GenericMenuDataModel";
}

void TestMenuEntries::staticEntryOpensItsMenu()
{
    QFETCH(bool, wizard);
    QFETCH(bool, withUnit);
    QFETCH(QString, modelClass);
    FakeFunctionUnit unit(nullptr, nullptr, QStringLiteral("Zone 1"));
    EmptyMenu menu(wizard);
    StaticMenuRepresentation entry(&menu, withUnit ? &unit : nullptr);
    QCOMPARE(entry.functionUnit(), withUnit ? &unit : nullptr);

    NavigationProbe probe;
    entry.onSelected();
    // Selecting the entry records exactly one request, the same one the default entry records
    // below.
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});
    QVERIFY(!probe.opened.isEmpty());
    QCOMPARE(probe.opened.first().page, QStringLiteral("ListViewMenu"));
    QCOMPARE(probe.opened.first().modelClass, modelClass);
}

void TestMenuEntries::defaultEntryPushesItsModelEachTime()
{
    auto model = std::make_shared<StepModel>(1);
    DefaultMenuItemRepresentation entry(QStringLiteral("SomeScreen"), model);
    QCOMPARE(entry.name(), QStringLiteral("Step"));
    QCOMPARE(entry.description(), QStringLiteral("Step help"));
    // The texts were taken once.
    model->setTitle(QStringLiteral("Renamed"));
    QCOMPARE(entry.name(), QStringLiteral("Step"));

    NavigationProbe probe;
    entry.onSelected();
    entry.onSelected();
    // Each selection opens the same model object again, but only one request is recorded for both
    // selections.
    QCOMPARE(probe.opened.size(), 2);
    QCOMPARE(probe.opened.at(0).model, model.get());
    QCOMPARE(probe.opened.at(1).model, model.get());
    QCOMPARE(probe.opened.at(1).page, QStringLiteral("SomeScreen"));
    QCOMPARE(probe.requests, QStringList {QStringLiteral("10 null")});

    // An empty model keeps the texts and opens nothing.
    QSignalSpy names(&entry, &MenuItemRepresentation::nameChanged);
    // Setting a null model keeps the copied texts, emits no nameChanged, and makes a later
    // selection open nothing.
    entry.setDataModel(nullptr);
    QCOMPARE(entry.name(), QStringLiteral("Step"));
    QCOMPARE(names.count(), 0);
    entry.onSelected();
    QCOMPARE(probe.opened.size(), 2);
}

void TestMenuEntries::wizardRelevanceIsTheModels_data()
{
    QTest::addColumn<int>("relevance"); // -1: no model
    QTest::addColumn<int>("expected");
    // Without a model the level is 0. Otherwise the entry returns the model's own level unchanged.
    QTest::newRow("no model") << -1 << 0;
    QTest::newRow("done") << 0 << 0;
    QTest::newRow("default") << 1 << 1;
    QTest::newRow("to do") << 2 << 2;
}

void TestMenuEntries::wizardRelevanceIsTheModels()
{
    QFETCH(int, relevance);
    QFETCH(int, expected);
    std::shared_ptr<DataModel> model;
    if (relevance >= 0)
        model = std::make_shared<StepModel>(relevance);
    WizardItemRepresentation step(QStringLiteral("StepScreen"), model);
    QCOMPARE(step.getWizardRelevanceLevel(), expected);
}

void TestMenuEntries::callback()
{
    CallbackRepresentation entry;
    QCOMPARE(entry.parent(), nullptr);
    // Selecting with no callback set does nothing.
    entry.onSelected(); // nothing to run
    int first = 0;
    int second = 0;
    entry.setCallback([&] { ++first; });
    entry.onSelected();
    // A new callback replaces the old one, so the first runs once and the second twice.
    entry.setCallback([&] { ++second; });
    entry.onSelected();
    entry.onSelected();
    QCOMPARE(first, 1);
    QCOMPARE(second, 2);
}

void TestMenuEntries::menuWidgetWithoutUnitIgnoresItsRules()
{
    RulesEngine &engine = RulesEngine::instance();
    // Marks the conditions dirty. Because installerCondition is still dirty after isAvailable, the
    // entry without a unit never evaluated its rules.
    engine.invalidate();
    MenuDescriptionWidgetRepresentation entry(QStringLiteral("Empty"), nullptr);
    // A list that can never hold.
    entry.appendRule(Rule {RuleCombination::AND, &engine.installerCondition, RuleComparison::GREATER, 0, true});
    QVERIFY(entry.isAvailable());
    QVERIFY(engine.installerCondition.isDirty());

    FakeFunctionUnit unit;
    MenuDescriptionWidgetRepresentation forUnit(QStringLiteral("Empty"), &unit);
    QVERIFY(forUnit.rules().isEmpty());
    QVERIFY(forUnit.isAvailable());
    // The same rule on an entry that has a unit is evaluated and makes the entry unavailable.
    forUnit.appendRule(entry.rules().first());
    QVERIFY(!forUnit.isAvailable());
}

void TestMenuEntries::unregisteredScreenModel()
{
    ScreenModelFactory &factory = ScreenModelFactory::instance();
    // Starts from an empty factory, so the unknown name is sure to miss and log.
    factory.resetForTesting();
    LogCapture log;
    QVERIFY(!factory.createForUnit(QStringLiteral("NoSuchDataModel"), nullptr));
    QVERIFY(log.contains(QStringLiteral("No data model NoSuchDataModel registered")));

    FakeFunctionUnit unit;
    IFunctionUnit *seen = nullptr;
    // The registered maker must receive the unit that was passed to createForUnit.
    factory.registerUnitModel(QStringLiteral("StepModel"), [&](IFunctionUnit *given) {
        seen = given;
        return std::make_shared<StepModel>(1);
    });
    QVERIFY(factory.createForUnit(QStringLiteral("StepModel"), &unit));
    QCOMPARE(seen, &unit);
    // A maker of another kind does not serve.
    QVERIFY(!factory.create(QStringLiteral("StepModel")));
    // Removes the registration so it does not carry over to other tests.
    factory.resetForTesting();
}

TAVRINO_TEST_MAIN(TestMenuEntries)
#include "tst_menuentries.moc"
