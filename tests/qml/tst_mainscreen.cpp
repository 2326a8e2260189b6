#include "app/installeroverview.h"
#include "app/menudescriptionmanager.h"
#include "app/navigationmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/specializedfunctiongrouprepresentation.h"
#include "app/tilefactory.h"
#include "foundation/databasemanager.h"
#include "foundation/iconpaths.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "home/mainscreendatamodel.h"
#include "menus/menudescriptioncatalogue.h"
#include "menus/servicestatusoverview.h"
#include "pagefixture.h"
#include "tileinstallation.h"
#include "testmain.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>

namespace {

// A zone tile that counts its selections.
class CountingTile : public SpecializedFunctionGroupRepresentation
{
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;
    void onSelected() override { ++selections; }
    int selections = 0;
};

QString icon(const char *name, bool selected = false)
{
    return getIconPath(QLatin1String(name), selected, true);
}

// What a frame of the home page shows: for each cell of the grid the tile it
// stands for, its value and its icon ("" while hidden), the panel's texts,
// and whether it says it has no tiles.
struct HomeFrame
{
    QList<QObject *> tiles;
    QStringList values;
    QStringList icons;
    QStringList panel;
    bool saysNoTiles = false;
};

const char *const panelTexts[] = {"headerNameText2", "bigItemValueText", "bigItemUnitText", "detailTextLine1"};

// The home page of the pages shown: visible, on a home screen's model.
QQuickItem *shownHomePage(const QList<QQuickItem *> &pages)
{
    for (QQuickItem *page : pages) {
        if (page->isVisible() && qobject_cast<MainScreenDataModel *>(page->property("localDataModel").value<QObject *>()))
            return page;
    }
    return nullptr;
}

HomeFrame readHomePage(QQuickItem *page)
{
    HomeFrame frame;
    QQuickItem *grid = PageFixture::findBelow(page, QStringLiteral("tileGrid"));
    const int count = grid ? grid->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem *cell = PageFixture::findBelow(grid, QStringLiteral("tile%1").arg(i));
        QQuickItem *value = PageFixture::findBelow(cell, QStringLiteral("tileValue"));
        QQuickItem *image = PageFixture::findBelow(cell, QStringLiteral("tileIcon"));
        frame.tiles << (cell ? cell->property("tile").value<QObject *>() : nullptr);
        frame.values << (value ? value->property("text").toString() : QString());
        frame.icons << (image && image->isVisible() ? image->property("source").toUrl().toString() : QString());
    }
    for (const char *name : panelTexts) {
        QQuickItem *text = PageFixture::findBelow(page, QLatin1String(name));
        frame.panel << (text ? text->property("text").toString() : QString());
    }
    QQuickItem *noTiles = PageFixture::findBelow(page, QStringLiteral("noTilesText"));
    frame.saysNoTiles = noTiles && noTiles->isVisible();
    return frame;
}

// How a frame departs from the page at rest: a cell that stands for another
// tile than at rest, or shows a value, an icon or a panel text other than
// its own at rest (nothing yet is no fault), or "no tiles" said of tiles.
QStringList departures(const HomeFrame &frame, const HomeFrame &rest)
{
    QStringList faults;
    if (frame.saysNoTiles != rest.saysNoTiles)
        faults << QStringLiteral("the page says it has no tiles");
    const auto differs = [](const QString &shown, const QString &own) { return !shown.isEmpty() && shown != own; };
    for (int i = 0; i < frame.tiles.size(); ++i) {
        if (i >= rest.tiles.size() || frame.tiles.at(i) != rest.tiles.at(i)) {
            faults << QStringLiteral("cell %1 stands for another tile").arg(i);
            continue;
        }
        if (differs(frame.values.at(i), rest.values.at(i)))
            faults << QStringLiteral("cell %1 shows \"%2\", its own value is \"%3\"").arg(i).arg(frame.values.at(i), rest.values.at(i));
        if (differs(frame.icons.at(i), rest.icons.at(i)))
            faults << QStringLiteral("cell %1 shows the icon %2, its own is %3").arg(i).arg(frame.icons.at(i), rest.icons.at(i));
    }
    for (int i = 0; i < frame.panel.size(); ++i) {
        if (differs(frame.panel.at(i), rest.panel.at(i)))
            faults << QStringLiteral("%1 shows \"%2\", at rest \"%3\"").arg(QLatin1String(panelTexts[i]), frame.panel.at(i), rest.panel.at(i));
    }
    return faults;
}

} // namespace

// The page "MainScreen" on the real entry screen: the grid of tiles and the
// detail panel, pressed through the button handler.
class TestMainScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theDialMovesTheHighlight();
    void selectOpensTheHighlightedTile();
    void tiles();
    void longTextsRunAndStandWithAnEllipsis();
    void detailPanel();
    void panelReadsWholeAtRest();
    void scrollIndicator_data();
    void scrollIndicator();
    void everyFrameShowsTheTilesOwnValues_data();
    void everyFrameShowsTheTilesOwnValues();
    void aNoticeCutsNoRowOfTiles();

private:
    // The home screen over that many zones, shown once its details loaded.
    std::shared_ptr<MainScreenDataModel> showZones(int count);
    QQuickItem *inTile(int tile, const char *objectName) const;
    int highlighted() const { return m_pages->page()->property("current").toInt(); }

    TileInstallation m_home;
    std::unique_ptr<PageFixture> m_pages;
};

void TestMainScreen::initTestCase()
{
    TileInstallation::loadDictionary();
    m_pages = std::make_unique<PageFixture>();
}

void TestMainScreen::cleanupTestCase()
{
    m_pages.reset();
    TileInstallation::unloadDictionary();
}

void TestMainScreen::init()
{
    m_home.setUp();
    TileFactory::instance().resetForTesting();
    TileFactory::instance().registerUnitTile(QStringLiteral("CHZoneRepresentation"), [](FunctionUnit *unit) {
        auto *tile = new CountingTile(unit);
        tile->init();
        return tile;
    });
}

void TestMainScreen::cleanup()
{
    m_pages->clear();
    TileFactory::instance().resetForTesting();
    m_home.tearDown();
}

std::shared_ptr<MainScreenDataModel> TestMainScreen::showZones(int count)
{
    TileInstallation::TileNode *boiler = m_home.node(0, 1);
    for (int zone = 1; zone <= count; ++zone)
        m_home.unit(boiler, 0x0101, 0, 0x02, QStringLiteral("Zone %1").arg(zone), zone);
    auto model = std::make_shared<MainScreenDataModel>();
    if (!m_pages->show(model, QStringLiteral("MainScreen")))
        return nullptr;
    QTimer *details = model->findChild<QTimer *>(QStringLiteral("detailTimer"));
    if (!QTest::qWaitFor([details] { return !details->isActive(); }, 5000))
        return nullptr;
    return model;
}

QQuickItem *TestMainScreen::inTile(int tile, const char *objectName) const
{
    QQuickItem *cell = m_pages->find(QStringLiteral("tile%1").arg(tile));
    return cell ? cell->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}

void TestMainScreen::theDialMovesTheHighlight()
{
    const auto model = showZones(6);
    QVERIFY(model);
    QCOMPARE(model->statusOverviewItems().size(), 6);
    // Four to a row, in reading order.
    QQuickItem *first = m_pages->find(QStringLiteral("tile0"));
    QQuickItem *fifth = m_pages->find(QStringLiteral("tile4"));
    QVERIFY(first && fifth);
    QCOMPARE(fifth->x(), first->x());
    QVERIFY(fifth->y() > first->y());
    QCOMPARE(m_pages->find(QStringLiteral("tile1"))->y(), first->y());
    QCOMPARE(m_pages->text(QStringLiteral("headerNameText2")), QStringLiteral("Zone 1"));

    QSignalSpy clicks(&m_pages->buttons(), &ButtonHandler::MakeClick);
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(highlighted(), 0);
    QCOMPARE(clicks.size(), 0);
    for (int step = 1; step <= 5; ++step) {
        QVERIFY(m_pages->press(ButtonHandler::Down));
        QCOMPARE(highlighted(), step);
        QCOMPARE(model->currentIndex(), step);
    }
    QCOMPARE(clicks.size(), 5);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QCOMPARE(highlighted(), 5);
    QCOMPARE(clicks.size(), 5);
    QVERIFY(inTile(5, "tileFrame")->property("color").value<QColor>()
            != inTile(4, "tileFrame")->property("color").value<QColor>());
    // The details follow once the highlight rests.
    QTRY_COMPARE(m_pages->text(QStringLiteral("headerNameText2")), QStringLiteral("Zone 6"));
}

void TestMainScreen::selectOpensTheHighlightedTile()
{
    const auto model = showZones(3);
    QVERIFY(model);
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(static_cast<CountingTile *>(model->statusOverviewItems().at(0))->selections, 0);
    QCOMPARE(static_cast<CountingTile *>(model->statusOverviewItems().at(1))->selections, 1);
}

void TestMainScreen::tiles()
{
    const auto model = showZones(3);
    QVERIFY(model);
    const QList<SpecializedFunctionGroupRepresentation *> &tiles = model->statusOverviewItems();
    for (int i : {0, 1}) {
        tiles.at(i)->setIcon(icon("Installer"));
        tiles.at(i)->setIconSelected(icon("Installer", true));
    }
    tiles.at(2)->setValue(QStringLiteral("21.5 °C"));

    // The highlighted tile shows its selected icon.
    QCOMPARE(inTile(0, "tileIcon")->property("source").toUrl().toString(), icon("Installer", true));
    QCOMPARE(inTile(1, "tileIcon")->property("source").toUrl().toString(), icon("Installer"));
    // Without an icon the value takes two rows.
    QCOMPARE(inTile(2, "tileValue")->height(), 2 * inTile(1, "tileValue")->height());
    QCOMPARE(inTile(2, "tileValue")->property("text").toString(), QStringLiteral("21.5 °C"));

    // A blinking tile's icon follows the root's phase, and the root's blink
    // runs for it.
    QQuickItem *root = m_pages->root();
    QObject *blinkTimer = root->findChild<QObject *>(QStringLiteral("blinkTimer"));
    QVERIFY(!blinkTimer->property("running").toBool());
    tiles.at(1)->setBlink(true);
    QVERIFY(blinkTimer->property("running").toBool());
    root->setProperty("blinkOpacity", 0.5);
    QCOMPARE(inTile(1, "tileIcon")->opacity(), 0.5);
    QCOMPARE(inTile(0, "tileIcon")->opacity(), 1.0);
    tiles.at(1)->setBlink(false);
    QCOMPARE(inTile(1, "tileIcon")->opacity(), 1.0);
    QVERIFY(!blinkTimer->property("running").toBool());
}

// A tile's value too wide for its tile runs, whether the tile is
// highlighted or not, and so do the panel's lines; standing, each shows the
// words that fit and an ellipsis. A value that fits stands whole. Covered by
// another page, nothing of the home page runs.
void TestMainScreen::longTextsRunAndStandWithAnEllipsis()
{
    const auto model = showZones(2);
    QVERIFY(model);
    model->findChild<QTimer *>(QStringLiteral("updateTimer"))->stop();
    const QString longValue = QStringLiteral("Alles in Ordnung, keine Wartung fällig");
    model->statusOverviewItems().at(1)->setValue(longValue);
    model->statusOverviewItems().at(0)->setValue(QStringLiteral("21.5 °C"));
    model->setDetailItems({{"detailTextLine1", "Status: Brenner in Betrieb für die Heizung"}});
    QQuickItem *longTile = inTile(1, "tileValue");
    QQuickItem *shortTile = inTile(0, "tileValue");
    QQuickItem *line = m_pages->find(QStringLiteral("detailTextLine1"));
    const auto shown = [](QQuickItem *marquee) {
        return marquee->findChild<QQuickItem *>(QStringLiteral("marqueeLabel"))->property("text").toString();
    };

    QCOMPARE(highlighted(), 0);
    for (QQuickItem *running : {longTile, line}) {
        QVERIFY(running->property("scrolling").toBool());
        QVERIFY2(shown(running).endsWith(QChar(0x2026)), qPrintable(shown(running)));
    }
    QCOMPARE(longTile->property("text").toString(), longValue);
    QVERIFY(!shortTile->property("scrolling").toBool());
    QCOMPARE(shown(shortTile), QStringLiteral("21.5 °C"));

    QQuickItem *page = m_pages->page();
    page->setVisible(false);
    QVERIFY(!longTile->property("scrolling").toBool());
    QVERIFY(!line->property("scrolling").toBool());
    page->setVisible(true);
    QVERIFY(longTile->property("scrolling").toBool());
}

void TestMainScreen::detailPanel()
{
    const auto model = showZones(2);
    QVERIFY(model);
    // The map set here stays: no refresh replaces it.
    model->findChild<QTimer *>(QStringLiteral("updateTimer"))->stop();
    QQuickItem *root = m_pages->root();
    root->setProperty("blinkOpacity", 1.0);
    model->setDetailItems({
        {"headerNameText2", "Boiler"},
        {"headerStateIcon1", icon("Installer")},
        {"headerStateIcon1Rotate", "true"},
        {"headerStateIcon2", icon("Installer")},
        {"headerStateIcon2Rotate", "false"},
        {"headerStateIcon3", icon("Installer")},
        {"headerStateIcon3Rotate", "TRUE"},
        {"bigItemValueText", "1.5"},
        {"bigItemUnitText", "bar"},
        {"detailIcon", icon("Installer")},
        {"detailAlternateIcon", icon("Installer", true)},
        {"detailTextLine1", "Line one"},
    });
    QCOMPARE(m_pages->text(QStringLiteral("headerNameText2")), QStringLiteral("Boiler"));
    QCOMPARE(m_pages->find(QStringLiteral("headerStateIcon1"))->opacity(), 1.0);
    QCOMPARE(m_pages->find(QStringLiteral("headerStateIcon2"))->opacity(), 0.0);
    QCOMPARE(m_pages->find(QStringLiteral("headerStateIcon3"))->opacity(), 0.0);
    QCOMPARE(m_pages->text(QStringLiteral("bigItemValueText")), QStringLiteral("1.5"));
    QCOMPARE(m_pages->text(QStringLiteral("bigItemUnitText")), QStringLiteral("bar"));
    QCOMPARE(m_pages->text(QStringLiteral("detailTextLine1")), QStringLiteral("Line one"));
    // Keys the map lacks show as nothing.
    QCOMPARE(m_pages->text(QStringLiteral("detailTextLine2")), QString());
    QCOMPARE(m_pages->text(QStringLiteral("headerIconText")), QString());

    // The alternate icon in the full phase, the detail icon in the other;
    // the page blinks while it has one.
    QObject *blinkTimer = root->findChild<QObject *>(QStringLiteral("blinkTimer"));
    QVERIFY(blinkTimer->property("running").toBool());
    QQuickItem *detailIcon = m_pages->find(QStringLiteral("detailIcon"));
    QCOMPARE(detailIcon->property("source").toUrl().toString(), icon("Installer", true));
    root->setProperty("blinkOpacity", 0.5);
    QCOMPARE(detailIcon->property("source").toUrl().toString(), icon("Installer"));
    QVERIFY(m_pages->find(QStringLiteral("detailIconColumn"))->isVisible());

    // Without an icon and its text the column takes no room.
    model->setDetailItems({{"detailTextLine1", "Line one"}});
    QVERIFY(!m_pages->find(QStringLiteral("detailIconColumn"))->isVisible());
    QVERIFY(!blinkTimer->property("running").toBool());
    QCOMPARE(m_pages->find(QStringLiteral("headerStateIcon1"))->opacity(), 0.0);
}

// At rest the panel shows what tells its tiles apart: a zone's label whole
// beside its icon, a name of two words on two lines where one is too short
// (a single word too long runs), and its lines without a gap where one is
// empty.
void TestMainScreen::panelReadsWholeAtRest()
{
    const auto model = showZones(2);
    QVERIFY(model);
    model->findChild<QTimer *>(QStringLiteral("updateTimer"))->stop();
    model->setDetailItems({
        {"headerIcon", icon("Installer")},
        {"headerIconText", "DHW3"},
        {"headerNameText2", "Cascade overview"},
        {"detailTextLine1", "Comfort"},
        {"detailTextLine3", "Until Tue 22:00"},
    });
    QQuickItem *label = m_pages->find(QStringLiteral("headerIconText"));
    QCOMPARE(label->property("overflow").toInt(), 0);
    QVERIFY(m_pages->find(QStringLiteral("headerIconColumn"))->width() > m_pages->find(QStringLiteral("headerIcon"))->width());

    QQuickItem *name = m_pages->find(QStringLiteral("headerNameText2"));
    QQuickItem *lines = m_pages->find(QStringLiteral("headerNameLines"));
    QQuickItem *line = m_pages->find(QStringLiteral("headerNameLine"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Cascade overview"));
    QVERIFY(lines->isVisible());
    QCOMPARE(lines->property("lineCount").toInt(), 2);
    QVERIFY(!lines->property("truncated").toBool());
    QVERIFY(!line->isVisible());
    QVERIFY(!line->property("scrolling").toBool());
    // The panel's name stays clear of its state icons.
    // (The header's column places it anew when the window next polishes.)
    QQuickItem *stateIcon = m_pages->find(QStringLiteral("headerStateIcon1"));
    QTRY_VERIFY(stateIcon->mapToItem(name, QPointF()).y() >= name->height());

    QQuickItem *first = m_pages->find(QStringLiteral("detailTextLine1"));
    QQuickItem *second = m_pages->find(QStringLiteral("detailTextLine2"));
    QQuickItem *third = m_pages->find(QStringLiteral("detailTextLine3"));
    QVERIFY(!second->isVisible());
    QTRY_COMPARE(third->y(), first->y() + first->height());

    // A word too long for a line breaks between its syllables, with a
    // hyphen, where two lines hold it.
    for (const char *german : {"Kaskadenübersicht", "Kaskadenmanager"}) {
        model->setDetailItems({{"headerNameText2", german}});
        QVERIFY2(lines->isVisible(), german);
        QCOMPARE(lines->property("lineCount").toInt(), 2);
        QVERIFY(!lines->property("truncated").toBool());
        QVERIFY(std::ceil(lines->property("contentWidth").toReal()) <= lines->width());
        QVERIFY(lines->property("text").toString().contains(QChar(0x00ad)));
        QVERIFY(!line->isVisible());
    }
    // One that two lines do not hold runs, standing with what fits.
    model->setDetailItems({{"headerNameText2", "Kaskadenübersichtsseitenverwaltung"}});
    QVERIFY(!lines->isVisible());
    QVERIFY(line->isVisible());
    QVERIFY(line->property("scrolling").toBool());
    // A name that fits stands on one line.
    model->setDetailItems({{"headerNameText2", "Boiler"}});
    QVERIFY(line->isVisible());
    QVERIFY(!line->property("scrolling").toBool());
    QCOMPARE(name->height(), line->height());
}

void TestMainScreen::scrollIndicator_data()
{
    QTest::addColumn<int>("zones");
    QTest::addColumn<bool>("shown");
    QTest::newRow("three rows fit") << 12 << false;
    QTest::newRow("a fourth row is hidden") << 13 << true;
}

void TestMainScreen::scrollIndicator()
{
    QFETCH(int, zones);
    const auto model = showZones(zones);
    QVERIFY(model);
    QTEST(m_pages->find(QStringLiteral("scrollIndicator"))->isVisible(), "shown");
}

void TestMainScreen::everyFrameShowsTheTilesOwnValues_data()
{
    QTest::addColumn<bool>("throughTheMenu");
    // The home page built as the program goes home (start-up, the end of a
    // wizard, a time-out): its tiles show once they have their own state.
    QTest::newRow("going home") << false;
    // The menu button builds a fresh home page and covers it with the main
    // menu at once; back shows it complete from its first frame.
    QTest::newRow("menu, then back") << true;
}

// A new tile shows the reading of its datapoint ("No" for the service
// indication, "522.0" for the installer tile's error value) until its first
// refresh gives it its own ("ALL_OK", "OFF"). No frame of the home page
// shows a tile with a value, an icon or details other than its own at rest.
void TestMainScreen::everyFrameShowsTheTilesOwnValues()
{
    QFETCH(bool, throughTheMenu);
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(settings.path());
    NavigationManager &navigation = m_pages->navigation();
    MenuDescriptionManager &menus = MenuDescriptionManager::instance();
    const auto restore = qScopeGuard([this, &navigation, &menus] {
        // The main menu's page goes before its description.
        m_pages->clear();
        navigation.setHomeScreenFactory(nullptr);
        menus.setCatalogue(nullptr);
        menus.resetForTesting();
        JsonSettingsStore::setApplicationFolderForTesting(QString());
    });
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    menus.resetForTesting();
    menus.setCatalogue(&createMenuDescriptionCatalogue);
    menus.createMenuDescriptions();
    TileFactory::instance().registerUnitTile<ServiceStatusOverview>(QStringLiteral("ServiceStatusOverview"));
    TileFactory::instance().registerUnitTile<InstallerOverview>(QStringLiteral("InstallerOverview"));
    TileInstallation::TileNode *boiler = m_home.node(0, 1);
    m_home.unit(boiler, 0x1001, 1, 0x01, QStringLiteral("Boiler"));
    m_home.setByte(boiler, 0x5048, 0, 0);
    m_home.bus.setValue(0, 1, 0x1003, 1, QByteArray("\x0A\x02", 2));
    for (int zone = 1; zone <= 2; ++zone)
        m_home.unit(boiler, 0x0101, 0, 0x02, QStringLiteral("Zone %1").arg(zone), zone);
    navigation.setHomeScreenFactory(
        [] { return tavrino::make_unique<Screen>(std::make_shared<MainScreenDataModel>(), QStringLiteral("MainScreen")); });

    QList<HomeFrame> frames;
    bool offTheGuiThread = false;
    QQuickWindow *window = QtQuick1ApplicationViewer::instance();
    // What the window synchronises is what it draws next.
    const QMetaObject::Connection recording = connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this, &frames, &offTheGuiThread] {
            offTheGuiThread = offTheGuiThread || QThread::currentThread() != qApp->thread();
            if (QQuickItem *page = shownHomePage(m_pages->pages()))
                frames << readHomePage(page);
        },
        Qt::DirectConnection);
    const auto stopRecording = qScopeGuard([recording] { disconnect(recording); });
    const auto rest = [this] {
        QQuickItem *page = shownHomePage(m_pages->pages());
        auto *model = page ? qobject_cast<MainScreenDataModel *>(page->property("localDataModel").value<QObject *>()) : nullptr;
        QTimer *details = model ? model->findChild<QTimer *>(QStringLiteral("detailTimer")) : nullptr;
        return details && QTest::qWaitFor([details] { return !details->isActive(); }, 5000) && m_pages->waitForStillPage();
    };

    navigation.goToHome();
    QVERIFY(rest());
    if (throughTheMenu) {
        QVERIFY(m_pages->press(ButtonHandler::Menu));
        QCOMPARE(m_pages->topScreenName(), QStringLiteral("DialWrapMenu"));
        frames.clear();
        QVERIFY(m_pages->press(ButtonHandler::Back));
        QCOMPARE(m_pages->topScreenName(), QStringLiteral("MainScreen"));
        QVERIFY(rest());
    }
    const HomeFrame atRest = readHomePage(shownHomePage(m_pages->pages()));
    QCOMPARE(atRest.tiles.size(), 5);
    QCOMPARE(atRest.values.mid(0, 2), QStringList({"ALL_OK", "OFF"}));
    QVERIFY(!frames.isEmpty());
    QVERIFY(!offTheGuiThread);
    for (int i = 0; i < frames.size(); ++i) {
        const QStringList faults = departures(frames.at(i), atRest);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("frame %1 of %2: ").arg(i + 1).arg(frames.size())
                                              + faults.join(QStringLiteral("; "))));
    }
    // Back shows the tiles and their details from the first frame on.
    if (throughTheMenu) {
        QCOMPARE(frames.first().values, atRest.values);
        QCOMPARE(frames.first().panel, atRest.panel);
    }
}

// A notice at the screen's bottom edge cuts no row of tiles: the tiles shown
// stand above it, the highlighted one among them; once it goes every row in
// view shows again.
void TestMainScreen::aNoticeCutsNoRowOfTiles()
{
    const auto model = showZones(14);
    QVERIFY(model);
    // The first tile of the third row.
    for (int step = 0; step < 8; ++step)
        QVERIFY(m_pages->press(ButtonHandler::Down));
    QQuickItem *grid = m_pages->find(QStringLiteral("tileGrid"));
    QQuickItem *notice = m_pages->findInRoot(QStringLiteral("generalNotification"));
    QVERIFY(grid && notice);
    const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    // The tiles in the grid's view, those shown or all of them.
    const auto tilesInView = [&](bool shownOnly) {
        QList<int> tiles;
        for (int tile = 0; tile < 14; ++tile) {
            QQuickItem *cell = m_pages->find(QStringLiteral("tile%1").arg(tile));
            if (cell && (cell->isVisible() || !shownOnly)
                && cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height())).intersects(view))
                tiles << tile;
        }
        return tiles;
    };
    const auto shownTiles = [&] { return tilesInView(true); };
    QCOMPARE(shownTiles().size(), 12);
    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "setNotificationText", Q_ARG(QVariant, 1),
                                      Q_ARG(QVariant, QStringLiteral("The cascade setup needs installer access.")),
                                      Q_ARG(QVariant, -1)));
    QVERIFY(m_pages->waitForStillPage());
    const qreal noticeTop = notice->mapToScene(QPointF(0, 0)).y();
    const QList<int> shown = shownTiles();
    QVERIFY(shown.contains(8));
    for (int tile : shown) {
        QQuickItem *cell = m_pages->find(QStringLiteral("tile%1").arg(tile));
        const QRectF rect = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        QVERIFY2(rect.bottom() <= noticeTop && view.contains(rect), qPrintable(QStringLiteral("tile %1 cut").arg(tile)));
    }
    QVERIFY2(m_pages->pageCheckFaults().isEmpty(), qPrintable(m_pages->pageCheckFaults().join(QLatin1Char('\n'))));

    QVERIFY(QMetaObject::invokeMethod(m_pages->root(), "clearNotification"));
    QVERIFY(m_pages->waitForStillPage());
    QCOMPARE(shownTiles(), tilesInView(false));
    // Three rows of four.
    QCOMPARE(shownTiles().last() / 4 - shownTiles().first() / 4, 2);
    QVERIFY(shownTiles().contains(8));
    QCOMPARE(highlighted(), 8);
}

TAVRINO_TEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
