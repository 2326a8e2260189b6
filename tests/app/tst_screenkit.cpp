/*
 * Tests the helpers shared by the screen layers. Rule texts are parsed into RulesEngine
 * conditions, a MenuDescription builds rows from a MenuRow table filtered by existing data points
 * and by rules for the current access level, and replaced rows outlive the publication of the new
 * list. Tile and editor factories make objects by name, QML type registrations run once, the
 * function group menu lookup is supplied from outside, and unit titles are composed. cleanup
 * resets the access mode, rules, factories and lookup after each slot so no slot sees another's
 * state; the sample dictionary stays open for the whole run.
 */
#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/functiongroupmenus.h"
#include "app/menudescription.h"
#include "app/menurowtable.h"
#include "app/metadatapointrepresentation.h"
#include "app/metadatapointrepresentationnumeric.h"
#include "app/ownedrows.h"
#include "app/screen.h"
#include "app/screenqmltypes.h"
#include "app/screentitle.h"
#include "app/specializedfunctiongrouprepresentation.h"
#include "app/tilefactory.h"
#include "appliance/rulesengine.h"
#include "datapoints/imetadatapointenum.h"
#include "foundation/installermode.h"
#include "foundation/makeunique.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "logcapture.h"
#include "testmain.h"

#include <QPointer>
#include <QtTest>

namespace {

class EditorScreenModel : public DataModel
{
    Q_OBJECT
public:
    EditorScreenModel()
        : DataModel(QStringLiteral("Editor"), QString())
    {}
};

// Title and description are empty because only the row-building helpers inherited from
// MenuDescription are used.
class TableMenu : public MenuDescription
{
    Q_OBJECT
public:
    QString title() const override { return QString(); }
    QString description() const override { return QString(); }
};

// The owner of a published list, as a model is.
class ListOwner : public QObject
{
    Q_OBJECT
public:
    // The list as last published; replaceOwnedRows reads and updates it.
    QList<QObject *> rows;
    // Which of the replaced rows were still alive when the list was published.
    QList<bool> aliveAtPublish;
    // Filled by the test only after the first publication, so that the first call records nothing.
    QList<QPointer<QObject>> watched;
    void replace(const QList<QObject *> &next, const QList<QObject *> &kept = {})
    {
        // The callback is the publication step: it notes which watched rows still exist and then
        // emits published, so the test sees the order of publishing and deleting.
        replaceOwnedRows(this, rows, next, [this] {
            aliveAtPublish.clear();
            for (const QPointer<QObject> &row : qAsConst(watched))
                aliveAtPublish << !row.isNull();
            emit published();
        }, kept);
    }
signals:
    void published();
};

// A named row, its own table row, whose rule text does not parse.
class MalformedNamedRow : public MetaDataPointRepresentationNumeric
{
public:
    static const MenuRow row;
    // The constructor builds from the same static row that the table variant uses, so both paths
    // meet the rule text "INST >> 1".
    explicit MalformedNamedRow(IFunctionUnit *functionUnit)
        : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
    {
        row.applyTo(this);
    }
};
// ">>" is no comparison the parser accepts, so this row's rules never parse.
const MenuRow MalformedNamedRow::row = {MenuRows::numeric, 0x3401, -1, 0.47F, RowAccess::AsDatapoint, "INST >> 1"};

int counter = 0;
// Counts how often the registration function is actually called.
void countRegistration()
{
    ++counter;
}

} // namespace

// The seams the screen layers fill in: the row table, the list ownership,
// the factories and the hooks.
class TestScreenKit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void ruleTexts_data();
    void ruleTexts();
    void malformedRuleTexts_data();
    void malformedRuleTexts();
    void rowTableBuildsTheRows();
    void malformedRowIsLeftOut_data();
    void malformedRowIsLeftOut();
    void replacedRowsGoAfterThePublication();
    void factoriesMakeByName();
    void qmlTypesRegisterOnce();
    void menuLookupIsHandedIn();
    void unitTitles_data();
    void unitTitles();

private:
    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
};

void TestScreenKit::initTestCase()
{
    // A failed QVERIFY in initTestCase stops the whole test case, since every row needs the
    // dictionary.
    QVERIFY(openSampleDictionary());
}

void TestScreenKit::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestScreenKit::cleanup()
{
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    // Invalidating the rules together with the mode reset keeps one slot's results out of the
    // next.
    RulesEngine::instance().invalidate();
    TileFactory::instance().resetForTesting();
    EditorFactory::instance().resetForTesting();
    FunctionGroupMenus::setLookup(nullptr);
}

void TestScreenKit::ruleTexts_data()
{
    QTest::addColumn<QString>("text");
    // Each rule as combination, condition, comparison, operand.
    QTest::addColumn<QString>("rules");
    // Both "always" and an empty text parse to no rules, meaning an unconditional row.
    QTest::newRow("always") << "always" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one test") << "OT == 0" << "0 OT 0 0";
    // Each field is written as a number. With OR as 0, AND as 1 and XOR as 2, and with == as 0, >
    // as 1 and < as 2, "INST > 1 AND OT == 0" gives "0 INST 1 1" for the first test and "1 OT 0 0"
    // for the joined one.
    QTest::newRow("and") << "INST > 1 AND OT == 0" << "0 INST 1 1|1 OT 0 0";
    QTest::newRow("leading group") << "(OS > 0 OR RU > 0 OR HS > 0) AND OT == 0"
                                   << "0 OS 1 0|0 RU 1 0|0 HS 1 0|1 OT 0 0";
    // Groups leave no trace in the output: the nested text turns into a flat list, and the
    // negative operand -1 is kept as it is.
    QTest::newRow("nested leading groups") << "((OS > 0 OR HS > 1) AND INST > 1) XOR ZM < -1"
                                           << "0 OS 1 0|0 HS 1 1|1 INST 1 1|2 ZM 2 -1";
    // Every one of the 17 condition names is accepted; this row is checked by position, so its
    // rules column is left null.
    QTest::newRow("every condition") << "INST == 1 OR OT == 1 OR DOT == 1 OR COOL == 1 OR RU == 1 OR OS == 1 OR "
                                        "HS == 1 OR CT == 1 OR CC == 1 OR CP == 1 OR CA == 1 OR BS == 1 OR DT == 1 OR "
                                        "SM == 1 OR ZM == 1 OR AF == 1 OR MH == 1"
                                     << QString();
}

void TestScreenKit::ruleTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, rules);
    QList<Rule> parsed;
    QString error;
    QVERIFY2(parseRuleText(text, &parsed, &error), qPrintable(error));
    RulesEngine &engine = RulesEngine::instance();
    const QHash<ConditionValue *, QString> names{
        {&engine.installerCondition, "INST"},     {&engine.openThermPresentCondition, "OT"},
        {&engine.roomUnitPresentCondition, "RU"}, {&engine.outdoorSensorPresentCondition, "OS"},
        {&engine.heatingStrategyCondition, "HS"}, {&engine.zoneCurrentModeCondition, "ZM"}};
    // This branch picks out the "every condition" row, whose conditions include some missing from
    // the names table.
    if (text.startsWith(QLatin1String("INST == 1 OR OT"))) {
        // In the engine's order of conditions.
        QCOMPARE(parsed.size(), 17);
        for (int i = 0; i < parsed.size(); ++i)
            QCOMPARE(parsed.at(i).condition, engine.conditions().at(i));
        return;
    }
    QStringList written;
    for (const Rule &rule : qAsConst(parsed)) {
        // Every rule produced by the parser carries a set expected flag.
        QVERIFY(rule.expected);
        // A condition missing from the names table shows up as "?" and so fails the comparison.
        written << QStringLiteral("%1 %2 %3 %4")
                       .arg(int(rule.combination))
                       .arg(names.value(rule.condition, QStringLiteral("?")))
                       .arg(int(rule.comparison))
                       .arg(rule.operand);
    }
    QCOMPARE(written.join(QLatin1Char('|')), rules);
}

void TestScreenKit::malformedRuleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown condition") << "OTX == 0";
    QTest::newRow("no comparison") << "OT 0";
    QTest::newRow("not equal") << "OT != 0";
    QTest::newRow("no operand") << "OT ==";
    QTest::newRow("text operand") << "OT == one";
    QTest::newRow("two tests unjoined") << "OT == 0 INST > 1";
    QTest::newRow("join at the end") << "OT == 0 AND";
    QTest::newRow("join at the start") << "AND OT == 0";
    // Only leading groups are accepted; a group after the first test is rejected.
    QTest::newRow("group after the first test") << "OT == 0 AND (RU > 0 OR OS > 0)";
    QTest::newRow("unclosed group") << "(OT == 0 AND RU > 0";
    QTest::newRow("unopened group") << "OT == 0) AND RU > 0";
    QTest::newRow("lower case") << "ot == 0";
}

void TestScreenKit::malformedRuleTexts()
{
    QFETCH(QString, text);
    // The list is given one rule beforehand so the test can see that a failed parse leaves it
    // untouched.
    QList<Rule> parsed{Rule{}};
    QString error;
    QVERIFY(!parseRuleText(text, &parsed, &error));
    QVERIFY(!error.isEmpty());
    // What was there stays.
    QCOMPARE(parsed.size(), 1);
}

void TestScreenKit::rowTableBuildsTheRows()
{
    m_bench.setUp();
    FakeFunctionUnit zone(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    // The unit reports no data point at index 0x3402, so that row is left out.
    zone.missingIndexes = {0x3402};
    static const MenuRow rows[] = {
        {MenuRows::numeric, 0x3401, -1, 0.47F, RowAccess::AsDatapoint, "always"},
        // The unit lacks it: left out.
        {MenuRows::numeric, 0x3402, -1, 0.49F, RowAccess::AsDatapoint, ""},
        {MenuRows::byKind, 0x341F, -1, 0.85F, RowAccess::ReadOnly, "INST > 1"},
        {MenuRows::enumeration, 0x341F, -1, 0.84F, RowAccess::Settable, "INST == 1"},
    };
    TableMenu menu;
    QList<QObject *> built;
    // Built rows are appended to the list, and the caller deletes them with qDeleteAll.
    menu.appendRows(&zone, rows, built);
    // A user: the installer's row is dropped.
    QCOMPARE(built.size(), 2);
    // The rows keep table order: 0x3401 first, then the enumeration row for 0x341F.
    auto *flow = qobject_cast<MetaDataPointRepresentation *>(built.at(0));
    auto *mode = qobject_cast<MetaDataPointRepresentation *>(built.at(1));
    QVERIFY(flow && mode);
    QCOMPARE(flow->getMetaDataPoint()->getIndex(), uint16_t(0x3401));
    QCOMPARE(flow->order(), 0.47F);
    // "always" yields no rule and "INST == 1" yields one.
    QCOMPARE(flow->rules().size(), 0);
    QCOMPARE(mode->order(), 0.84F);
    QCOMPARE(mode->readOnly(), false);
    QCOMPARE(mode->rules().size(), 1);
    // An enumeration row is backed by an enum data point.
    QVERIFY(dynamic_cast<IMetaDataPointEnum *>(mode->getMetaDataPoint()));
    qDeleteAll(built);

    // An installer sees the other one, forced read-only.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // The rules are evaluated again for the new access mode.
    RulesEngine::instance().invalidate();
    built.clear();
    menu.appendRows(&zone, rows, built);
    QCOMPARE(built.size(), 2);
    // At installer level "INST > 1" holds and "INST == 1" does not, so the byKind row with
    // ReadOnly access replaces the settable one.
    QCOMPARE(built.at(1)->property("readOnly").toBool(), true);
    QCOMPARE(qobject_cast<MenuItemRepresentation *>(built.at(1))->order(), 0.85F);
    qDeleteAll(built);
    m_bench.tearDown();
}

void TestScreenKit::malformedRowIsLeftOut_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("table row") << false;
    QTest::newRow("named row") << true;
}

void TestScreenKit::malformedRowIsLeftOut()
{
    QFETCH(bool, named);
    m_bench.setUp();
    FakeFunctionUnit zone(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    static const MenuRow rows[] = {MalformedNamedRow::row};
    TableMenu menu;
    QList<QObject *> built;
    LogCapture log;
    // The rules do not parse: the row shows to nobody, the installer level
    // included.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // The named row is handed over as a ready object, and the table variant goes through
    // appendRows with the same MenuRow.
    if (named)
        menu.appendMenuItem(new MalformedNamedRow(&zone), built);
    else
        menu.appendRows(&zone, rows, built);
    QVERIFY(built.isEmpty());
    // The log names the rule text and the row's index in hex.
    QVERIFY(log.contains(QStringLiteral("Rules \"INST >> 1\" of row 3401")));
    m_bench.tearDown();
}

void TestScreenKit::replacedRowsGoAfterThePublication()
{
    ListOwner owner;
    QPointer<QObject> first = new QObject;
    QPointer<QObject> second = new QObject;
    QPointer<QObject> held = new QObject;
    // The first replacement publishes three rows and makes the owner their parent.
    owner.replace({first, second, held});
    QCOMPARE(first->parent(), &owner);
    owner.watched = {first, second, held};

    QSignalSpy published(&owner, &ListOwner::published);
    QPointer<QObject> third = new QObject;
    // The same list again changes nothing.
    owner.replace({first, second, held});
    // Since the list is unchanged, no publication takes place.
    QCOMPARE(published.count(), 0);

    // first is dropped and deleted; second stays in the new list; held is dropped from the list
    // but passed as kept, so it survives.
    owner.replace({second, third}, {held});
    QCOMPARE(published.count(), 1);
    // All three rows were still alive at publication, so deletion of the dropped rows comes after
    // the new list was published.
    QCOMPARE(owner.aliveAtPublish, (QList<bool>{true, true, true}));
    QCOMPARE(owner.rows, (QList<QObject *>{second, third}));
    // Dropped rows are only deleted once posted deferred-delete events are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(second && third && held);
    QCOMPARE(third->parent(), &owner);
}

void TestScreenKit::factoriesMakeByName()
{
    m_bench.setUp();
    FakeFunctionUnit unit(&m_bench.node, &m_bench.handler, QStringLiteral("Boiler"));
    LogCapture log;

    TileFactory &tiles = TileFactory::instance();
    // An unregistered name yields null and a log line.
    QVERIFY(!tiles.createForUnit(QStringLiteral("PlainTile"), nullptr));
    QVERIFY(log.contains(QStringLiteral("No tile PlainTile registered")));
    // Registration is by type, and the tile is then made by name.
    tiles.registerUnitTile<SpecializedFunctionGroupRepresentation>(QStringLiteral("PlainTile"));
    QVERIFY(tiles.isRegistered(QStringLiteral("PlainTile")));
    std::unique_ptr<SpecializedFunctionGroupRepresentation> tile(
        tiles.createForUnit(QStringLiteral("PlainTile"), nullptr));
    QVERIFY(tile);
    // A unit tile is no node tile.
    QVERIFY(!tiles.createForNode(QStringLiteral("PlainTile"), &m_bench.node));

    EditorFactory &editors = EditorFactory::instance();
    // An unregistered editor yields null and a log line, just as for tiles.
    QVERIFY(!editors.create(QStringLiteral("PlainEditor"), unit.getMetaDataPoint(0x341F, -1)));
    QVERIFY(log.contains(QStringLiteral("No editor PlainEditor registered")));
    IMetaDataPoint *given = nullptr;
    QString givenTitle;
    editors.registerEditor(QStringLiteral("PlainEditor"),
                           [&](IMetaDataPoint *dataPoint, const QString &title, const QString &) {
                               given = dataPoint;
                               givenTitle = title;
                               return tavrino::make_unique<Screen>(std::make_shared<EditorScreenModel>(),
                                                                   QStringLiteral("EditorPage"));
                           });
    std::unique_ptr<Screen> editor =
        editors.create(QStringLiteral("PlainEditor"), unit.getMetaDataPoint(0x341F, -1), QStringLiteral("Mode"));
    QVERIFY(editor && editor->dataModel());
    QCOMPARE(editor->qmlName(), QStringLiteral("EditorPage"));
    // The factory passes the data point and the title it was given on to the registered lambda
    // unchanged.
    QCOMPARE(given, unit.getMetaDataPoint(0x341F, -1));
    QCOMPARE(givenTitle, QStringLiteral("Mode"));
    m_bench.tearDown();
}

void TestScreenKit::qmlTypesRegisterOnce()
{
    counter = 0;
    ScreenQmlTypes::add(&countRegistration);
    ScreenQmlTypes::add(&countRegistration);
    // Two additions of the same function and two registerAll calls together run it only once.
    ScreenQmlTypes::registerAll();
    ScreenQmlTypes::registerAll();
    QCOMPARE(counter, 1);
}

void TestScreenKit::menuLookupIsHandedIn()
{
    // Before any lookup is set, find yields null.
    QVERIFY(!FunctionGroupMenus::find(0x02010101));
    TableMenu menu;
    uint32_t asked = 0;
    // The lookup receives the requested type unchanged and decides which menu to return.
    FunctionGroupMenus::setLookup([&](uint32_t type) {
        asked = type;
        return &menu;
    });
    QCOMPARE(FunctionGroupMenus::find(0x02010101), &menu);
    QCOMPARE(asked, 0x02010101u);
}

void TestScreenKit::unitTitles_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // unitScreenTitle writes "unit: page" unless the unit name is blank or the page title already
    // holds it as whole words, where a blank and a hyphen count as the same; case must match.
    QTest::newRow("a zone's page") << "Living room" << "Holiday" << "Living room: Holiday";
    QTest::newRow("no unit") << "" << "Holiday" << "Holiday";
    QTest::newRow("a blank unit") << " " << "Holiday" << "Holiday";
    QTest::newRow("the title names the unit") << "Buffer tank" << "Buffer tank schedule" << "Buffer tank schedule";
    QTest::newRow("joined by a hyphen") << "Pufferspeicher" << "Pufferspeicher-Zeitprogramm"
                                        << "Pufferspeicher-Zeitprogramm";
    QTest::newRow("a hyphen for the blank") << "Hot water" << "Hot-water setup" << "Hot-water setup";
    QTest::newRow("a blank for the hyphen") << "Hot-water tank" << "Hot water tank holiday" << "Hot water tank holiday";
    // The page holds only part of the unit name, since "2" is missing, so the prefix is added.
    QTest::newRow("part of the unit's name only") << "Hot water 2" << "Hot water" << "Hot water 2: Hot water";
    // "Bad" starts "Badeofen" but is no whole word there, so the prefix is added.
    QTest::newRow("inside a longer word") << "Bad" << "Badeofen" << "Bad: Badeofen";
    // The match is case-sensitive: "CASCADE" does not match "Cascade".
    QTest::newRow("in another case") << "Cascade" << "CASCADE_TITLE" << "Cascade: CASCADE_TITLE";
}

void TestScreenKit::unitTitles()
{
    QFETCH(QString, unit);
    QFETCH(QString, page);
    QTEST(unitScreenTitle(unit, page), "title");
}

TAVRINO_TEST_MAIN(TestScreenKit)
#include "tst_screenkit.moc"
