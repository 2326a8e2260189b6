#include "app/genericmenudatamodel.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/navigationmanager.h"
#include "app/staticmenurepresentation.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/statusbarmodel.h"
#include "app/tilefactory.h"
#include "app/vx7application.h"
#include "foundation/databasemanager.h"
#include "foundation/installermode.h"
#include "knownfailures.h"
#include "main/registerscreens.h"
#include "pagechecks.h"
#include "sampleprogram.h"
#include "simulationfiles.h"
#include "sourcescan.h"
#include "testmain.h"
#include "translationtexts.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Walks the sample installation in --sim through the keys a desktop user
// presses: each route of tests/data/app/screenwalk.routes starts on the home
// page, its keys go through the application's key filter (the thread
// controller, the button handler, the QML root), and the page it ends on is
// grabbed once it has settled and checked as a user reads it (pagechecks.h):
// the page that loads, QML warnings, and each check of pageCheckNames. Every
// page a route passes on its way is the end of a route of its own, so every
// page passed is checked; the home page is checked with each tile
// highlighted. A page may fail a check only as tests/data/app/screenwalk.known
// lists it. The pictures land in <build>/screenwalk with an index.html that
// gives each check's result.
namespace {

struct Route
{
    QString name;
    QStringList keys;
    QString page;
};


const QHash<QString, int> &keyNames()
{
    static const QHash<QString, int> names{
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},     {"PageUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown}, {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},
        {"Delete", Qt::Key_Delete}, {"Shift", Qt::Key_Shift},   {"Alt", Qt::Key_Alt},
        {"0", Qt::Key_0},           {"1", Qt::Key_1},           {"2", Qt::Key_2},
        {"3", Qt::Key_3},           {"4", Qt::Key_4},           {"5", Qt::Key_5},
        // Not a key: the user reads the page (it settles) before the next.
        {"Wait", 0},
    };
    return names;
}

QString routesPath()
{
    return QStringLiteral(TAVRINO_SOURCE_DIR "/tests/data/app/screenwalk.routes");
}

QString knownFailuresPath()
{
    return QStringLiteral(TAVRINO_SOURCE_DIR "/tests/data/app/screenwalk.known");
}

// Known failures of the fixtures' pages (tst_screenwalkfixtures.cpp) are
// listed under this prefix.
const char fixturePrefix[] = "fixture ";

QStringList expandKeys(const QString &keys)
{
    QStringList expanded;
    for (const QString &token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "Down*3" is three presses.
        const QStringList parts = token.split(QLatin1Char('*'));
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        for (int i = 0; i < times; ++i)
            expanded << parts[0];
    }
    return expanded;
}

// "name | keys | page" lines; "unreached | page | reason" lines name the
// pages no route reaches, "fixture | page | reason" lines pages that a
// fixture also shows.
QList<Route> readRoutes(QStringList *unreached = nullptr, QStringList *fixtures = nullptr)
{
    QList<Route> routes;
    QFile file(routesPath());
    if (!file.open(QIODevice::ReadOnly))
        return routes;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3)
            continue;
        if (fields[0].trimmed() == QLatin1String("unreached")) {
            if (unreached)
                *unreached << fields[1].trimmed();
            continue;
        }
        if (fields[0].trimmed() == QLatin1String("fixture")) {
            if (fixtures)
                *fixtures << fields[1].trimmed();
            continue;
        }
        routes.append({fields[0].trimmed(), expandKeys(fields[1]), fields[2].trimmed()});
    }
    return routes;
}

// "start | name | keys | page" lines: the first-run wizard that the program
// starts with, each line's keys pressed where the one before left off.
QList<Route> readStartRoutes()
{
    QList<Route> routes;
    QFile file(routesPath());
    if (!file.open(QIODevice::ReadOnly))
        return routes;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('|'));
        if (fields.size() == 4 && fields[0].trimmed() == QLatin1String("start"))
            routes.append({fields[1].trimmed(), expandKeys(fields[2]), fields[3].trimmed()});
    }
    return routes;
}

// The routes, and the home page with each tile highlighted in turn: a tile
// route ("... tile", opened by select after some steps of the dial) without
// its select (unless its select leaves the home page as it is).
QList<Route> visits()
{
    QList<Route> all = readRoutes();
    const QList<Route> routes = all;
    for (const Route &route : routes) {
        if (route.name.endsWith(QLatin1String(" tile")) && route.page != QLatin1String("MainScreen") && route.keys.size() > 1
            && route.keys.last() == QLatin1String("Right")
            && std::all_of(route.keys.begin(), route.keys.end() - 1, [](const QString &key) { return key == QLatin1String("Down"); })) {
            all.append({route.name + QStringLiteral(" highlighted"), route.keys.mid(0, route.keys.size() - 1),
                        QStringLiteral("MainScreen")});
        }
    }
    return all;
}

// The route that switches the language to German through the country and
// language screen, as a user would; the walk then runs again.
const char germanRoute[] = "switch to German";

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool qml = message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"))
                     || QByteArray(context.category ? context.category : "").startsWith("qml")
                     || QByteArray(context.category ? context.category : "").startsWith("js");
    if (type != QtDebugMsg && type != QtInfoMsg && qml)
        g_warnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

class WalkApplication : public VX7Application
{
public:
    using VX7Application::VX7Application;
};

} // namespace

class TestScreenWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void routesNameEveryPage();
    void knownFailuresNameRoutes();
    void firstRunWizard_data();
    void firstRunWizard();
    void walk_data();
    void walk();
    void switchToGerman();
    void walkInGerman_data() { walk_data(); }
    void walkInGerman() { walk(); }
    void everyMenuIsVisited();
    void sharedKnownFailuresStillHold();

private:
    static void press(int key);
    // A key of a route: a press, or the wait of "Wait".
    static void step(const QString &key);
    void recordMenus();
    static void settle();
    static QString currentPage();
    bool goHome();
    // Settles the page, checks it and records it in the gallery; the lines
    // of what is wrong with it.
    QStringList checkShownPage(const QString &route, const QStringList &keys, const QString &page);

    std::unique_ptr<SampleProgramEnvironment> m_environment;
    std::unique_ptr<WalkApplication> m_application;
    QString m_language = QStringLiteral("en");
    KnownFailures m_known{knownFailuresPath()};
    QList<GalleryPage> m_gallery;
    // The menus shown on a page of their own.
    QSet<QString> m_menusVisited;
};

void TestScreenWalk::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(&recordWarnings);
    m_environment = std::make_unique<SampleProgramEnvironment>();
    QVERIFY(m_environment->isReady());
    // The sample's device configuration beside the program: its installer code.
    QVERIFY(QFile::copy(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/DeviceConfig.json"),
                        m_environment->settingsPath(QStringLiteral("DeviceConfig.json"))));
    // No country, language or time chosen yet: the program starts with the
    // first-run wizard, which the first routes go through.

    registerScreens();
    m_application = std::make_unique<WalkApplication>(qApp);
    const QList<Route> start = readStartRoutes();
    QVERIFY(!start.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(), start.first().page, 30000);
    // The status bar's time comes with its first poll, 30 s after start-up:
    // the walk does not wait for it.
    auto *statusBar = qobject_cast<StatusBarModel *>(
        QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("StatusBarModel")).value<QObject *>());
    QVERIFY(statusBar);
    statusBar->slowUpdate();
    // The sample's active error may raise its popup at any time: going home
    // puts it away (Right), as a user would.
    QVERIFY(g_warnings.isEmpty());
    QVERIFY2(m_known.errors().isEmpty(), qPrintable(m_known.errors().join(QLatin1Char('\n'))));
    // The gallery is shared with the fixtures' test: only the walk's own
    // pictures go.
    QDir gallery(QStringLiteral(TAVRINO_BUILD_DIR "/screenwalk"));
    QVERIFY(gallery.mkpath(QStringLiteral(".")));
    for (const QString &file : gallery.entryList({QStringLiteral("en-*.png"), QStringLiteral("de-*.png")}, QDir::Files))
        gallery.remove(file);
}

void TestScreenWalk::cleanupTestCase()
{
    QFile index(QStringLiteral(TAVRINO_BUILD_DIR "/screenwalk/index.html"));
    if (index.open(QIODevice::WriteOnly)) {
        index.write(galleryHtml(QStringLiteral("Screen walk"),
                                QStringLiteral("Every page the routes pass, in English and German, with the result of "
                                               "each check. Pages the sample cannot show are drawn on test fixtures: "
                                               "<a href=\"fixtures.html\">fixtures.html</a>"),
                                m_gallery)
                        .toUtf8());
    }
    m_application.reset();
    m_environment.reset();
    qInstallMessageHandler(g_previousHandler);
}

void TestScreenWalk::press(int key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(QtQuick1ApplicationViewer::instance(), &event);
    }
    settle();
}

void TestScreenWalk::step(const QString &key)
{
    if (key == QLatin1String("Wait"))
        settlePage(QtQuick1ApplicationViewer::instance()->rootObject());
    else
        press(keyNames().value(key));
}

// The menus of the pages shown now (a sequence's or a wizard's lies under
// the page of its step); on a carousel also the highlighted entry's menu,
// whose rows show below it.
void TestScreenWalk::recordMenus()
{
    QQuickItem *root = QtQuick1ApplicationViewer::instance()->rootObject();
    QQuickItem *area = root ? root->findChild<QQuickItem *>(QStringLiteral("pageArea")) : nullptr;
    for (QQuickItem *page : area ? area->childItems() : QList<QQuickItem *>()) {
        auto *menu = qobject_cast<GenericMenuDataModel *>(page->property("localDataModel").value<QObject *>());
        if (!menu || !menu->menuDescription())
            continue;
        m_menusVisited << menu->menuDescription()->name();
        const QList<QObject *> rows = menu->menuItems();
        if (page->isVisible() && currentPage() == QLatin1String("MultipleIconListViews") && menu->currentIndex() >= 0
            && menu->currentIndex() < rows.size()) {
            if (auto *row = qobject_cast<StaticMenuRepresentation *>(rows.at(menu->currentIndex())))
                m_menusVisited << (row->menuDescription() ? row->menuDescription()->name() : QString());
        }
    }
}

void TestScreenWalk::settle()
{
    // The dial's steps play out in the root, each now rather than on its
    // timer's next tick; then what the press queued (pages pushed on the
    // next turn, old ones released) runs.
    QObject *root = QtQuick1ApplicationViewer::instance()->rootObject();
    QElapsedTimer waited;
    waited.start();
    auto pending = [root] {
        return root && (root->property("pendingUpSteps").toInt() > 0 || root->property("pendingDownSteps").toInt() > 0);
    };
    while (pending() && waited.elapsed() < 2000) {
        QMetaObject::invokeMethod(root, "playDialStep");
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString TestScreenWalk::currentPage()
{
    const Screen *top = NavigationManager::instance().currentScreen();
    return top ? top->qmlName() : QString();
}

bool TestScreenWalk::goHome()
{
    // An error popup goes with select; one that comes back at once is a
    // wizard's error step, which only the menu key leaves.
    int errorPopups = 0;
    for (int i = 0; i < 12 && currentPage() != QLatin1String("MainScreen"); ++i) {
        const QString before = currentPage();
        const Screen *top = NavigationManager::instance().currentScreen();
        if (before == QLatin1String("ErrorPopup"))
            press(++errorPopups > 1 ? Qt::Key_Delete : Qt::Key_Right);
        else
            press(Qt::Key_Left);
        // A page goes on the next turns of the event loop: wait until it
        // has gone, or a second press lands on the page below.
        QElapsedTimer waited;
        waited.start();
        while (NavigationManager::instance().currentScreen() == top && waited.elapsed() < 2000)
            QTest::qWait(1);
    }
    if (currentPage() != QLatin1String("MainScreen"))
        return false;
    // The first tile highlighted, as a route expects.
    QQuickItem *root = QtQuick1ApplicationViewer::instance()->rootObject();
    QQuickItem *area = root ? root->findChild<QQuickItem *>(QStringLiteral("pageArea")) : nullptr;
    for (QQuickItem *page : area ? area->childItems() : QList<QQuickItem *>()) {
        for (int steps = page->isVisible() ? page->property("current").toInt() : 0; steps > 0; --steps)
            press(Qt::Key_Up);
    }
    return true;
}

void TestScreenWalk::routesNameEveryPage()
{
    QStringList unreached;
    QStringList fixtures;
    const QList<Route> routes = readStartRoutes() + readRoutes(&unreached, &fixtures);
    QVERIFY2(!routes.isEmpty(), qPrintable(routesPath()));
    // Every page a route ends on, and every page left out, is one the
    // program has.
    QSet<QString> names;
    for (const Route &route : routes) {
        QVERIFY2(!names.contains(route.name), qPrintable(QStringLiteral("two routes named ") + route.name));
        names << route.name;
        QVERIFY2(QFile::exists(QStringLiteral(":/qml/") + route.page + QStringLiteral(".qml"))
                     || QFile::exists(QStringLiteral(TAVRINO_SOURCE_DIR "/qml/") + route.page + QStringLiteral(".qml")),
                 qPrintable(route.name + QStringLiteral(": no page ") + route.page));
        for (const QString &key : route.keys)
            QVERIFY2(keyNames().contains(key), qPrintable(route.name + QStringLiteral(": no key ") + key));
    }
    // Every page is reached by a route or named with the reason none does
    // (the entry screen and its demo frame hold the pages, they are none):
    // the pages of qml/ and every page name the program asks for, as the
    // completeness test reads them.
    QMap<QString, QString> pages = askedPages(readSources(QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}));
    QVERIFY(pages.contains(QStringLiteral("ListViewMenu")));
    const QStringList files = QDir(QStringLiteral(TAVRINO_SOURCE_DIR "/qml")).entryList({QStringLiteral("*.qml")}, QDir::Files);
    for (const QString &file : files) {
        if (!pages.contains(file.chopped(4)))
            pages.insert(file.chopped(4), QStringLiteral("qml/") + file);
    }
    pages.remove(QStringLiteral("EntryScreen"));
    pages.remove(QStringLiteral("EntryScreenDemoTool"));
    // A page left out is one the program has; a home tile or a menu that
    // the sample cannot show may stand there too.
    for (const QString &page : qAsConst(unreached)) {
        QVERIFY2(pages.contains(page) || TileFactory::instance().isRegistered(page)
                     || MenuDescriptionManager::instance().findMenuDescription(page),
                 qPrintable(QStringLiteral("unreached: no page, tile or menu ") + page));
    }
    QSet<QString> covered;
    for (const Route &route : routes)
        covered << route.page;
    // A page also drawn on a fixture is one a route reaches.
    for (const QString &page : qAsConst(fixtures))
        QVERIFY2(covered.contains(page), qPrintable(QStringLiteral("fixture: no route reaches ") + page));
    for (const QString &page : qAsConst(unreached))
        covered << page;
    QStringList missing;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        if (!covered.contains(it.key()))
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no route and no reason: ") + missing.join(QLatin1String(", "))));
}

void TestScreenWalk::knownFailuresNameRoutes()
{
    QSet<QString> names;
    for (const Route &route : readStartRoutes() + visits())
        names << route.name;
    for (const QString &page : m_known.pages()) {
        QVERIFY2(page.startsWith(QLatin1String(fixturePrefix)) || names.contains(page),
                 qPrintable(QStringLiteral("%1 lists \"%2\", which no route of the walk is").arg(knownFailuresPath(), page)));
    }
}

void TestScreenWalk::walk_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("page");
    for (const Route &route : visits()) {
        if (route.name == QLatin1String(germanRoute))
            continue;
        QTest::newRow(qPrintable(route.name)) << route.keys << route.page;
    }
}

void TestScreenWalk::walk()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, page);
    // Every route starts as a user on the home page: a route that entered
    // the installer level leaves it behind (which shows a new home page), so
    // the next one's "1" opens the code entry again.
    const Screen *start = NavigationManager::instance().currentScreen();
    if (InstallerMode::instance().getAccessMode() != InstallerModeType::User)
        InstallerMode::instance().setAccessMode(InstallerModeType::User);
    QVERIFY2(goHome(), qPrintable(currentPage()));
    // A user looks at a new home page before the first press.
    if (NavigationManager::instance().currentScreen() != start)
        settlePage(QtQuick1ApplicationViewer::instance()->rootObject());
    g_warnings.clear();
    // The pages passed on the way: each must be the end of a route.
    static const QList<Route> routes = readRoutes();
    QStringList unnamed;
    for (int i = 0; i < keys.size(); ++i) {
        const Screen *before = NavigationManager::instance().currentScreen();
        step(keys.at(i));
        const Screen *after = NavigationManager::instance().currentScreen();
        if (after == before || i + 1 == keys.size())
            continue;
        const QStringList prefix = keys.mid(0, i + 1);
        const bool named = std::any_of(routes.begin(), routes.end(), [&](const Route &route) {
            return route.keys == prefix && route.page == currentPage();
        });
        if (!named) {
            unnamed << QStringLiteral("passes %1 after \"%2\": no route ends there")
                           .arg(currentPage(), prefix.join(QLatin1Char(' ')));
        }
    }
    QTRY_COMPARE(currentPage(), page);
    const QStringList wrong = checkShownPage(QString::fromLatin1(QTest::currentDataTag()), keys, page);

    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QStringList TestScreenWalk::checkShownPage(const QString &route, const QStringList &keys, const QString &page)
{
    settle();
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    const QString name = QString(route).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString file = QStringLiteral("%1-%2.png").arg(m_language, name);
    PageCheckOptions options;
    options.german = m_language == QLatin1String("de");
    // What the sample installation holds (its names, the installer's), and
    // the proper names of the licence page.
    static const QStringList names = installationTexts(SimulationFiles::sample())
                                     << QStringLiteral("GNU Lesser General Public License version 3 (LGPLv3)")
                                     << QStringLiteral("Tavrino Controls");
    options.names = names;
    const PageReport report = recordPage(view, view->rootObject(), QStringLiteral(TAVRINO_BUILD_DIR "/screenwalk/") + file, options);
    GalleryPage shown{page, route, keys.join(QLatin1Char(' ')), m_language, file, report, {}};
    for (const QString &check : pageCheckNames())
        shown.known.insert(check, m_known.reason(route, m_language, check));
    m_gallery.append(shown);
    recordMenus();
    return m_known.unexpected(route, m_language, report);
}

void TestScreenWalk::firstRunWizard_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("page");
    for (const Route &route : readStartRoutes())
        QTest::newRow(qPrintable(route.name)) << route.keys << route.page;
}

void TestScreenWalk::firstRunWizard()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, page);
    g_warnings.clear();
    for (const QString &key : keys)
        step(key);
    QTRY_COMPARE(currentPage(), page);
    const QStringList wrong = checkShownPage(QString::fromLatin1(QTest::currentDataTag()), keys, page);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestScreenWalk::switchToGerman()
{
    const QList<Route> routes = readRoutes();
    const auto route = std::find_if(routes.begin(), routes.end(),
                                    [](const Route &each) { return each.name == QLatin1String(germanRoute); });
    QVERIFY(route != routes.end());
    // As a user: the installer's main menu has more entries.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    QVERIFY2(goHome(), qPrintable(currentPage()));
    for (const QString &key : route->keys)
        step(key);
    QTRY_COMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(qtTrId("ACTION_NOT_AVAILABLE"), QStringLiteral("Diese Aktion ist jetzt nicht verfügbar"));
    m_language = QStringLiteral("de");
}

void TestScreenWalk::everyMenuIsVisited()
{
    // Every menu is shown on a page of its own by some route, or named as
    // unreached with its reason.
    QStringList unreached;
    readRoutes(&unreached);
    QStringList missing;
    for (const MenuDescription *menu : MenuDescriptionManager::instance().menuDescriptions()) {
        const QString name = menu->name();
        if (name != QLatin1String("Dummy") && !m_menusVisited.contains(name) && !unreached.contains(name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("menus no route shows and no reason given: ") + missing.join(QLatin1String(", "))));
}

void TestScreenWalk::sharedKnownFailuresStillHold()
{
    const QStringList stale = m_known.unusedSharedEntries(QString(), QStringLiteral("en"))
                              + m_known.unusedSharedEntries(QString(), QStringLiteral("de"));
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
}

static int TestScreenWalkMain(int argc, char **argv)
{
    // The pictures are taken from the X display the tests run on.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    return runTestOnSimulation<TestScreenWalk>(argc, argv);
}
TAVRINO_TEST_ENTRY(TestScreenWalkMain)

#include "tst_screenwalk.moc"
