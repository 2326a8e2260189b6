/*
 * Drives ButtonHandler through dial turns, single presses, button combinations, very long presses
 * and display-brightness events. Each case checks two outputs: the calls logged by a recording QML
 * root, and the key events posted to the HMI event aggregator, which a listener collects into
 * m_keys. postedKeys and pushedPages each read and then clear their output, so a check sees only
 * what happened since the one before. init stores WizardCompleted as "true" and makes a fresh
 * handler, and many rows overwrite that entry to test the wizard gating. The load-test menu and
 * the access dialog come from factories registered in initTestCase.
 */
#include "app/accesshelper.h"
#include "app/buttonhandler.h"
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "eventrecorder.h"
#include "fakenode.h"
#include "fakenodeprovider.h"
#include "foundation/databasemanager.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "logcapture.h"
#include "recordingqmlroot.h"
#include "system/installationanswers.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Presses = QList<QPair<int, unsigned int>>;

namespace {

// A node that offers the load test, or not.
class LoadTestNode : public FakeNode
{
public:
    // Reports load-test support as given, and combinations add these nodes to m_nodes to decide
    // whether the load-test menu may open.
    LoadTestNode(uint8_t nodeId, bool supported)
        : FakeNode(0, nodeId)
        , supported(supported)
    {}
    bool isLoadTestSupported() override { return supported; }
    bool supported;
};

} // namespace

class TestButtonHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void dialAcceleration_data();
    void dialAcceleration();
    void dialOffWithoutThreshold();
    void buttons_data();
    void buttons();
    void longBackKeptFromTheWizard_data();
    void longBackKeptFromTheWizard();
    void criticalSectionDisablesInput();
    void brightnessStates_data();
    void brightnessStates();
    void dialClicker_data();
    void dialClicker();
    void lostEncoderIsShown();
    void publishedToQml();
    void combinations_data();
    void combinations();
    void loadTestMenuNotTwiceOnTop();
    void combinationsWhileInputIsDisabled();
    void veryLongPresses_data();
    void veryLongPresses();
    void veryLongPressWhileInputIsDisabled();

private:
    // The pages pushed since the last call, by name.
    QStringList pushedPages();

    // The keys posted to the hub since the last call.
    QList<int> postedKeys();

    QTemporaryDir m_settings;
    RecordingQmlRoot m_root;
    EventRecorder m_hub;
    // Keys of KeyPress events only, appended when the aggregator's posted events are delivered.
    QList<int> m_keys;
    std::unique_ptr<ButtonHandler> m_handler;
    LoadTestNode m_plainNode{1, false};
    LoadTestNode m_boiler{2, true};
    // The node list handed to the installation through InstallationAnswers, and cleanup empties
    // it.
    FakeNodeProvider m_nodes;
    // The nodes the load-test menu was made with.
    QList<INode *> m_loadTestNodes;
};

void TestButtonHandler::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Settings are kept in this temporary folder for the whole run.
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
    QmlRoot::setObject(&m_root);
    m_hub.setOnEvent([this](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            m_keys << static_cast<QKeyEvent *>(event)->key();
    });
    HMIEventAggregator::addListener(&m_hub);

    // The installation, the load-test menu and the access dialog, as the
    // layers above hand them in.
    InstallationAnswers answers;
    answers.nodes = &m_nodes;
    setInstallationAnswers(answers);
    // Records each node the load-test menu is built for and returns a bare model, so the tests can
    // check which node it got.
    ScreenModelFactory::instance().registerNodeModel(QStringLiteral("LoadTestDataModel"), [this](INode *node) {
        m_loadTestNodes << node;
        return std::make_shared<DataModel>(QStringLiteral("Load test"), QString());
    });
    // The first factory makes the screen that pushedPages reports as "CodeEntry", and the second
    // returns no screen.
    AccessHelper::instance().setDialogFactories(
        [] {
            return tavrino::make_unique<Screen>(std::make_shared<DataModel>(QStringLiteral("Code"), QString()),
                                                QStringLiteral("CodeEntry"));
        },
        [](std::function<void()>) { return std::unique_ptr<Screen>(); });
}

void TestButtonHandler::init()
{
    // Each test starts with the wizard marked completed, and the rows that test the wizard
    // overwrite this value.
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true")));
    m_handler = std::make_unique<ButtonHandler>(&NavigationManager::instance());
    m_root.clear();
    m_keys.clear();
}

void TestButtonHandler::cleanup()
{
    NavigationManager::instance().clearScreens();
    m_nodes.nodes.clear();
    m_loadTestNodes.clear();
    m_handler.reset();
    // Delivers the events still queued so none reaches the listener during the next test, and init
    // then clears m_keys.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

void TestButtonHandler::cleanupTestCase()
{
    HMIEventAggregator::removeListener(&m_hub);
    setInstallationAnswers(InstallationAnswers());
    ScreenModelFactory::instance().resetForTesting();
    AccessHelper::instance().setDialogFactories(nullptr, nullptr);
    QmlRoot::setObject(nullptr);
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

QList<int> TestButtonHandler::postedKeys()
{
    // Posted events are delivered only here, synchronously, and that is when the listener fills
    // m_keys.
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
    const QList<int> keys = m_keys;
    m_keys.clear();
    return keys;
}

void TestButtonHandler::dialAcceleration_data()
{
    // Dial events (button, count) in order, and what the root is called with.
    QTest::addColumn<Presses>("presses");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("keys");

    // Each event of count c gathers c + 0.2·c², so a single detent adds 1.2 and these twelve
    // gather 14.4.
    Presses twelveUp;
    for (int i = 0; i < 12; ++i)
        twelveUp << qMakePair(1, 1u);
    QTest::newRow("twelve detents make no step") << twelveUp << QStringList() << QList<int>();
    // The thirteenth detent brings the total to 15.6 and makes one step. One key is posted for
    // each call to the root, whatever its click count.
    QTest::newRow("the thirteenth makes one") << (Presses(twelveUp) << qMakePair(1, 1u))
                                              << QStringList{"upClicks 1"} << QList<int>{Qt::Key_Up};
    // Turning the other way drops the 14.4 gathered upward, and the 1.2 gathered downward makes no
    // step.
    QTest::newRow("a partial turn up is dropped when turning down")
        << (Presses(twelveUp) << qMakePair(2, 1u)) << QStringList() << QList<int>();
    // A count of 9 gathers 9 + 16.2 = 25.2 from zero and makes one step down, and the detent after
    // it makes none.
    QTest::newRow("turning down starts from 0")
        << (Presses(twelveUp) << qMakePair(2, 9u) << qMakePair(2, 1u)) << QStringList{"downClicks 1"}
        << QList<int>{Qt::Key_Down};
    QTest::newRow("a keyboard step (9)") << Presses{{1, 9u}} << QStringList{"upClicks 1"} << QList<int>{Qt::Key_Up};
    // A count of 30 gathers 30 + 180 = 210, which comes out as one call with 13 clicks and a
    // single key.
    QTest::newRow("a page (30) makes 13") << Presses{{2, 30u}} << QStringList{"downClicks 13"}
                                          << QList<int>{Qt::Key_Down};
    // 10 + 0.2 * 100 = 30: two steps need more than 30.
    QTest::newRow("30 is one step") << Presses{{1, 10u}} << QStringList{"upClicks 1"} << QList<int>{Qt::Key_Up};
    // The 14.4 from twelve detents plus 7 + 9.8 = 16.8 gives 31.2, just over the 30 that still
    // makes only one step.
    QTest::newRow("14.4 gathered and 16.8 are two")
        << (Presses(twelveUp) << qMakePair(1, 7u)) << QStringList{"upClicks 2"} << QList<int>{Qt::Key_Up};
    // Each count of 9 makes one step from 25.2, and the second one starts again rather than adding
    // to what the first left over.
    QTest::newRow("the remainder is dropped")
        << Presses{{1, 9u}, {1, 9u}} << QStringList{"upClicks 1", "upClicks 1"}
        << QList<int>{Qt::Key_Up, Qt::Key_Up};
}

void TestButtonHandler::dialAcceleration()
{
    QFETCH(Presses, presses);
    // Buttons 1 and 2 are the dial's up and down turns, and each entry is passed with press type 1
    // and its count.
    for (const auto &press : presses)
        m_handler->handleButtonPressed(press.first, 1, press.second);
    QTEST(m_root.log(), "calls");
    QTEST(postedKeys(), "keys");
}

void TestButtonHandler::dialOffWithoutThreshold()
{
    // A threshold of 0 turns dial handling off, so even a count of 30, which otherwise makes 13
    // steps, gives no call and no key.
    m_handler->setAccelerationThreshold(0);
    m_handler->handleButtonPressed(1, 1, 30);
    m_handler->handleButtonPressed(2, 1, 30);
    QVERIFY(m_root.log().isEmpty());
    QVERIFY(postedKeys().isEmpty());
    // Buttons still work.
    m_handler->handleButtonPressed(3, 1, 0);
    QCOMPARE(m_root.log(), QStringList{"buttonSelectPressed 1"});
}

void TestButtonHandler::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pressType");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("keys");
    // Buttons 3, 4 and 5 are select, back and menu, each posting its own key, and the press type
    // reaches the root unchanged. Buttons 0 and 6 do nothing.
    QTest::newRow("select") << 3 << 1 << QStringList{"buttonSelectPressed 1"} << QList<int>{Qt::Key_Return};
    QTest::newRow("long select") << 3 << 3 << QStringList{"buttonSelectPressed 3"} << QList<int>{Qt::Key_Return};
    QTest::newRow("back") << 4 << 1 << QStringList{"buttonBackPressed 1"} << QList<int>{Qt::Key_Left};
    QTest::newRow("menu") << 5 << 3 << QStringList{"buttonMenuPressed 3"} << QList<int>{Qt::Key_Delete};
    QTest::newRow("unknown 0") << 0 << 1 << QStringList() << QList<int>();
    QTest::newRow("unknown 6") << 6 << 1 << QStringList() << QList<int>();
}

void TestButtonHandler::buttons()
{
    QFETCH(int, button);
    QFETCH(int, pressType);
    m_handler->handleButtonPressed(button, pressType, 0);
    QTEST(m_root.log(), "calls");
    QTEST(postedKeys(), "keys");
}

void TestButtonHandler::longBackKeptFromTheWizard_data()
{
    QTest::addColumn<QString>("wizardCompleted");
    QTest::addColumn<int>("pressType");
    QTest::addColumn<QStringList>("calls");
    // Only the exact text "true" counts as a completed wizard, so an empty entry or "True" blocks
    // a long back just as "false" does.
    QTest::newRow("long, wizard running") << "false" << 3 << QStringList();
    QTest::newRow("long, not set") << "" << 3 << QStringList();
    QTest::newRow("long, True is not true") << "True" << 3 << QStringList();
    QTest::newRow("short, wizard running") << "false" << 1 << QStringList{"buttonBackPressed 1"};
    QTest::newRow("long, wizard completed") << "true" << 3 << QStringList{"buttonBackPressed 3"};
}

void TestButtonHandler::longBackKeptFromTheWizard()
{
    QFETCH(QString, wizardCompleted);
    QFETCH(int, pressType);
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, wizardCompleted));
    m_handler->handleButtonPressed(4, pressType, 0);
    QTEST(m_root.log(), "calls");
    // The hub hears of the press in every case.
    QCOMPARE(postedKeys(), QList<int>{Qt::Key_Left});
}

void TestButtonHandler::criticalSectionDisablesInput()
{
    NavigationManager::instance().enterCriticalSection();
    QVERIFY(m_handler->isButtonInputDisabled());
    {
        LogCapture log;
        // One warning is logged per event, so the select press plus 13 detents make 14.
        m_handler->handleButtonPressed(3, 1, 0);
        for (int i = 0; i < 13; ++i)
            m_handler->handleButtonPressed(1, 1, 1);
        const QStringList warnings = log.linesContaining(QStringLiteral("[Button input disabled]"));
        QCOMPARE(warnings.size(), 14);
        QVERIFY(warnings.first().contains(QStringLiteral("WARNING")));
    }
    // The root is never called, but the thirteenth detent still brings the total to 15.6 and
    // completes a step, which is why one Up key follows the Return.
    QVERIFY(m_root.log().isEmpty());
    // The dial still gathers, and the hub still hears of the presses.
    QCOMPARE(postedKeys(), (QList<int>{Qt::Key_Return, Qt::Key_Up}));

    NavigationManager::instance().leaveCriticalSection();
    m_handler->handleButtonPressed(3, 1, 0);
    QCOMPARE(m_root.log(), QStringList{"buttonSelectPressed 1"});
}

void TestButtonHandler::brightnessStates_data()
{
    // States 0 and 1 disable input and state 3 enables it, whichever way the handler was set
    // before.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("disabledAfter");
    // Each starts from disabled and from enabled in turn.
    QTest::newRow("faded to black") << 0 << true;
    QTest::newRow("fading") << 1 << true;
    QTest::newRow("input on again") << 3 << false;
}

void TestButtonHandler::brightnessStates()
{
    QFETCH(int, state);
    QFETCH(bool, disabledAfter);
    for (bool before : {false, true}) {
        before ? m_handler->disableButtonInput() : m_handler->enableButtonInput();
        // The event reaches the handler only once the aggregator's posted events are sent.
        HMIEventAggregator::postEvent(new DisplayBrightnessEvent(state), 0);
        QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
        QCOMPARE(m_handler->isButtonInputDisabled(), disabledAfter);
    }
    // Reactivated (2) changes nothing.
    for (bool before : {false, true}) {
        before ? m_handler->disableButtonInput() : m_handler->enableButtonInput();
        HMIEventAggregator::postEvent(new DisplayBrightnessEvent(2), 0);
        QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
        QCOMPARE(m_handler->isButtonInputDisabled(), before);
    }
}

void TestButtonHandler::dialClicker_data()
{
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<int>("clicks");
    // MakeClick fires once for a map that has a "makeClick" key, whatever its value, and fires
    // nothing for another key or a value that is not a map.
    QTest::newRow("makeClick") << QVariant(QVariantMap{{"makeClick", true}}) << 1;
    QTest::newRow("makeClick with any value") << QVariant(QVariantMap{{"makeClick", 0}}) << 1;
    QTest::newRow("another key") << QVariant(QVariantMap{{"click", true}}) << 0;
    QTest::newRow("no map") << QVariant(QStringLiteral("makeClick")) << 0;
}

void TestButtonHandler::dialClicker()
{
    QFETCH(QVariant, request);
    QSignalSpy clicks(m_handler.get(), &ButtonHandler::MakeClick);
    // As the screens send it, through the root.
    emit m_root.emitDialEvent(request);
    QTEST(clicks.count(), "clicks");
}

void TestButtonHandler::lostEncoderIsShown()
{
    // A screen to show the notification on.
    NavigationManager &navigation = NavigationManager::instance();
    // The notification needs a shown screen, and the root log is cleared so that only the
    // notification call is compared.
    navigation.showConnectToBusScreen();
    m_root.clear();
    m_handler->handleMagEncoderCrashed();
    QCOMPARE(m_root.log(), QStringList{QStringLiteral("setNotificationText 2 %1 5000")
                                           .arg(qtTrId("ERROR_ROTARY_KNOB_DISCONNECTED"))});
    navigation.clearScreens();
}

void TestButtonHandler::publishedToQml()
{
    QObject *published = qvariant_cast<QObject *>(
        QtQuick1ApplicationViewer::instance()->rootContext()->contextProperty(QStringLiteral("ButtonHandler")));
    // The context property holds the handler made in this test's init.
    QCOMPARE(published, m_handler.get());
}

QStringList TestButtonHandler::pushedPages()
{
    QStringList pages;
    for (const QString &call : m_root.log()) {
        // Keeps the file name without its extension, so "loadPage qrc:/qml/ConnectToBusScreen.qml"
        // gives "ConnectToBusScreen".
        if (call.startsWith(QLatin1String("loadPage ")))
            pages << call.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    }
    m_root.clear();
    return pages;
}

void TestButtonHandler::combinations_data()
{
    QTest::addColumn<QString>("wizardCompleted");
    QTest::addColumn<bool>("nodeOffersLoadTest");
    QTest::addColumn<QVector<int>>("buttons");
    QTest::addColumn<QStringList>("pages");
    const QVector<int> menuSelect{5, 3};
    const QVector<int> menuBack{5, 4};
    // Menu with select opens the code-entry dialog in either order. Menu with back opens the
    // load-test menu only if some node offers it. Select with back opens nothing, and an
    // incomplete wizard blocks both.
    QTest::newRow("menu and select") << "true" << true << menuSelect << QStringList{"CodeEntry"};
    QTest::newRow("select and menu") << "true" << true << QVector<int>{3, 5} << QStringList{"CodeEntry"};
    QTest::newRow("menu and back") << "true" << true << menuBack << QStringList{"LoadTestMenuScreen"};
    QTest::newRow("menu and back, no load test") << "true" << false << menuBack << QStringList();
    // With all three buttons held, the dialog is pushed before the load-test menu.
    QTest::newRow("all three: the dialog first")
        << "true" << true << QVector<int>{3, 4, 5} << QStringList{"CodeEntry", "LoadTestMenuScreen"};
    QTest::newRow("select and back") << "true" << true << QVector<int>{3, 4} << QStringList();
    QTest::newRow("menu and select, wizard running") << "false" << true << menuSelect << QStringList();
    QTest::newRow("menu and back, wizard running") << "false" << true << menuBack << QStringList();
    QTest::newRow("menu and back, entry not set") << "" << true << menuBack << QStringList();
}

void TestButtonHandler::combinations()
{
    QFETCH(QString, wizardCompleted);
    QFETCH(bool, nodeOffersLoadTest);
    QFETCH(QVector<int>, buttons);
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, wizardCompleted));
    // Some active node has to offer it.
    m_nodes.nodes << &m_plainNode;
    // The plain node is always added, so any load-test menu comes from the boiler alone.
    if (nodeOffersLoadTest)
        m_nodes.nodes << &m_boiler;

    // The whole combination is passed at once as a vector of button ids.
    m_handler->handleButtonPressed(buttons);
    QTEST(pushedPages(), "pages");
    // The load-test menu starts without a node.
    for (INode *node : m_loadTestNodes)
        QVERIFY(!node);
    // Neither a key nor a button function: the screens are not told.
    QVERIFY(postedKeys().isEmpty());
}

void TestButtonHandler::loadTestMenuNotTwiceOnTop()
{
    m_nodes.nodes << &m_boiler;
    m_handler->handleButtonPressed(QVector<int>{5, 4});
    // The same pair in the other order, while the menu is on top, pushes nothing and does not call
    // the factory again.
    m_handler->handleButtonPressed(QVector<int>{4, 5});
    QCOMPARE(pushedPages(), QStringList{"LoadTestMenuScreen"});
    QCOMPARE(m_loadTestNodes.size(), 1);
    // Once another screen covers it, it may come again.
    m_handler->handleButtonPressed(QVector<int>{5, 3});
    m_handler->handleButtonPressed(QVector<int>{5, 4});
    QCOMPARE(pushedPages(), (QStringList{"CodeEntry", "LoadTestMenuScreen"}));
}

void TestButtonHandler::combinationsWhileInputIsDisabled()
{
    m_nodes.nodes << &m_boiler;
    m_handler->disableButtonInput();
    LogCapture log;
    m_handler->handleButtonPressed(QVector<int>{3, 4, 5});
    // Unlike a single press, a combination dropped while input is disabled logs no line with the
    // "Tavrino:" prefix.
    QVERIFY(pushedPages().isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("Tavrino:")).isEmpty());
}

void TestButtonHandler::veryLongPresses_data()
{
    QTest::addColumn<QString>("wizardCompleted");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("wizardCompletedAfter");
    // A very long select reaches the root whatever the wizard state. A very long menu opens the
    // connect-to-bus screen and marks the wizard completed, but only while the entry is not
    // exactly "true". Back and up do nothing.
    QTest::newRow("select") << "true" << 3 << QStringList{"buttonVeryLongSelectPressed"} << "true";
    QTest::newRow("select, wizard running") << "false" << 3 << QStringList{"buttonVeryLongSelectPressed"} << "false";
    QTest::newRow("menu, wizard running")
        << "false" << 5 << QStringList{"loadPage qrc:/qml/ConnectToBusScreen.qml"} << "true";
    QTest::newRow("menu, entry not set") << "" << 5 << QStringList{"loadPage qrc:/qml/ConnectToBusScreen.qml"}
                                         << "true";
    QTest::newRow("menu") << "true" << 5 << QStringList() << "true";
    QTest::newRow("back") << "false" << 4 << QStringList() << "false";
    QTest::newRow("up") << "false" << 1 << QStringList() << "false";
}

void TestButtonHandler::veryLongPresses()
{
    QFETCH(QString, wizardCompleted);
    QFETCH(int, button);
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, wizardCompleted));
    LogCapture log;
    m_handler->handleButtonVeryLongPressed(button);
    QTEST(m_root.log(), "calls");
    QTEST(DatabaseManager::instance().getValue(DbEntry::WizardCompleted), "wizardCompletedAfter");
    // The connection log line is expected exactly when the menu press loaded the connect-to-bus
    // page.
    const bool connecting = !m_root.log().isEmpty() && button == 5;
    // The connection starts at once, and lets the buttons act again.
    QCOMPARE(log.contains(QStringLiteral("[Connecting to bus]")), connecting);
    // No case leaves input disabled, and none posts a key.
    QVERIFY(!m_handler->isButtonInputDisabled());
    QVERIFY(postedKeys().isEmpty());
}

void TestButtonHandler::veryLongPressWhileInputIsDisabled()
{
    QVERIFY(DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("false")));
    m_handler->disableButtonInput();
    // Select and menu are the very long presses that act when input is enabled, and here each
    // gives exactly one warning.
    for (int button : {3, 5}) {
        LogCapture log;
        m_handler->handleButtonVeryLongPressed(button);
        const QStringList lines = log.linesContaining(QStringLiteral("Tavrino:"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("WARNING")));
        QVERIFY(lines.first().contains(QStringLiteral("[Button input disabled]")));
    }
    QVERIFY(m_root.log().isEmpty());
    // The menu press did not mark the wizard completed.
    QCOMPARE(DatabaseManager::instance().getValue(DbEntry::WizardCompleted), QStringLiteral("false"));
}

TAVRINO_TEST_MAIN(TestButtonHandler)
#include "tst_buttonhandler.moc"
