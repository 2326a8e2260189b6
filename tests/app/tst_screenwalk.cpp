#include "app/navigationmanager.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/statusbarmodel.h"
#include "app/tilefactory.h"
#include "app/vx7application.h"
#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"
#include "fakedeviceroot.h"
#include "foundation/databasemanager.h"
#include "foundation/installermode.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/localtimeprovider.h"
#include "main/registerscreens.h"
#include "pagechecks.h"
#include "simulationfiles.h"
#include "sourcescan.h"
#include "system/functionunitmapper.h"
#include "system/zonediscovery.h"
#include "testmain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QResource>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Walks the sample installation in --sim through the keys a desktop user
// presses: each route of tests/data/app/screenwalk.routes starts on the home
// page, its keys go through the application's key filter (the thread
// controller, the button handler, the QML root), and the page it ends on is
// grabbed and checked for what a user notices first: the page that loads, QML
// warnings, raw translation ids, texts cut by their box, empty values.
// The pictures land in <build>/screenwalk with an index.html.
namespace {

struct Route
{
    QString name;
    QStringList keys;
    QString page;
};

struct Shot
{
    QString language;
    QString route;
    QString keys;
    QString page;
    QString file;
};

const QHash<QString, int> &keyNames()
{
    static const QHash<QString, int> names{
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},     {"PageUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown}, {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},
        {"Delete", Qt::Key_Delete}, {"Shift", Qt::Key_Shift},   {"Alt", Qt::Key_Alt},
        {"0", Qt::Key_0},           {"1", Qt::Key_1},           {"2", Qt::Key_2},
        {"3", Qt::Key_3},           {"4", Qt::Key_4},           {"5", Qt::Key_5},
    };
    return names;
}

QString routesPath()
{
    return QStringLiteral(TAVRINO_SOURCE_DIR "/tests/data/app/screenwalk.routes");
}

// "name | keys | page" lines; "unreached | page | reason" lines name the
// pages no route reaches.
QList<Route> readRoutes(QStringList *unreached = nullptr)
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
        QStringList keys;
        for (const QString &token : fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // "Down*3" is three presses.
            const QStringList parts = token.split(QLatin1Char('*'));
            const int times = parts.size() > 1 ? parts[1].toInt() : 1;
            for (int i = 0; i < times; ++i)
                keys << parts[0];
        }
        routes.append({fields[0].trimmed(), keys, fields[2].trimmed()});
    }
    return routes;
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
    void walk_data();
    void walk();
    void switchToGerman();
    void walkInGerman_data() { walk_data(); }
    void walkInGerman() { walk(); }

private:
    static void press(int key);
    static void settle();
    static QString currentPage();
    bool goHome();

    std::unique_ptr<SimulationFiles> m_simulation;
    std::unique_ptr<FakeDeviceRoot> m_devices;
    QTemporaryDir m_settingsFolder;
    QString m_previousDirectory;
    std::unique_ptr<WalkApplication> m_application;
    QString m_language = QStringLiteral("en");
    QList<Shot> m_shots;
};

void TestScreenWalk::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(&recordWarnings);
    m_devices = std::make_unique<FakeDeviceRoot>();
    QFile sample(QStringLiteral(TAVRINO_BUILD_DIR "/CANDataPoints/CANDataPoints.csv"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    m_simulation = std::make_unique<SimulationFiles>(sample.readAll());
    m_previousDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_simulation->directory()));

    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    // The sample's device configuration beside the program: its installer code.
    QVERIFY(QFile::copy(QStringLiteral(TAVRINO_SOURCE_DIR "/resources/DeviceConfig.json"),
                        m_settingsFolder.filePath(QStringLiteral("DeviceConfig.json"))));
    // United Kingdom, English; date and time set: no first-run wizard.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::CountrySelected, QStringLiteral("224")));
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::LanguageSelected, QStringLiteral("31")));
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardTimeSet, QStringLiteral("true")));

    for (const char *bundle : {"translations", "branding", "common-resources"})
        QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/%1.rcc").arg(bundle)));
    registerScreens();
    m_application = std::make_unique<WalkApplication>(qApp);
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("MainScreen"), 30000);
    // The status bar's time comes with its first poll, 30 s after start-up:
    // the walk does not wait for it.
    auto *statusBar = qobject_cast<StatusBarModel *>(
        QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("StatusBarModel")).value<QObject *>());
    QVERIFY(statusBar);
    statusBar->slowUpdate();
    // The sample's active error may raise its popup at any time: going home
    // puts it away (Right), as a user would.
    QVERIFY(g_warnings.isEmpty());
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
        QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen walk</title></head><body>\n"
                                      "<p>Pages the sample cannot show are drawn on test fixtures: <a href=\"fixtures.html\">fixtures.html</a></p>\n"
                                      "<table>\n<tr><th>Page</th><th>Route</th><th>Keys</th><th>Language</th><th>Screen</th></tr>\n");
        for (const Shot &shot : qAsConst(m_shots)) {
            if (shot.file.isEmpty())
                continue;
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td><img src=\"%5\"></td></tr>\n")
                        .arg(shot.page.toHtmlEscaped(), shot.route.toHtmlEscaped(), shot.keys.toHtmlEscaped(),
                             shot.language, shot.file);
        }
        html += QStringLiteral("</table></body></html>\n");
        index.write(html.toUtf8());
    }
    m_application.reset();
    LocalTimeProvider::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    ZoneDiscovery::resetForTesting();
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
    QLocale::setDefault(QLocale::c());
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    QDir::setCurrent(m_previousDirectory);
    m_devices.reset();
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

void TestScreenWalk::settle()
{
    // The dial's steps play out in the root; then what the press queued
    // (pages pushed on the next turn, old ones released) runs.
    QObject *root = QtQuick1ApplicationViewer::instance()->rootObject();
    QElapsedTimer waited;
    waited.start();
    auto pending = [root] {
        return root && (root->property("pendingUpSteps").toInt() > 0 || root->property("pendingDownSteps").toInt() > 0);
    };
    while (pending() && waited.elapsed() < 2000)
        QTest::qWait(1);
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
    return currentPage() == QLatin1String("MainScreen");
}

void TestScreenWalk::routesNameEveryPage()
{
    QStringList unreached;
    const QList<Route> routes = readRoutes(&unreached);
    QVERIFY2(!routes.isEmpty(), qPrintable(routesPath()));
    // Every page a route ends on, and every page left out, is one the
    // program has.
    for (const Route &route : routes) {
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
    // A page left out is one the program has; a home tile that the sample
    // cannot show may stand there too.
    for (const QString &page : qAsConst(unreached)) {
        QVERIFY2(pages.contains(page) || TileFactory::instance().isRegistered(page),
                 qPrintable(QStringLiteral("unreached: no page or tile ") + page));
    }
    QSet<QString> covered;
    for (const Route &route : routes)
        covered << route.page;
    for (const QString &page : qAsConst(unreached))
        covered << page;
    QStringList missing;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        if (!covered.contains(it.key()))
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no route and no reason: ") + missing.join(QLatin1String(", "))));
}

void TestScreenWalk::walk_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("page");
    for (const Route &route : readRoutes()) {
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
    // the installer level leaves it behind, so the next one's "1" opens the
    // code entry again.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    QVERIFY2(goHome(), qPrintable(currentPage()));
    g_warnings.clear();
    for (const QString &key : keys)
        press(keyNames().value(key));
    QTRY_COMPARE(currentPage(), page);
    settle();
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString file = QStringLiteral("%1-%2.png").arg(m_language, name);
    const QStringList faults = recordPage(view, view->rootObject(), QStringLiteral(TAVRINO_BUILD_DIR "/screenwalk/") + file);
    m_shots.append({m_language, QString::fromLatin1(QTest::currentDataTag()), keys.join(QLatin1Char(' ')), page, file});

    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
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
        press(keyNames().value(key));
    QTRY_COMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(qtTrId("ACTION_NOT_AVAILABLE"), QStringLiteral("Diese Aktion ist jetzt nicht verfügbar"));
    m_language = QStringLiteral("de");
}

// The application reads its options from the process's arguments: it runs on
// the datapoint simulation.
static int TestScreenWalkMain(int argc, char **argv)
{
    std::vector<char *> applicationArguments(argv, argv + argc);
    char sim[] = "--sim";
    applicationArguments.push_back(sim);
    int applicationArgc = int(applicationArguments.size());
    applicationArguments.push_back(nullptr);
    // The pictures are taken from the X display the tests run on.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    QApplication application(applicationArgc, applicationArguments.data());
    TestScreenWalk test;
    return QTest::qExec(&test, argc, argv);
}
TAVRINO_TEST_ENTRY(TestScreenWalkMain)

#include "tst_screenwalk.moc"
