/*
 * Checks the operating-mode menu against fake enum datapoints, both its data model and the QML
 * page built from it. Each test fills the fake node with the four input datapoints and their bus
 * readings through install, which also builds the setting datapoint over that node. showMenu then
 * shows a plain menu with the mode menu over it. The data-driven test compares the values, names,
 * icons, checked row and current index with the table. The other tests check that selecting writes
 * and returns to the menu below, that Back writes nothing, and that a null setting gives an empty
 * menu.
 */
#include "app/enumvaluemenuitemrepresentation.h"
#include "app/genericmenudatamodel.h"
#include "app/navigationmanager.h"
#include "app/operatingmodedatamodel.h"
#include "app/screen.h"
#include "appliance/operatingmodesettingdatapoint.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/metadatapointenum.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/iconpaths.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

#include <map>

namespace {

// The inputs the operating mode follows: on, the two cooling
// availabilities, the cooling selection.
const uint16_t Inputs[] = {0x3012, 0x301E, 0x301F, 0x3011};
using Readings = QVector<int>;

// A node that hands out the input datapoints it was given.
class InputNode : public FakeNode
{
public:
    // Uses the same line and node id as the bench and the bus readings set in install.
    InputNode() : FakeNode(Line, NodeId, QStringLiteral("Boiler - 1A")) {}
    // Answers only sub-index 0 of an index that install has filled. Any other request gets
    // nullptr.
    IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t index, int subIndex) override
    {
        auto it = dataPoints.find(index);
        return subIndex == 0 && it != dataPoints.end() ? it->second.get() : nullptr;
    }
    // Owns the input datapoints, keyed by index. cleanup empties it only after the setting built
    // over them is gone.
    std::map<uint16_t, std::unique_ptr<MetaDataPointEnum>> dataPoints;
};

} // namespace

class TestOperatingModeMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void entriesFollowTheAppliance_data();
    void entriesFollowTheAppliance();
    void selectingWritesAndCloses();
    void backWritesNothing();
    void withoutDatapointTheMenuIsEmpty();

private:
    void install(const Readings &readings);
    // Shows a menu below, then the mode menu over it.
    bool showMenu();
    QStringList checkedRows() const;

    // Bus and handler the datapoints read and write through. Set up in init and torn down in
    // cleanup, so each test starts with no readings and no writes.
    DataPointBench m_bench {Line, NodeId};
    InputNode m_node;
    std::unique_ptr<OperatingModeSettingDatapoint> m_setting;
    // Shared because the page fixture takes the models as shared pointers.
    std::shared_ptr<OperatingModeDataModel> m_menu;
    std::shared_ptr<GenericMenuDataModel> m_below;
    std::unique_ptr<PageFixture> m_pages;
};

void TestOperatingModeMenu::initTestCase()
{
    // install looks the inputs up in the sample dictionary, so it must be open before any test
    // runs.
    QVERIFY(openSampleDictionary());
    m_pages = std::make_unique<PageFixture>();
}

void TestOperatingModeMenu::cleanupTestCase()
{
    m_pages.reset();
    closeSampleDictionary();
}

void TestOperatingModeMenu::init()
{
    m_bench.setUp();
}

void TestOperatingModeMenu::cleanup()
{
    m_pages->clear();
    m_menu.reset();
    m_below.reset();
    m_setting.reset();
    // Emptied after the setting and the menus are reset, so nothing built over these datapoints
    // outlives them.
    m_node.dataPoints.clear();
    m_bench.tearDown();
}

void TestOperatingModeMenu::install(const Readings &readings)
{
    // Runs over all four inputs. readings is indexed in the order of Inputs and must hold at least
    // four values.
    for (int i = 0; i < 4; ++i) {
        const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(
            qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(Inputs[i], 0));
        // Fails if the dictionary has no entry at sub-index 0 or the entry is not an enum.
        QVERIFY(entry);
        m_node.dataPoints[Inputs[i]] = std::make_unique<MetaDataPointEnum>(&m_node, &m_bench.handler, entry, nullptr, 0);
        // Each reading goes on the bus as a single byte at sub-index 0. For example, {1, 1, 0, 1}
        // puts 1 under 0x3012, 1 under 0x301E, 0 under 0x301F and 1 under 0x3011.
        m_bench.bus.setValue(Line, NodeId, Inputs[i], 0, QByteArray(1, char(readings.at(i))));
    }
    // Built only after every datapoint and reading is in place.
    m_setting = std::make_unique<OperatingModeSettingDatapoint>(&m_node);
}

bool TestOperatingModeMenu::showMenu()
{
    // The plain menu goes first, so the mode menu has a screen to return to. True only if both
    // pages show.
    m_below = std::make_shared<GenericMenuDataModel>(nullptr);
    m_menu = std::make_shared<OperatingModeDataModel>(m_setting.get());
    return m_pages->show(m_below, QStringLiteral("ListViewMenu"))
           && m_pages->show(m_menu, QStringLiteral("EnumListViewMenu"));
}

QStringList TestOperatingModeMenu::checkedRows() const
{
    QStringList names;
    for (QObject *object : m_menu->menuItems()) {
        auto *entry = qobject_cast<EnumValueMenuItemRepresentation *>(object);
        // Objects that are not enum entries are skipped.
        if (entry && entry->checked())
            names << entry->name();
    }
    return names;
}

void TestOperatingModeMenu::entriesFollowTheAppliance_data()
{
    QTest::addColumn<Readings>("readings"); // 0x3012, 0x301E, 0x301F, 0x3011
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("checked"); // -1: none
    // current is the expected current index of both the model and the QML list. mode is the value
    // whose name and icon the header shows.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("mode");

    // With the third reading 0, only values 0 and 1 are offered. The first reading picks the row:
    // 1 checks row 0 (value 0), and 0 checks row 1 (value 1).
    QTest::newRow("no cooling: heating and off") << Readings {1, 1, 0, 1} << QList<int> {0, 1} << 0 << 0 << 0;
    QTest::newRow("no cooling, off") << Readings {0, 1, 0, 1} << QList<int> {0, 1} << 1 << 1 << 1;
    // With cooling available, the list is 1, 2, 3. The fourth reading 1 expects value 3 at row 2,
    // and 0 expects value 2 at row 1.
    QTest::newRow("cooling: off, automatic, cooling") << Readings {1, 1, 1, 1} << QList<int> {1, 2, 3} << 2 << 2 << 3;
    QTest::newRow("automatic") << Readings {1, 1, 1, 0} << QList<int> {1, 2, 3} << 1 << 1 << 2;
    // Heating while the list runs from off to cooling: nothing checked, the
    // first entry current.
    QTest::newRow("outside the range") << Readings {1, 2, 1, 1} << QList<int> {1, 2, 3} << -1 << 0 << 0;
}

void TestOperatingModeMenu::entriesFollowTheAppliance()
{
    QFETCH(Readings, readings);
    QFETCH(QList<int>, values);
    QFETCH(int, checked);
    QFETCH(int, current);
    QFETCH(int, mode);
    install(readings);
    QVERIFY(showMenu());

    // Expected names come from the setting itself, so the test does not hang on translated text.
    QStringList names;
    for (int value : values)
        names << m_setting->getDescriptionOfValue(value);
    QStringList shown;
    QList<int> shownValues;
    for (QObject *object : m_menu->menuItems()) {
        auto *entry = qobject_cast<EnumValueMenuItemRepresentation *>(object);
        QVERIFY(entry);
        shown << entry->name();
        shownValues << entry->enumValue();
        // Every entry is read-only and carries the plain and selected icon of its own value, plus
        // a description built from its name.
        QCOMPARE(entry->itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
        QCOMPARE(entry->icon(), getIconPath(getOperatingModeIconName(entry->enumValue()), false, false));
        QCOMPARE(entry->iconSelected(), getIconPath(getOperatingModeIconName(entry->enumValue()), true, false));
        QCOMPARE(entry->description(), qtTrId("SET_INTO_MODE_X").arg(entry->name()));
    }
    QCOMPARE(shownValues, values);
    QCOMPARE(shown, names);
    // Expects exactly one checked row, or none when checked is -1.
    QCOMPARE(checkedRows(), checked < 0 ? QStringList() : QStringList {names.at(checked)});
    QCOMPARE(m_menu->currentIndex(), current);
    QCOMPARE(m_menu->title(), qtTrId("OPERATING_MODE_TITLE"));
    QVERIFY(!m_menu->sectionsEnabled());
    // The header names the mode expected even when no row is checked. The out-of-range row expects
    // value 0.
    QCOMPARE(m_menu->description(), qtTrId("CURRENT_MODE_IS").arg(m_setting->getDescriptionOfValue(mode)));
    QCOMPARE(m_menu->descriptionIcon(), getIconPath(getOperatingModeIconName(mode), false, false));

    // The page: the check mark on the checked row only, the hint, the highlight.
    for (int row = 0; row < values.size(); ++row) {
        // Rows are found as row0, row1 and so on. The check mark must be visible on the checked
        // row only.
        QQuickItem *mark = m_pages->find(QStringLiteral("row%1").arg(row))->findChild<QQuickItem *>(QStringLiteral("checkMark"));
        QVERIFY(mark);
        QCOMPARE(mark->isVisible(), row == checked);
    }
    QQuickItem *list = m_pages->find(QStringLiteral("menuList"));
    QCOMPARE(list->property("currentIndex").toInt(), current);
}

void TestOperatingModeMenu::selectingWritesAndCloses()
{
    install({1, 1, 0, 1}); // heating, without cooling
    QVERIFY(showMenu());
    QCOMPARE(m_menu->currentIndex(), 0);
    // Writes made while showing the menu are dropped, so only the selection counts.
    m_bench.bus.writes.clear();

    // The checked entry again: the same mode written once more, on the
    // next turn of the event loop, and the menu closed.
    m_menu->setSelectedIndex(0);
    // Nothing is written within setSelectedIndex itself.
    QVERIFY(m_bench.bus.writes.isEmpty());
    // Lets the deferred write and the return to the menu below run.
    PageFixture::settle();
    QVERIFY(!m_bench.bus.writes.isEmpty());
    // The top screen must hold the very m_below object.
    QCOMPARE(m_pages->navigation().currentScreen()->dataModel(), std::shared_ptr<DataModel>(m_below));
    bool ok = false;
    QCOMPARE(int(m_setting->getValue(&ok, 0)), 0);
}

void TestOperatingModeMenu::backWritesNothing()
{
    install({1, 1, 0, 1});
    QVERIFY(showMenu());
    m_bench.bus.writes.clear();
    // Down first moves off the checked entry, so the missing write is not due to an unchanged
    // choice.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    PageFixture::settle();
    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(m_pages->navigation().currentScreen()->dataModel(), std::shared_ptr<DataModel>(m_below));
}

void TestOperatingModeMenu::withoutDatapointTheMenuIsEmpty()
{
    // No setting and no menu below, so only the mode menu is shown.
    m_menu = std::make_shared<OperatingModeDataModel>(nullptr);
    QVERIFY(m_pages->show(m_menu, QStringLiteral("EnumListViewMenu")));
    QVERIFY(m_menu->menuItems().isEmpty());
    QVERIFY(m_menu->description().isEmpty());
    // The header icon carries no operating-mode icon path.
    QVERIFY(!m_menu->descriptionIcon().contains(QLatin1String("Mode_")));
    // Select on the empty list must still be taken by the page.
    QVERIFY(m_pages->press(ButtonHandler::Select));
}

TAVRINO_TEST_MAIN(TestOperatingModeMenu)
#include "tst_operatingmodemenu.moc"
