/*
 * Tests the list pages ListViewMenu and DialWrapMenu on the real entry screen, with presses sent
 * through the button handler. ListMenu builds rows from a list of names with optional long
 * descriptions, values and a check mark; ZoneMenu builds rows for a FakeFunctionUnit from MenuRow
 * tables and adds a row that opens a further ListMenu. RecordingMenuModel notes the presses that
 * reach the model. The menus are kept in m_menus, because each model is given only a raw pointer
 * to its menu. Other tests check layout: whole rows, contrast, the scroll bar, room left for a
 * notice, and that a QML warning fails the running test.
 */
#include "app/functionunitwidgetdatamodel.h"
#include "app/genericmenudatamodel.h"
#include "app/menudescription.h"
#include "app/menuitemrepresentation.h"
#include "app/menurowtable.h"
#include "app/navigationmanager.h"
#include "app/staticmenurepresentation.h"
#include "colourcontrast.h"
#include "foundation/installermode.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>

namespace {

// A menu over rows of a list made elsewhere (the rows go to the model).
class ListMenu : public MenuDescription
{
public:
    // The title is also used as the menu's name, so every ListMenu made by listModel is named
    // "Menu".
    explicit ListMenu(const QString &title, const QString &description = QString())
        : m_title(title)
        , m_description(description)
    {
        setName(title);
        // Every ListMenu asks for the ListViewMenu screen; the tests choose the page by the name
        // passed to show.
        setScreenName(QStringLiteral("ListViewMenu"));
    }
    QString title() const override { return m_title; }
    QString description() const override { return m_description; }
    // Rows are built from the current fields each time the menu is asked, which is why the tests
    // change names and then call onBackReEntry to see new rows.
    QList<QObject *> createMenuItems() override
    {
        QList<QObject *> rows;
        for (const QString &name : names) {
            auto *row = new MenuItemRepresentation();
            row->setName(name);
            row->setDescription(name + (longDescriptions ? QStringLiteral(" tells more, at such a length that it "
                                                                          "needs a second line in the box")
                                                         : QStringLiteral(" tells more")));
            // Sections go by first letter: "Alpha" and "Avocado" share section "A", while "Beta"
            // starts "B".
            row->setSectionName(name.left(1));
            if (withValues) {
                // The value holds the row's index: row 0 reads "0.5 °C", row 1 "1.5 °C".
                row->setValue(QStringLiteral("%1.5 \u00b0C").arg(rows.size()));
                // Every other row read-only.
                row->setReadOnly(rows.size() % 2 == 1);
            }
            // A negative checkedRow leaves every row uncheckable; otherwise every row is checkable
            // and only that row is checked.
            if (checkedRow >= 0) {
                row->setCheckable(true);
                row->setChecked(rows.size() == checkedRow);
            }
            rows.append(row);
        }
        return rows;
    }
    // Read only when rows are built; change it and then re-enter to see the change.
    QStringList names;
    bool longDescriptions = false;
    bool withValues = false;
    // -1 means no row is checkable.
    int checkedRow = -1;

private:
    QString m_title;
    QString m_description;
};

// The parameter menu of a sample zone: rows of the row table (one only an
// installer sees), a row that opens a further menu of the zone, and one more
// datapoint.
class ZoneMenu : public MenuDescription
{
public:
    ZoneMenu()
    {
        setName(QStringLiteral("SampleZoneMenu"));
        setScreenName(QStringLiteral("ListViewMenu"));
        // Both this menu and the further menu build their rows for the function unit they are
        // given.
        setFunctionUnitBased(true);
        further.setFunctionUnitBased(true);
    }
    QString title() const override { return QStringLiteral("Living room"); }
    QString description() const override { return QStringLiteral("The zone's settings"); }
    // Builds three rows from head (one of them dropped for a user, as
    // showsTheRowsAndOpensTheThirdOne shows), then the row that opens the further menu, then one
    // row from tail: four rows for a user.
    QList<QObject *> createMenuItems(IFunctionUnit *unit) override
    {
        // Static tables, so they outlive every call.
        static const MenuRow head[] = {
            {MenuRows::numeric, 0x3401, -1, 0.47F, RowAccess::AsDatapoint, "always"},
            {MenuRows::enumeration, 0x341F, -1, 0.85F, RowAccess::AsDatapoint, "INST > 1"},
            {MenuRows::enumeration, 0x341F, -1, 0.85F, RowAccess::ReadOnly, ""},
        };
        static const MenuRow tail[] = {{MenuRows::byKind, 0x3410, -1, 0.11F, RowAccess::ReadOnly, "always"}};
        QList<QObject *> rows;
        appendRows(unit, head, rows);
        // The third row a user sees, which opens the further menu for the same unit.
        appendMenuItem(new StaticMenuRepresentation(&further, unit), rows);
        appendRows(unit, tail, rows);
        return rows;
    }
    // Its description becomes the page's hint once that menu is open, and is the description shown
    // while its row is current.
    ListMenu further{QStringLiteral("Further"), QStringLiteral("More of the zone")};
};

// Notes the presses the page hands to the model.
class RecordingMenuModel : public GenericMenuDataModel
{
    Q_OBJECT
public:
    using GenericMenuDataModel::GenericMenuDataModel;
    // These overrides only note the call, so the base class does nothing on these presses.
    void handleLongSelectPress() override { calls << QStringLiteral("long"); }
    void handleVeryLongSelectPress() override { calls << QStringLiteral("veryLong"); }
    void goToMenu() override { calls << QStringLiteral("menu"); }
    // Notes the index and then calls the base class, so selection still changes the model's
    // current index.
    void setSelectedIndex(int index) override
    {
        calls << QStringLiteral("select %1").arg(index);
        GenericMenuDataModel::setSelectedIndex(index);
    }
    // One entry per press that reached the model, in order.
    QStringList calls;
};

} // namespace

// The list pages "ListViewMenu" and "DialWrapMenu" on the real entry screen,
// pressed through the button handler.
class TestListViewMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheRowsAndOpensTheThirdOne();
    void aPressMovesOneRow();
    void endsStopOrWrap_data();
    void endsStopOrWrap();
    void pressesReachTheModel();
    void hintDescriptionAndSections();
    void rebuiltRowsKeepTheModelsRow();
    void anEmptyListSaysSo_data();
    void anEmptyListSaysSo();
    void rowsAreWholeAndReadable_data();
    void rowsAreWholeAndReadable();
    void moreRowsThanFitShowTheBar_data();
    void moreRowsThanFitShowTheBar();
    void rowsStandAboveTheNotice_data();
    void rowsStandAboveTheNotice();
    void checkMarkStandsApart();
    void brokenBindingFails();
    void fixtureFailsOnAQmlWarning();

private:
    // The highlighted row of the list item named "menuList".
    int currentRow() const { return m_pages->find(QStringLiteral("menuList"))->property("currentIndex").toInt(); }
    QStringList shownNames() const;
    // Reads a value of the Style singleton as the page sees it.
    QVariant style(const char *name) const;
    // Makes a ListMenu of the given names, keeps it in m_menus, and returns a recording model over
    // it.
    std::shared_ptr<RecordingMenuModel> listModel(const QStringList &names, const QString &description = QString());

    // The function unit's datapoints are read through this bench.
    DataPointBench m_bench{0, 1, QStringLiteral("Boiler - 1A")};
    // Recreated in init on the freshly set up bench.
    std::unique_ptr<FakeFunctionUnit> m_zone;
    std::unique_ptr<PageFixture> m_pages;
    std::unique_ptr<ZoneMenu> m_zoneMenu;
    // Owns the menus, because each model holds only a raw pointer to its menu.
    QList<std::shared_ptr<ListMenu>> m_menus;
};

// ZoneMenu's rows come from the sample dictionary, so it stays open for the whole test case.
void TestListViewMenu::initTestCase()
{
    QVERIFY(openSampleDictionary());
    m_pages = std::make_unique<PageFixture>();
}

void TestListViewMenu::cleanupTestCase()
{
    m_pages.reset();
    closeSampleDictionary();
}

void TestListViewMenu::init()
{
    m_bench.setUp();
    // The zone's datapoints are read over the bench's node and handler.
    m_zone = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Living room"));
    m_zone->functionGroupType = 0x02010101;
    m_zoneMenu = std::make_unique<ZoneMenu>();
    // Tests start as a user, so the installer row is left out.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

void TestListViewMenu::cleanup()
{
    // The pages are cleared before the menus, the zone and the bench they point to are destroyed.
    m_pages->clear();
    m_menus.clear();
    m_zoneMenu.reset();
    m_zone.reset();
    m_bench.tearDown();
}

// Collects the name text of row0, row1 and so on up to the first missing row, in the order the
// page shows them.
QStringList TestListViewMenu::shownNames() const
{
    QStringList names;
    for (int row = 0;; ++row) {
        QQuickItem *item = m_pages->find(QStringLiteral("row%1").arg(row));
        if (!item)
            return names;
        names << item->findChild<QQuickItem *>(QStringLiteral("nameText"))->property("text").toString();
    }
}

QVariant TestListViewMenu::style(const char *name) const
{
    // The expression is evaluated in the page's own context, so it sees the same Style values as
    // the page.
    QQmlExpression expression(qmlContext(m_pages->page()), m_pages->page(),
                              QStringLiteral("Style.") + QLatin1String(name));
    return expression.evaluate();
}

std::shared_ptr<RecordingMenuModel> TestListViewMenu::listModel(const QStringList &names, const QString &description)
{
    auto menu = std::make_shared<ListMenu>(QStringLiteral("Menu"), description);
    menu->names = names;
    m_menus << menu;
    // The model gets the menu's raw pointer; m_menus keeps the menu alive until cleanup.
    return std::make_shared<RecordingMenuModel>(menu.get());
}

void TestListViewMenu::showsTheRowsAndOpensTheThirdOne()
{
    // A zone page whose rows come from ZoneMenu for m_zone.
    auto zone = std::make_shared<FunctionUnitWidgetDataModel>(m_zone.get(), m_zoneMenu.get());
    QVERIFY(m_pages->show(zone, QStringLiteral("ListViewMenu")));
    // The installer's row is left out for a user; rows keep the table's order.
    const QList<QObject *> rows = zone->menuItems();
    // Three head rows less the installer-only one, plus the further row and the tail row: four.
    QCOMPARE(rows.size(), 4);
    QStringList names;
    for (QObject *row : rows)
        names << row->property("name").toString();
    QCOMPARE(shownNames(), names);
    QCOMPARE(names.at(2), QStringLiteral("Further"));
    // The second row a user sees is the third head entry, which the table makes read-only.
    QCOMPARE(rows.at(1)->property("readOnly").toBool(), true);
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("The zone's settings"));

    // Two Downs from row 0 reach the further row at index 2, whose description then shows.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(currentRow(), 2);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("More of the zone"));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // Select on that row pushes a second page, whose hint is the further menu's description.
    QCOMPARE(m_pages->pages().size(), 2);
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("More of the zone"));

    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_pages->pages().size(), 1);
    // Back returns to the same data model object, not a new one.
    QCOMPARE(m_pages->page()->property("localDataModel").value<QObject *>(), zone.get());
    // The rows were built anew; the highlight stays on the row left from.
    QCOMPARE(shownNames(), names);
    // The highlight stays on row 2, the row the user left from.
    QCOMPARE(currentRow(), 2);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("More of the zone"));
}

// The button handler sends each press twice, as the root's call and as a key
// event to the focus item; the page acts on the call alone.
void TestListViewMenu::aPressMovesOneRow()
{
    // Four rows, so a single Down from row 0 can move without reaching an end.
    QVERIFY(m_pages->show(listModel({"Alpha", "Beta", "Gamma", "Delta"}), QStringLiteral("ListViewMenu")));
    // One click signal per press shows that the press was handled once, not once more through its
    // key event.
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(currentRow(), 1);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(currentRow(), 0);
    QCOMPARE(clicks.count(), 2);
}

void TestListViewMenu::endsStopOrWrap_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("upFromFirst");
    QTest::addColumn<int>("downFromLast");
    // Three rows: the list stays on row 0 on Up and on row 2 on Down.
    QTest::newRow("list stops") << "ListViewMenu" << 0 << 2;
    // The dial goes round: Up from row 0 reaches row 2, Down from row 2 reaches row 0.
    QTest::newRow("dial wraps") << "DialWrapMenu" << 2 << 0;
}

void TestListViewMenu::endsStopOrWrap()
{
    QFETCH(QString, page);
    QFETCH(int, upFromFirst);
    QFETCH(int, downFromLast);
    // The same three-row list on both pages, so only the page decides whether it stops or wraps.
    QVERIFY(m_pages->show(listModel({"Alpha", "Beta", "Gamma"}), page));
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    // Up from row 0, where the list has no row before.
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(currentRow(), upFromFirst);
    // No click where nothing moved.
    QCOMPARE(clicks.count(), upFromFirst == 0 ? 0 : 1);

    // Moves to the last row by Down, whatever the page does at the ends.
    while (currentRow() != 2)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(currentRow(), downFromLast);
}

void TestListViewMenu::pressesReachTheModel()
{
    // Two rows, so Down from row 0 moves to row 1 and the last Select reports index 1.
    auto model = listModel({"Alpha", "Beta"});
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // A long Select is noted as "long" and not as a select.
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    // The very long press is raised on the root directly.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "buttonVeryLongSelectPressed"));
    QVERIFY(m_pages->press(ButtonHandler::Menu));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // The order of these entries follows the order of the presses.
    QCOMPARE(model->calls, (QStringList{"long", "veryLong", "menu", "select 1"}));
    QCOMPARE(model->currentIndex(), 1);

    // Back goes back: with one screen only, nothing happens.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // One page only, so Back has nowhere to go and the page stays.
    QCOMPARE(m_pages->pages().size(), 1);
}

void TestListViewMenu::hintDescriptionAndSections()
{
    auto model = listModel({"Alpha", "Avocado", "Beta"}, QStringLiteral("Choose a fruit"));
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Choose a fruit"));
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Alpha tells more"));
    // Whether the separator inside row N is shown.
    auto separator = [this](int row) {
        return m_pages->find(QStringLiteral("row%1").arg(row))
            ->findChild<QQuickItem *>(QStringLiteral("sectionSeparator"))
            ->isVisible();
    };
    // With sections off, no separator shows, even between the "A" and "B" rows.
    QVERIFY(!separator(1) && !separator(2));
    // Turning sections on is seen on the rows already shown, without re-entry.
    model->setSectionsEnabled(true);
    // Between rows of different sections only.
    QVERIFY(!separator(0));
    QVERIFY(!separator(1));
    QVERIFY(separator(2));

    // Without a help text the hint takes no room.
    model->setDescription(QString());
    // The hint box takes no height, so the list can use that room.
    QQuickItem *hint = m_pages->find(QStringLiteral("hintBox"));
    QVERIFY(!hint->isVisible());
    QCOMPARE(hint->height(), 0.0);
}

void TestListViewMenu::rebuiltRowsKeepTheModelsRow()
{
    auto model = listModel({"Alpha", "Beta", "Gamma"});
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    // Moving the model moves the page's highlight.
    model->setCurrentIndex(2);
    QCOMPARE(currentRow(), 2);
    // A shorter menu: the re-entry puts the model on its last row.
    m_menus.last()->names = QStringList{"Alpha", "Beta"};
    // Re-entry rebuilds the rows; row 2 no longer exists, so the model moves to the last row, row
    // 1.
    model->onBackReEntry();
    m_pages->settle();
    QCOMPARE(shownNames(), (QStringList{"Alpha", "Beta"}));
    // The page follows the model's row.
    QCOMPARE(currentRow(), 1);
}

void TestListViewMenu::anEmptyListSaysSo_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("list") << "ListViewMenu";
    QTest::newRow("dial") << "DialWrapMenu";
}

void TestListViewMenu::anEmptyListSaysSo()
{
    QFETCH(QString, page);
    // No names, so the menu builds no rows.
    auto model = listModel({});
    QVERIFY(m_pages->show(model, page));
    // The page's empty-list text must exist and show on both the list and the dial.
    QQuickItem *empty = m_pages->find(QStringLiteral("emptyListText"));
    QVERIFY(empty);
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->property("text").toString(), QStringLiteral("Nothing to show here."));
    // Nothing to move or open.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // Neither Down nor Select reached the model, so the empty list takes no presses.
    QVERIFY(model->calls.isEmpty());

    // Rows come: the text goes.
    m_menus.last()->names = QStringList{"Alpha"};
    // Re-entry with one name: a row appears and the text is hidden.
    model->onBackReEntry();
    m_pages->settle();
    QCOMPARE(shownNames(), QStringList{"Alpha"});
    // The text item is the same one found above.
    QVERIFY(!empty->isVisible());
}

void TestListViewMenu::rowsAreWholeAndReadable_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("longDescriptions");
    QTest::newRow("hint, one-line descriptions") << "Choose a row" << false;
    QTest::newRow("no hint, two-line descriptions") << "" << true;
    QTest::newRow("hint, two-line descriptions") << "Choose a row" << true;
}

// Whatever room the hint and the description leave, each row the list shows
// is whole but for the edge that peeks in, the highlighted row always, and
// every value reads at 4.5 : 1 on the highlight and off it.
void TestListViewMenu::rowsAreWholeAndReadable()
{
    QFETCH(QString, hint);
    QFETCH(bool, longDescriptions);
    // Nine rows, more than the view shows, so rows scroll in and out as the highlight moves.
    auto model = listModel({"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota"}, hint);
    m_menus.last()->longDescriptions = longDescriptions;
    m_menus.last()->withValues = true;
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    // The most of a cut-off row's height that may show at an edge.
    const int peek = style("rowPeek").toInt();
    const QColor highlight = style("menuRowHighlightColor").value<QColor>();
    const QColor background = style("backgroundColor").value<QColor>();
    auto *view = m_pages->find(QStringLiteral("menuList"))->findChild<QQuickItem *>(QStringLiteral("listView"));
    QVERIFY(view);
    // Checks every visible row once for each highlighted row, from 0 to 8.
    for (int current = 0; current < 9; ++current) {
        const double contentY = view->property("contentY").toDouble();
        for (int row = 0; row < 9; ++row) {
            QQuickItem *item = m_pages->find(QStringLiteral("row%1").arg(row));
            if (!item)
                continue;
            // Row edges in view coordinates, found by subtracting how far the view has scrolled.
            const double top = item->y() - contentY;
            const double bottom = top + item->height();
            // Rows wholly outside the view are not checked.
            if (bottom <= 0 || top >= view->height())
                continue;
            // Whole, or only its edge peeking in (the current row whole).
            const double cut = std::max(-top, 0.0) + std::max(bottom - view->height(), 0.0);
            const QString where = QStringLiteral("row %1 with row %2 current").arg(row).arg(current);
            // A cut row is allowed only when it is not the current row and shows no more than the
            // peek.
            QVERIFY2(cut == 0 || (row != current && item->height() - cut <= peek), qPrintable(where));
            // The contrast of a partly shown row is not checked.
            if (cut > 0)
                continue;
            auto *value = item->findChild<QQuickItem *>(QStringLiteral("valueText"));
            // Measured against the highlight colour on the current row and against the background
            // on the others.
            const double ratio = colourContrast(value->property("color").value<QColor>(),
                                          row == current ? highlight : background);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(where).arg(ratio)));
        }
        // The last pass makes no further press.
        if (current < 8)
            QVERIFY(m_pages->press(ButtonHandler::Down));
    }
}

void TestListViewMenu::moreRowsThanFitShowTheBar_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("shown");
    QTest::newRow("every row shows") << 3 << false;
    // With the hint shown, three rows fit and nine do not.
    QTest::newRow("rows hidden") << 9 << true;
}

// A list that holds more rows than it shows has the thin bar at its left:
// at the top while the first rows show, at the bottom with the last one.
void TestListViewMenu::moreRowsThanFitShowTheBar()
{
    QFETCH(int, rows);
    QFETCH(bool, shown);
    QStringList names;
    for (int row = 0; row < rows; ++row)
        names << QStringLiteral("Row %1").arg(row);
    // The hint takes room too, so the nine-row case overflows.
    QVERIFY(m_pages->show(listModel(names, QStringLiteral("Choose a row")), QStringLiteral("ListViewMenu")));
    QQuickItem *indicator = m_pages->find(QStringLiteral("listScrollIndicator"));
    QVERIFY(indicator);
    QCOMPARE(indicator->isVisible(), shown);
    if (!shown)
        return;
    auto *bar = indicator->findChild<QQuickItem *>(QStringLiteral("scrollIndicatorBar"));
    // At the top with the first rows, and shorter than the track, so it shows the part in view.
    QCOMPARE(bar->y(), 0.0);
    QVERIFY(bar->height() < indicator->height());
    // rows - 1 Downs bring the highlight to the last row, and so to the end of the list.
    for (int row = 1; row < rows; ++row)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    // At the bottom: the bar's end meets the end of its track.
    QCOMPARE(bar->y() + bar->height(), indicator->height());
    // It stands in the rows' margin, clear of their texts.
    auto *name = m_pages->find(QStringLiteral("row%1").arg(rows - 1))->findChild<QQuickItem *>(QStringLiteral("nameText"));
    // The bar's right edge in scene coordinates is no further right than where the last row's name
    // begins.
    QVERIFY(indicator->mapToScene(QPointF(indicator->width(), 0)).x() <= name->mapToScene(QPointF(0, 0)).x());
}

void TestListViewMenu::rowsStandAboveTheNotice_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("current");
    const QString line = QStringLiteral("This action is not available now.");
    const QString tall = QStringLiteral("These devices refused the factory settings or did not answer: Boiler - 1A, "
                                        "Device 3, Cascade manager - 4A, Zone controller, Oil burner - 2C, Micro CHP - 2C, "
                                        "Heat pump - 1. The unit does not restart.");
    // Each row: the notice text and how many Downs to press before it shows.
    QTest::newRow("a one-line notice, the first row current") << line << 0;
    QTest::newRow("a one-line notice, the row it would cover current") << line << 3;
    // The tall notice wraps over several lines, so it takes more room from the list.
    QTest::newRow("a tall notice, the last row current") << tall << 8;
    QTest::newRow("a tall notice, a middle row current") << tall << 4;
}

// A notice at the screen's bottom edge slices no row: the rows the list
// shows stand above it, the current one among them, none peeking; once it
// goes the rows take their room again.
void TestListViewMenu::rowsStandAboveTheNotice()
{
    QFETCH(QString, notice);
    QFETCH(int, current);
    // Nine rows with a hint, so the list scrolls and the notice can cover rows.
    auto model = listModel({"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota"},
                           QStringLiteral("Choose a row"));
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    for (int row = 0; row < current; ++row)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    auto *view = m_pages->find(QStringLiteral("menuList"))->findChild<QQuickItem *>(QStringLiteral("listView"));
    // The notice box belongs to the root, not to the page.
    QQuickItem *box = m_pages->findInRoot(QStringLiteral("generalNotification"));
    QVERIFY(view && box);
    // The view's height before the notice, to compare once it is gone.
    const qreal roomBefore = view->height();
    // Shows the notice through the root's function, as the application would.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "setNotificationText", Q_ARG(QVariant, 1),
                                      Q_ARG(QVariant, notice), Q_ARG(QVariant, -1)));
    // Waits until the layout has stopped moving before measuring.
    QVERIFY(m_pages->waitForStillPage());
    const qreal noticeTop = box->mapToScene(QPointF(0, 0)).y();
    const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    // The view itself ends above the notice, so the notice covers none of it.
    QVERIFY2(shown.bottom() <= noticeTop, qPrintable(QStringLiteral("%1 > %2").arg(shown.bottom()).arg(noticeTop)));
    bool currentShown = false;
    for (int row = 0; row < 9; ++row) {
        QQuickItem *item = m_pages->find(QStringLiteral("row%1").arg(row));
        // Rows that were not created or are hidden are not checked.
        if (!item || !item->isVisible())
            continue;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (!rect.intersects(shown))
            continue;
        // Whole: no edge peeks in above the notice either.
        QVERIFY2(shown.contains(rect), qPrintable(QStringLiteral("row %1 cut").arg(row)));
        // The current row must be among the whole rows.
        currentShown = currentShown || row == current;
    }
    QVERIFY2(currentShown, qPrintable(QStringLiteral("the current row %1 not shown").arg(current)));
    // The fixture's own page checks must report no fault while the notice shows.
    QVERIFY2(m_pages->pageCheckFaults().isEmpty(), qPrintable(m_pages->pageCheckFaults().join(QLatin1Char('\n'))));

    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "clearNotification"));
    QVERIFY(m_pages->waitForStillPage());
    // Once the notice is cleared, the view gets back exactly its former height, and the highlight
    // stays where it was.
    QCOMPARE(view->height(), roomBefore);
    QCOMPARE(currentRow(), current);
}

void TestListViewMenu::checkMarkStandsApart()
{
    // Two rows, only the first checked.
    auto model = listModel({"Schedule 1", "Schedule 2"});
    m_menus.last()->checkedRow = 0;
    QVERIFY(m_pages->show(model, QStringLiteral("ListViewMenu")));
    const auto part = [this](int row, const char *name) {
        return m_pages->find(QStringLiteral("row%1").arg(row))->findChild<QQuickItem *>(QLatin1String(name));
    };
    // Every row is checkable, so a row's mark exists; it shows only on the checked row.
    QQuickItem *mark = part(0, "checkMark");
    QVERIFY(mark->isVisible());
    QVERIFY(!part(1, "checkMark")->isVisible());
    // The mark's own column, a margin before the name; the names line up.
    const double markEnd = mark->x() + std::max(mark->width(), mark->property("contentWidth").toDouble());
    // At least a style margin lies between the mark's end and the name.
    QVERIFY(markEnd + style("margin").toInt() <= part(0, "nameText")->x());
    // The unchecked row's name starts at the same x, so the mark's column is kept on every row.
    QCOMPARE(part(1, "nameText")->x(), part(0, "nameText")->x());
}

// Run on its own by fixtureFailsOnAQmlWarning, where it must fail: a page
// with a broken binding.
void TestListViewMenu::brokenBindingFails()
{
    // Skipped unless fixtureFailsOnAQmlWarning sets this variable in the child process it starts.
    if (!qEnvironmentVariableIsSet("TAVRINO_SHOW_BROKEN_BINDING"))
        QSKIP("fails on purpose; fixtureFailsOnAQmlWarning runs it");
    // Shows a working page first, so the root is ready to load the broken one over it.
    QVERIFY(m_pages->show(listModel({"Alpha"}), QStringLiteral("ListViewMenu")));
    const QString brokenPage =
        QUrl::fromLocalFile(QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/BrokenBindingPage.qml")).toString();
    // Loads the broken page through the root, with the last menu as its model; the warning it
    // raises must fail this function through the fixture.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "loadPage", Q_ARG(QVariant, brokenPage),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(m_menus.last().get()))));
}

// The page fixture fails the test function during which a QML warning
// comes, without a check of the test's own.
void TestListViewMenu::fixtureFailsOnAQmlWarning()
{
    // Runs this test binary again as a child process, so the expected failure does not fail this
    // run.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes brokenBindingFails run instead of skipping.
    environment.insert(QStringLiteral("TAVRINO_SHOW_BROKEN_BINDING"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Merged channels, so the output checked below includes everything the child wrote.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Only brokenBindingFails runs in the child.
    child.start(QCoreApplication::applicationFilePath(), {currentTestName(), QStringLiteral("brokenBindingFails")});
    // Allows up to 60 seconds before the check fails.
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    // Qt Test ends with the number of failures.
    QVERIFY(child.exitCode() > 0);
    QVERIFY2(output.contains(QRegularExpression(QStringLiteral(
                 "FAIL!  : TestListViewMenu::brokenBindingFails\\(\\) QML warning: \\S*BrokenBindingPage.qml:6: TypeError"))),
             qPrintable(output));
}

TAVRINO_TEST_MAIN(TestListViewMenu)
#include "tst_listviewmenu.moc"
