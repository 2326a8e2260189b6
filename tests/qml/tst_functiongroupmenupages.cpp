/*
 * Drives the layered function-group menu page ("MultipleIconListViews") and the named-lists page
 * ("MultipleListViews") with PageFixture button presses, then checks what the QML items show.
 * initTestCase registers catalogue() with MenuDescriptionManager, which builds one CascadeMenu
 * (kept in cascadeMenu) and one SubMenu for each name that a top row opens. layered() then builds
 * a RecordingLayeredModel over m_cascade and shows it. init() resets the cascadeMenu flags, and
 * each test that changes them does so before it calls layered(). Row::selected and the models'
 * calls lists record what the page asked for, so tests compare those lists instead of following
 * real navigation.
 */
#include "app/genericmultiplelistviewsmodel.h"
#include "app/menudescriptionmanager.h"
#include "app/menudescriptionwidgetrepresentation.h"
#include "app/menuitemrepresentation.h"
#include "appliance/rulesengine.h"
#include "menus/layeredfunctiongroupdatamodel.h"
#include "menus/specializedfunctiongroupmenudescription.h"
#include "fakefunctionunit.h"
#include "pagefixture.h"
#include "testmain.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// Group 0x1001, variant 2, subtype 4: the cascade manager of algorithm C.
constexpr uint32_t CascadeType = 0x04021001;

// A row that notes its selections.
class Row : public MenuItemRepresentation
{
    Q_OBJECT
public:
    // applies defaults to true; a row built with false reports itself unavailable through
    // isAvailable(). The description is the name plus " tells more", which tests read back from
    // "descriptionText", e.g. "Stages 1 tells more".
    Row(const QString &name, bool applies = true)
        : m_applies(applies)
    {
        setName(name);
        setDescription(name + QStringLiteral(" tells more"));
    }
    bool isAvailable() override { return m_applies; }
    // Appends to the static list that every Row shares, so selections from any page land in one
    // place; init() clears it before each test.
    void onSelected() override { selected << name(); }

    static QStringList selected;

private:
    bool m_applies;
};
QStringList Row::selected;

// A menu a top row opens: two rows named after the menu.
class SubMenu : public MenuDescription
{
    Q_OBJECT
public:
    // The title and the name are the same string, and the description is empty.
    explicit SubMenu(const QString &name) { setName(name); }
    QString title() const override { return name(); }
    QString description() const override { return QString(); }
    // The function unit is ignored. The two rows are "<name> 1" and "<name> 2", so opening "Pumps"
    // lists "Pumps 1" and "Pumps 2".
    QList<QObject *> createMenuItems(IFunctionUnit *) override
    {
        return {new Row(name() + QStringLiteral(" 1")), new Row(name() + QStringLiteral(" 2"))};
    }
};

// The cascade menu: the rows that open "Pumps", "Stages" (applying only
// with `stagesApply`) and "Sensors", or "Pumps" alone; or the menus of
// `longNames`.
class CascadeMenu : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    // The screen name ties this menu to the "MultipleIconListViews" page that layered() shows.
    CascadeMenu()
    {
        setName(QStringLiteral("FG1001_B_04"));
        setScreenName(QStringLiteral("MultipleIconListViews"));
        setKeepHiddenItems(true);
    }
    // Read on each call of appendFunctionGroupMenuItems; init() sets oneRow false, stagesApply
    // true and longNames false before each test.
    bool oneRow = false;
    bool stagesApply = false;
    bool longNames = false;
    static const QStringList names;
    static const QStringList longerNames;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *unit, QList<QObject *> &rows) const override
    {
        // Each row gets an order 0.1 below the one before it: Pumps 0.9, Stages 0.8, Sensors 0.7,
        // and the tests expect them in that order.
        float order = 0.9F;
        for (const QString &menu : longNames ? longerNames : names) {
            auto *row = new MenuDescriptionWidgetRepresentation(menu, unit);
            // Without stagesApply only the "Stages" row carries a rule on the installer condition;
            // rowsThatDoNotApplyAreSkipped expects that row at half opacity and passed over by the
            // dial.
            if (menu == QLatin1String("Stages") && !stagesApply)
                row->appendRule(Rule{RuleCombination::OR, &RulesEngine::instance().installerCondition,
                                     RuleComparison::GREATER, 5, true});
            row->setOrder(order);
            order -= 0.1F;
            appendMenuItem(row, rows);
            // With oneRow the loop ends after the first row is appended, so the menu holds only
            // "Pumps" (or the first long name).
            if (oneRow)
                return;
        }
    }
};

// The top rows used by default; catalogue() also makes a SubMenu for each of them.
const QStringList CascadeMenu::names{"Pumps", "Stages", "Sensors"};
// One word longer than a carousel entry is wide, and words that are not.
const QStringList CascadeMenu::longerNames{"Outside temperature control", "Au\u00dfentemperaturregelung",
                                           "Pumps"};

// Set by catalogue() while MenuDescriptionManager creates the menus in initTestCase. init() and
// the tests dereference it, so it is only usable after initTestCase has run.
CascadeMenu *cascadeMenu = nullptr;

// Returns the cascade menu first, then five SubMenus: the three default names and the first two
// long names. The third long name, "Pumps", already has a SubMenu from the default list, and
// mid(0, 2) keeps it from being added twice.
QVector<MenuDescription *> catalogue()
{
    cascadeMenu = new CascadeMenu();
    QVector<MenuDescription *> menus{cascadeMenu};
    for (const QString &name : CascadeMenu::names + CascadeMenu::longerNames.mid(0, 2))
        menus << new SubMenu(name);
    return menus;
}

// Overrides the three navigation hooks so each appends a word to calls, letting a test see which
// button reached the model and in what order.
class RecordingLayeredModel : public LayeredFunctionGroupDataModel
{
    Q_OBJECT
public:
    using LayeredFunctionGroupDataModel::LayeredFunctionGroupDataModel;
    void handleLongSelectPress() override { calls << QStringLiteral("long"); }
    void goToMenu() override { calls << QStringLiteral("menu"); }
    void goBack() override { calls << QStringLiteral("back"); }
    QStringList calls;
};

// Named lists of plain rows; notes what the page asks.
class ListsModel : public GenericMultipleListViewsModel
{
    Q_OBJECT
public:
    // The help text set here is what the page shows in "hintText" once the rows are entered.
    explicit ListsModel(const QStringList &names)
        : m_names(names)
    {
        setHelpText(QStringLiteral("Pick a row"));
    }
    void indexSelected(int index) override { calls << QStringLiteral("select %1").arg(index); }
    void handleLongSelectPress() override { calls << QStringLiteral("long"); }
    QStringList calls;

protected:
    // Each list's description is "About " plus its name, e.g. "About Signals", shown while the
    // dial chooses between lists.
    void loadModelNames() override
    {
        m_modelNames = m_names;
        m_listDescriptions.clear();
        for (const QString &name : m_names)
            m_listDescriptions << QStringLiteral("About ") + name;
    }
    // Replaces the shown rows with three new ones, "<list> row 0" to "<list> row 2". value()
    // yields an empty name for an index outside m_names.
    void populateModelAtIndex(int index) override
    {
        m_rows.clear();
        for (int i = 0; i < 3; ++i)
            appendRow(new Row(m_names.value(index) + QStringLiteral(" row %1").arg(i)));
    }

private:
    QStringList m_names;
};

} // namespace

// The pages of the function-group menus on the real entry screen: the
// layered menu ("MultipleIconListViews") and the named lists
// ("MultipleListViews"), pressed through the button handler.
class TestFunctionGroupMenuPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void layeredMenuDownAndBack();
    void layeredMenuRowsStandAboveTheNotice();
    void rowsThatDoNotApplyAreSkipped();
    void oneTopRowGoesStraightDown();
    void carouselNamesWrapWholeAndReadable();
    void namedLists();
    void oneListStartsInItsRows();
    void namesBesideTheChosenOneAreWholeOrLeftOut();

private:
    QStringList shownNames(const QString &prefix, const QString &textName) const;
    QString statusBarTitle() const;
    std::shared_ptr<RecordingLayeredModel> layered();

    std::unique_ptr<PageFixture> m_pages;
    // Built without a node or handler; its name "Cascade" is the start of the status bar title.
    FakeFunctionUnit m_cascade{nullptr, nullptr, QStringLiteral("Cascade")};
};

void TestFunctionGroupMenuPages::initTestCase()
{
    // The type is set before the menu descriptions are created and before any model is built over
    // this unit.
    m_cascade.functionGroupType = CascadeType;
    MenuDescriptionManager::instance().resetForTesting();
    // The catalogue must be set before createMenuDescriptions(), which is where cascadeMenu gets
    // its value. The fixture comes last, so no page exists before the menus.
    MenuDescriptionManager::instance().setCatalogue(&catalogue);
    MenuDescriptionManager::instance().createMenuDescriptions();
    m_pages = std::make_unique<PageFixture>();
}

void TestFunctionGroupMenuPages::cleanupTestCase()
{
    // The pages go first, while the menus they were built from still exist; then the catalogue is
    // dropped so the reset does not rebuild them.
    m_pages.reset();
    MenuDescriptionManager::instance().setCatalogue(nullptr);
    MenuDescriptionManager::instance().resetForTesting();
}

// Restores the starting state for each test: three applying rows with short names and no
// selections noted.
void TestFunctionGroupMenuPages::init()
{
    cascadeMenu->oneRow = false;
    cascadeMenu->stagesApply = true;
    cascadeMenu->longNames = false;
    Row::selected.clear();
}

void TestFunctionGroupMenuPages::cleanup()
{
    // Removes the pages a test showed, so the next test starts from an empty stack.
    m_pages->clear();
}

// Collects the "text" of the child named textName in items prefix0, prefix1 and so on, stopping at
// the first index with no item. A gap in the numbering therefore ends the list early.
QStringList TestFunctionGroupMenuPages::shownNames(const QString &prefix, const QString &textName) const
{
    QStringList names;
    for (int row = 0;; ++row) {
        QQuickItem *item = m_pages->find(prefix + QString::number(row));
        if (!item)
            return names;
        names << item->findChild<QQuickItem *>(textName)->property("text").toString();
    }
}

// Reads from the root rather than the page, since the status bar belongs to the entry screen.
QString TestFunctionGroupMenuPages::statusBarTitle() const
{
    return m_pages->findInRoot(QStringLiteral("statusBar"))
        ->findChild<QQuickItem *>(QStringLiteral("title"))
        ->property("text")
        .toString();
}

// Builds a new model on each call and returns null when the page could not be shown, so each test
// can QVERIFY the result.
std::shared_ptr<RecordingLayeredModel> TestFunctionGroupMenuPages::layered()
{
    auto model = std::make_shared<RecordingLayeredModel>(&m_cascade);
    return m_pages->show(model, QStringLiteral("MultipleIconListViews")) ? model : nullptr;
}

void TestFunctionGroupMenuPages::layeredMenuDownAndBack()
{
    auto model = layered();
    QVERIFY(model);
    const auto carouselRow = [this] {
        return m_pages->find(QStringLiteral("carousel"))->property("currentIndex").toInt();
    };
    const auto subRow = [this] { return m_pages->find(QStringLiteral("subList"))->property("currentIndex").toInt(); };
    QCOMPARE(shownNames(QStringLiteral("entry"), QStringLiteral("entryName")),
             (QStringList{"Pumps", "Stages", "Sensors"}));
    QCOMPARE(shownNames(QStringLiteral("row"), QStringLiteral("nameText")), (QStringList{"Pumps 1", "Pumps 2"}));
    // A current index of -1 means the focus is on the carousel and no row of the list is chosen.
    QCOMPARE(subRow(), -1);
    QCOMPARE(statusBarTitle(), QStringLiteral("Cascade"));

    // The carousel moves at once; its list follows a quarter second later.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(carouselRow(), 1);
    QCOMPARE(model->currentIndex(), 1);
    QTRY_COMPARE(shownNames(QStringLiteral("row"), QStringLiteral("nameText")),
                 (QStringList{"Stages 1", "Stages 2"}));

    // Down into the list: its title follows the screen's.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // Select on the carousel moves the focus into its list at row 0 and adds the menu's name after
    // the unit's in the title.
    QCOMPARE(subRow(), 0);
    QCOMPARE(statusBarTitle(), QStringLiteral("Cascade \u203a Stages"));
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Stages 1 tells more"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(subRow(), 1);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Stages 2 tells more"));
    // A Down at the last of the two rows leaves the list at row 1.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(subRow(), 1);
    // Select on a row reaches Row::onSelected; the long press and Menu go to the model, which
    // notes "long" and "menu".
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(Row::selected, QStringList{"Stages 2"});
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QVERIFY(m_pages->press(ButtonHandler::Menu));
    QCOMPARE(model->calls, (QStringList{"long", "menu"}));
    // The dial in the list leaves the carousel alone.
    QCOMPARE(carouselRow(), 1);

    // Back to the carousel, then off the page.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(subRow(), -1);
    QCOMPARE(statusBarTitle(), QStringLiteral("Cascade"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(carouselRow(), 2);
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(subRow(), 0);
    // The first Back from a list returns to the carousel without calling the model; only a Back on
    // the carousel reaches goBack.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(model->calls, (QStringList{"long", "menu"}));
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(model->calls, (QStringList{"long", "menu", "back"}));
}

// A notice that lands on the page (the installer code's, as it opens the
// cascade settings) covers none of the rows below the carousel.
void TestFunctionGroupMenuPages::layeredMenuRowsStandAboveTheNotice()
{
    QVERIFY(layered());
    const auto sceneRect = [](QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // The rows shown: the list view inside the page's list.
    QQuickItem *subList = m_pages->find(QStringLiteral("subList"));
    QVERIFY(subList);
    auto *rows = subList->findChild<QQuickItem *>(QStringLiteral("listView"));
    QQuickItem *notice = m_pages->findInRoot(QStringLiteral("generalNotification"));
    QVERIFY(rows && notice);
    // Taken before the notice appears, so the end can check that the rows come back to the same
    // height.
    const qreal bottom = sceneRect(rows).bottom();
    // Calls the root's QML functions directly, raising the notice the way the page would see it.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "setNotificationText", Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, QStringLiteral("Installer access granted.")),
                                      Q_ARG(QVariant, 5000)));
    QVERIFY(notice->isVisible());
    QVERIFY2(sceneRect(rows).bottom() <= sceneRect(notice).top(),
             qPrintable(QStringLiteral("%1 > %2").arg(sceneRect(rows).bottom()).arg(sceneRect(notice).top())));
    // Gone with the notice: the rows take the room again.
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "clearNotification"));
    QCOMPARE(sceneRect(rows).bottom(), bottom);
}

void TestFunctionGroupMenuPages::rowsThatDoNotApplyAreSkipped()
{
    // With the rule in place, Stages (entry1) is drawn at half opacity while Pumps stays at full.
    cascadeMenu->stagesApply = false;
    auto model = layered();
    QVERIFY(model);
    QQuickItem *stages = m_pages->find(QStringLiteral("entry1"));
    QCOMPARE(stages->opacity(), 0.5);
    QCOMPARE(m_pages->find(QStringLiteral("entry0"))->opacity(), 1.0);
    // Counts the click signals: a move that lands on a row clicks once, and a move with nowhere to
    // go does not click.
    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    // From Pumps the dial skips Stages and lands on Sensors, index 2, with one click. A second
    // Down at the end clicks nothing, and Up goes back over Stages to 0.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(model->currentIndex(), 2);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(model->currentIndex(), 0);
}

// A carousel name wraps at its blanks, a word too long for a line breaks
// with a hyphen between its syllables, none shrinks below 12 px or loses its end, and the entries
// stand whole in the carousel.
void TestFunctionGroupMenuPages::carouselNamesWrapWholeAndReadable()
{
    cascadeMenu->longNames = true;
    auto model = layered();
    QVERIFY(model);
    QQuickItem *carousel = m_pages->find(QStringLiteral("carousel"));
    const QChar softHyphen(0x00AD);
    // Three carousel positions, each checking all three entries.
    for (int move = 0; move < 3; ++move) {
        for (int entry = 0; entry < 3; ++entry) {
            QQuickItem *item = m_pages->find(QStringLiteral("entry%1").arg(entry));
            QVERIFY(item);
            // The entry's left edge in the carousel's own frame. The check passes when the entry
            // lies wholly outside on either side or wholly inside, never across an edge.
            const double left = item->x() - carousel->property("contentX").toDouble();
            QVERIFY2(left + item->width() <= 0 || left >= carousel->width()
                         || (left >= 0 && left + item->width() <= carousel->width()),
                     qPrintable(QStringLiteral("entry %1 cut at %2").arg(entry).arg(left)));
            auto *name = item->findChild<QQuickItem *>(QStringLiteral("entryName"));
            const QString text = name->property("text").toString();
            const QString where = QStringLiteral("entry %1: \"%2\"").arg(entry).arg(text);
            // With the soft hyphens removed, the text must equal the given name, so wrapping adds
            // nothing else.
            QCOMPARE(QString(text).remove(softHyphen), CascadeMenu::longerNames.at(entry));
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(where));
            QVERIFY2(name->property("font").value<QFont>().pixelSize() >= 12, qPrintable(where));
            // Only the word too long for a line may break inside, and only
            // between its syllables (never "Au\u00dfentemperaturregel-ung").
            QCOMPARE(text.contains(softHyphen), entry == 1);
            if (entry == 1)
                QCOMPARE(text, QStringLiteral("Au\u00ad\u00dfen\u00adtem\u00adpe\u00adra\u00adtur\u00adre\u00adge\u00adlung"));
            // Both long names must take at least two lines; "Pumps" may take one.
            QVERIFY2(name->property("lineCount").toInt() >= (entry == 2 ? 1 : 2), qPrintable(where));
        }
        // The carousel takes its new place in a step of its animations.
        QVERIFY(m_pages->press(ButtonHandler::Down));
        // Waits for the animations to stop so the next round reads settled positions.
        QVERIFY(m_pages->waitForStillPage());
    }
}

void TestFunctionGroupMenuPages::oneTopRowGoesStraightDown()
{
    cascadeMenu->oneRow = true;
    auto model = layered();
    QVERIFY(model);
    // Lets the page finish stepping into the list on its own, since with one top row it enters
    // that row's menu without a Select.
    m_pages->settle();
    QCOMPARE(m_pages->find(QStringLiteral("subList"))->property("currentIndex").toInt(), 0);
    QCOMPARE(statusBarTitle(), QStringLiteral("Cascade \u203a Pumps"));
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Pumps 1 tells more"));
}

void TestFunctionGroupMenuPages::namedLists()
{
    auto model = std::make_shared<ListsModel>(QStringList{"Parameters", "Signals"});
    QVERIFY(m_pages->show(model, QStringLiteral("MultipleListViews")));
    const auto row = [this] { return m_pages->find(QStringLiteral("itemList"))->property("currentIndex").toInt(); };
    // The selector holds one entry for each name given to ListsModel.
    QCOMPARE(m_pages->find(QStringLiteral("modelSelector"))->property("count").toInt(), 2);
    QCOMPARE(shownNames(QStringLiteral("row"), QStringLiteral("nameText")),
             (QStringList{"Parameters row 0", "Parameters row 1", "Parameters row 2"}));
    QCOMPARE(row(), -1);
    // The hint stays hidden while the dial chooses lists and shows once the rows are entered.
    QVERIFY(!m_pages->find(QStringLiteral("hintBox"))->isVisible());

    // Another list: its description at once, its rows shortly after.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // The list changes at once but its rows arrive later, hence the QTRY on the first shown row.
    QCOMPARE(model->currentModelIndex(), 1);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("About Signals"));
    QTRY_COMPARE(shownNames(QStringLiteral("row"), QStringLiteral("nameText")).value(0),
                 QStringLiteral("Signals row 0"));

    // Into the rows: the help text shows, the description follows the row.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(row(), 0);
    QCOMPARE(m_pages->text(QStringLiteral("hintText")), QStringLiteral("Pick a row"));
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Signals row 0 tells more"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(model->currentIndex(), 1);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Signals row 1 tells more"));
    // Select on row 1 reaches indexSelected(1) of the model, which notes "select 1"; the long
    // press follows as "long".
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Select, ButtonHandler::LongPress));
    QCOMPARE(model->calls, (QStringList{"select 1", "long"}));

    // Back to the names, where the dial chooses the list again.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // Back leaves the rows (-1), and the next Up moves between lists again.
    QCOMPARE(row(), -1);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(model->currentModelIndex(), 0);
}

void TestFunctionGroupMenuPages::oneListStartsInItsRows()
{
    auto model = std::make_shared<ListsModel>(QStringList{"Counters"});
    QVERIFY(m_pages->show(model, QStringLiteral("MultipleListViews")));
    // With one list there is nothing to choose, so the page starts in its rows at 0. Down then
    // moves within the rows and leaves the list index at 0.
    m_pages->settle();
    QCOMPARE(m_pages->find(QStringLiteral("itemList"))->property("currentIndex").toInt(), 0);
    QCOMPARE(m_pages->text(QStringLiteral("descriptionText")), QStringLiteral("Counters row 0 tells more"));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(model->currentIndex(), 1);
    QCOMPARE(model->currentModelIndex(), 0);
}

// The names beside the chosen one stand whole in their sides, or are left
// out when too long for them; never cut by the edge or an arrow.
void TestFunctionGroupMenuPages::namesBesideTheChosenOneAreWholeOrLeftOut()
{
    auto model = std::make_shared<ListsModel>(
        QStringList{"Boiler", "Oil burner", "A name far too long to stand beside the chosen one"});
    QVERIFY(m_pages->show(model, QStringLiteral("MultipleListViews")));
    // Positions are measured against this inner list, which is the area the side names must fit
    // in.
    auto *list = m_pages->find(QStringLiteral("modelSelector"))->findChild<QQuickItem *>(QStringLiteral("rotatingList"));
    // The names drawn, each marked when not whole.
    const auto shown = [&] {
        QStringList names;
        for (int entry = 0; entry < 3; ++entry) {
            auto *text = m_pages->find(QStringLiteral("entry%1").arg(entry))
                             ->findChild<QQuickItem *>(QStringLiteral("entryText"));
            const QRectF box = text->mapRectToItem(list, QRectF(0, 0, text->width(), text->height()));
            // Skips entries that are hidden or lie wholly outside the list; a partly visible entry
            // is kept and marked.
            if (!text->isVisible() || box.right() <= 0 || box.left() >= list->width())
                continue;
            // Whole means inside both edges, with text no wider than its item and not truncated.
            // Anything else gets " (cut)", so the comparison names it.
            const bool whole = box.left() >= 0 && box.right() <= list->width()
                               && text->property("contentWidth").toDouble() <= text->width()
                               && !text->property("truncated").toBool();
            names << text->property("text").toString() + (whole ? QString() : QStringLiteral(" (cut)"));
        }
        return names;
    };
    // The long third name never appears, neither before nor after the dial moves to the next list.
    QCOMPARE(shown(), (QStringList{"Boiler", "Oil burner"}));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(shown(), (QStringList{"Boiler", "Oil burner"}));
}

// Runs the test class as its own program through the project's test main.
TAVRINO_TEST_MAIN(TestFunctionGroupMenuPages)
#include "tst_functiongroupmenupages.moc"
