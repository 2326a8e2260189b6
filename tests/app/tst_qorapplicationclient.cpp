/*
 * Tests QorApplicationClient through one shared client that initTestCase builds, sets up and
 * activates, and that every test then reuses. The entry file contextprobe.qml stores the context
 * properties it found at creation in a "seen" map on its root object. TestClient records each
 * overridden hook in `calls`, so tests can check the order of the lifecycle hooks. QtTest runs the
 * slots in the order they are declared, and the order matters here.
 * setupLoadsEntryFileThenInitialises needs `calls` before restartEndsLoopWith111 clears it, and
 * engineQuitEndsLoopWith0 shows the view again so later tests find it visible.
 */
#include "app/languageloader.h"
#include "app/qmlroot.h"
#include "app/qorapplicationclient.h"
#include "app/qtquick1applicationviewer.h"
#include "bus/canipmessagehandler.h"
#include "dictionary/calculationhelper.h"
#include "foundation/installermode.h"
#include "fakedatabasemanager.h"
#include "logcapture.h"
#include "testmain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

namespace {

// A product class that records its call-backs.
class TestClient : public QorApplicationClient
{
public:
    // Hands the base class qApp and the probe entry file from the test data directory.
    TestClient()
        : QorApplicationClient(qApp, QStringLiteral(TAVRINO_TEST_DATA_DIR "/app/contextprobe.qml"))
    {}

    // Names of the overridden hooks, in the order the base class invoked them.
    QStringList calls;
    // Snapshot taken inside On_initialize: true only if the viewer already had a root object,
    // meaning the entry file loaded before the hook ran.
    bool entryFileLoadedAtInitialize = false;
    bool heartbeaterAtInitialize = false;
    // Holds only KeyPress events aimed at the viewer singleton; every other event passes through
    // unrecorded.
    QList<QEvent::Type> filteredEvents;

    // Records the event and then forwards it, so the base class still decides whether the event is
    // consumed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QtQuick1ApplicationViewer::instance() && event->type() == QEvent::KeyPress)
            filteredEvents.append(event->type());
        return QorApplicationClient::eventFilter(watched, event);
    }

protected:
    void cleanUp() override { calls << QStringLiteral("cleanUp"); }
    void On_initialize() override
    {
        calls << QStringLiteral("On_initialize");
        entryFileLoadedAtInitialize = QtQuick1ApplicationViewer::instance()->rootObject() != nullptr;
        // True when the heartbeater already exists when initialisation runs.
        heartbeaterAtInitialize = heartbeater() != nullptr;
    }
    void On_active() override { calls << QStringLiteral("On_active"); }
    void On_shutdown() override { calls << QStringLiteral("On_shutdown"); }
};

// Counts the evaluations of the bindings that call it.
class EvaluationCounter : public QObject
{
    Q_OBJECT
public:
    int evaluations = 0;
    // Returns its argument unchanged, so the binding's value equals the property, and each call
    // counts as one evaluation.
    Q_INVOKABLE QString seen(const QString &value)
    {
        ++evaluations;
        return value;
    }
};

} // namespace

class TestQorApplicationClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void setupLoadsEntryFileThenInitialises();
    void contextPropertiesBeforeEntryFile_data();
    void contextPropertiesBeforeEntryFile();
    void installerModeIconFollowsAccessLevel();
    void unchangedPropertyWakesNoBinding();
    void viewEventsPassTheClient();
    void restartEndsLoopWith111();
    void engineQuitEndsLoopWith0();
    void qmlWarningsAreLogged();
    void frameworkHooks();

private:
    QQuickItem *root() const { return QtQuick1ApplicationViewer::instance()->rootObject(); }

    // Owned here for the whole run and destroyed only in cleanupTestCase.
    std::unique_ptr<TestClient> m_client;
};

void TestQorApplicationClient::initTestCase()
{
    m_client = std::make_unique<TestClient>();
    // setup must come before activate; the first test then expects exactly the hooks these two
    // calls produced.
    m_client->setup();
    m_client->activate();
    QVERIFY(root());
}

void TestQorApplicationClient::cleanupTestCase()
{
    m_client.reset();
}

void TestQorApplicationClient::setupLoadsEntryFileThenInitialises()
{
    // Exactly these two hooks, in this order; no shutdown or cleanUp has happened yet.
    QCOMPARE(m_client->calls, (QStringList{"On_initialize", "On_active"}));
    QVERIFY(m_client->entryFileLoadedAtInitialize);
    QVERIFY(m_client->heartbeaterAtInitialize);
    QVERIFY(QtQuick1ApplicationViewer::instance()->isVisible());
}

void TestQorApplicationClient::contextPropertiesBeforeEntryFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    // Each row gives a property name and the value the entry file must have seen when it was
    // created.
    QTest::newRow("resourcePath") << "resourcePath" << QVariant(QStringLiteral("qrc:/resources/"));
    QTest::newRow("installerModeIcon") << "installerModeIcon" << QVariant(0);
    QTest::newRow("applianceState_errorStatus1") << "applianceState_errorStatus1" << QVariant(255);
    QTest::newRow("screenTitle") << "screenTitle" << QVariant(QString());
    QTest::newRow("childLockActive") << "childLockActive" << QVariant(false);
    QTest::newRow("currentLocalTime") << "currentLocalTime" << QVariant(QString());
    QTest::newRow("applianceState_serviceRequired") << "applianceState_serviceRequired" << QVariant(false);
    QTest::newRow("statusBarTitle") << "statusBarTitle" << QVariant(QString());
    QTest::newRow("xelbusNodeIds") << "xelbusNodeIds" << QVariant(0);
    QTest::newRow("applianceState_parApDhwEnabled") << "applianceState_parApDhwEnabled" << QVariant(false);
    QTest::newRow("applianceState_varFlameOn") << "applianceState_varFlameOn" << QVariant(false);
    QTest::newRow("applianceState_airBleedingActive") << "applianceState_airBleedingActive" << QVariant(false);
    QTest::newRow("applianceState_kvoCodeErrorActive") << "applianceState_kvoCodeErrorActive" << QVariant(false);
    // Objects: compared by identity.
    QTest::newRow("installerMode") << "installerMode"
                                   << QVariant::fromValue<QObject *>(&InstallerMode::instance());
    QTest::newRow("CalculationHelper") << "CalculationHelper"
                                       << QVariant::fromValue<QObject *>(&CalculationHelper::instance());
    QTest::newRow("LanguageLoader") << "LanguageLoader"
                                    << QVariant::fromValue<QObject *>(&LanguageLoader::instance());
    // The empty expected value is not compared; the test special-cases "qor" and compares it to
    // the client itself.
    QTest::newRow("qor") << "qor" << QVariant();
    // A row whose expected value is a null object pointer still counts as an object row, so the
    // published property must exist but be null.
    QTest::newRow("dataModel") << "dataModel" << QVariant::fromValue<QObject *>(nullptr);
    // Published later by the parts that own them; present, empty, from the start.
    QTest::newRow("applianceState_autoFillingStatus") << "applianceState_autoFillingStatus" << QVariant(false);
    QTest::newRow("navigationManager") << "navigationManager" << QVariant::fromValue<QObject *>(nullptr);
    QTest::newRow("StatusBarModel") << "StatusBarModel" << QVariant::fromValue<QObject *>(nullptr);
    QTest::newRow("ButtonHandler") << "ButtonHandler" << QVariant::fromValue<QObject *>(nullptr);
}

void TestQorApplicationClient::contextPropertiesBeforeEntryFile()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);

    // What the entry file saw when it was created.
    const QVariantMap seen = root()->property("seen").toMap();
    QVERIFY2(seen.contains(name), qPrintable(name));
    const QVariant value = seen.value(name);
    // The probe records "<missing>" for a name that was not yet a context property when the entry
    // file was created.
    QVERIFY2(value != QVariant(QStringLiteral("<missing>")), qPrintable(name + " was not published yet"));

    if (name == QLatin1String("qor")) {
        QCOMPARE(value.value<QObject *>(), static_cast<QObject *>(m_client.get()));
    } else if (expected.userType() == QMetaType::QObjectStar) {
        QCOMPARE(value.value<QObject *>(), expected.value<QObject *>());
    } else {
        // Numbers read back from QML may arrive as Double, so 255.0 is converted to int to match
        // QVariant(255).
        QCOMPARE(value.userType() == QMetaType::Double ? QVariant(value.toInt()) : value, expected);
    }
}

// Listeners of accessModeChangedTo run before the level is published; those of
// accessModeChanged, and QML bindings, already see the new level.
void TestQorApplicationClient::installerModeIconFollowsAccessLevel()
{
    InstallerMode &mode = InstallerMode::instance();
    // Starting from User, the icon and the binding both read 1.
    mode.setAccessMode(InstallerModeType::User);
    QtQuick1ApplicationViewer *viewer = QtQuick1ApplicationViewer::instance();
    auto publishedIcon = [viewer] {
        return viewer->rootContext()->contextProperty(QStringLiteral("installerModeIcon")).toInt();
    };

    QQmlComponent component(viewer->engine());
    component.setData("import QtQuick 2.0\nQtObject { property int icon: installerModeIcon }", QUrl());
    // Created in the root context so that it binds directly to the published installerModeIcon.
    QScopedPointer<QObject> binding(component.create(viewer->rootContext()));
    QVERIFY2(binding, qPrintable(component.errorString()));
    QCOMPARE(binding->property("icon").toInt(), 1);

    QStringList events;
    QMetaObject::Connection to = connect(&mode, &InstallerMode::accessModeChangedTo,
                                         [&](InstallerModeType::InstallerModeEnum m) {
                                             events << QStringLiteral("to %1 icon %2").arg(m).arg(publishedIcon());
                                         });
    QMetaObject::Connection changed = connect(&mode, &InstallerMode::accessModeChanged, [&] {
        events << QStringLiteral("changed icon %1 binding %2").arg(publishedIcon()).arg(binding->property("icon").toInt());
    });

    // Trace: accessModeChangedTo fires while the icon still reads 1, then accessModeChanged sees
    // icon and binding both at 5.
    mode.setAccessMode(InstallerModeType::Chimney);
    // Setting the same mode again still emits both signals, as the four expected entries show, but
    // the icon is already 5 at the first one.
    mode.setAccessMode(InstallerModeType::Chimney);
    disconnect(to);
    disconnect(changed);

    QCOMPARE(events, QStringList({QStringLiteral("to 5 icon 1"), QStringLiteral("changed icon 5 binding 5"),
                                  QStringLiteral("to 5 icon 5"), QStringLiteral("changed icon 5 binding 5")}));
    // Changing the navigation mode leaves the icon alone; it follows only the access level.
    mode.setNavigationMode(InstallerModeType::PL5);
    QCOMPARE(publishedIcon(), 5);
    mode.setAccessMode(InstallerModeType::User);
    QCOMPARE(publishedIcon(), 1);
}

// A binding on a root-context property is evaluated again only when the
// property's value changes, whoever sets it how often.
void TestQorApplicationClient::unchangedPropertyWakesNoBinding()
{
    EvaluationCounter counter;
    // A child context keeps "counter" out of the root context. Reverse destruction order tears
    // down reader before context and counter.
    QQmlContext context(QtQuick1ApplicationViewer::instance()->rootContext());
    context.setContextProperty(QStringLiteral("counter"), &counter);
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData("import QtQuick 2.5\n"
                      "QtObject { property string title: counter.seen(statusBarTitle) }",
                      QUrl());
    std::unique_ptr<QObject> reader(component.create(&context));
    QVERIFY2(reader, qPrintable(component.errorString()));
    // Baseline from creation, so later counts measure only re-evaluations.
    const int first = counter.evaluations;

    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QStringLiteral("Menu"));
    QCOMPARE(counter.evaluations, first + 1);
    QCOMPARE(reader->property("title").toString(), QStringLiteral("Menu"));
    // Publishing the same value again must not re-run the binding; the count stays at first + 1.
    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QStringLiteral("Menu"));
    QCOMPARE(counter.evaluations, first + 1);
    // An empty string differs from "Menu", so this counts as a change and the binding runs once
    // more.
    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QString());
    QCOMPARE(counter.evaluations, first + 2);
    QCOMPARE(reader->property("title").toString(), QString());
}

void TestQorApplicationClient::viewEventsPassTheClient()
{
    m_client->filteredEvents.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent delivers synchronously through the installed filters, so the count can be checked
    // at once; exactly 1 shows the client sees each event a single time.
    QCoreApplication::sendEvent(QtQuick1ApplicationViewer::instance(), &press);
    QCOMPARE(m_client->filteredEvents.size(), 1);
}

void TestQorApplicationClient::restartEndsLoopWith111()
{
    m_client->calls.clear();
    // The zero-delay timer runs only once exec's loop is spinning, and it is tied to the client so
    // it is dropped if the client is destroyed first.
    QTimer::singleShot(0, m_client.get(), [this] { m_client->restart(); });
    QCOMPARE(m_client->exec(), 111);
    // A restart runs On_shutdown before cleanUp.
    QCOMPARE(m_client->calls, (QStringList{"On_shutdown", "cleanUp"}));
}

void TestQorApplicationClient::engineQuitEndsLoopWith0()
{
    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();
    QVERIFY(view->isVisible());
    // The entry file quits the engine: the view closes, and with the last
    // window closed the loop ends normally.
    QMetaObject::invokeMethod(root(), "quitApplication", Qt::QueuedConnection);
    QCOMPARE(m_client->exec(), 0);
    QVERIFY(!view->isVisible());
    // Shows the view again, because closing it would break every later test that expects a visible
    // viewer.
    view->showExpanded();
}

void TestQorApplicationClient::qmlWarningsAreLogged()
{
    LogCapture log;
    // invokeMethod returns false if cWarn is not invokable. The non-ASCII text checks that the
    // message reaches the log intact.
    QVERIFY(QMetaObject::invokeMethod(m_client.get(), "cWarn", Q_ARG(QString, QStringLiteral("Grüße from QML"))));
    const QStringList lines = log.linesContaining(QStringLiteral("[QML: Grüße from QML]"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
    QVERIFY(lines.first().contains(QStringLiteral("cWarn()")));
}

void TestQorApplicationClient::frameworkHooks()
{
    // -1 is the state the base class reports; this subclass sets none.
    QCOMPARE(m_client->getCurrentState(), -1);
    // Messages that the base class does not handle produce an empty reply.
    QVERIFY(m_client->OnProcessCANIP(QStringLiteral("sender"), "handle", 1, "payload").isEmpty());

    // Framework events go to the CANIP message handler.
    FakeDatabaseManager settings;
    CANIPMessageHandler *handler = CANIPMessageHandler::instance();
    // The fake manager captures settings writes. It lives on the stack, so the handler is reset at
    // the end, before the fake goes out of scope.
    handler->setDatabaseManager(&settings);
    QSignalSpy events(handler, &CANIPMessageHandler::CANIPEventReceived);
    // The update-success broadcast is turned into a settings write and is not forwarded as a CANIP
    // event.
    QVERIFY(m_client->OnProcessEvent(QStringLiteral("UPDATEMANAGER.BROADCAST.UPDATESUCCESSFULL"), "x").isEmpty());
    QCOMPARE(settings.values.value(DbEntry::UpdateSuccess), QString("true"));
    QCOMPARE(events.count(), 0);
    // Other event names are forwarded as one event carrying the original payload.
    QVERIFY(m_client->OnProcessEvent(QStringLiteral("ZUV.ANY"), "payload").isEmpty());
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).value<CANIPEventMessage>().payload, QByteArray("payload"));
    CANIPMessageHandler::resetForTesting();
}

// Generates main for this test class; the moc include after it supplies the Q_OBJECT code defined
// in this file.
TAVRINO_TEST_MAIN(TestQorApplicationClient)
#include "tst_qorapplicationclient.moc"
