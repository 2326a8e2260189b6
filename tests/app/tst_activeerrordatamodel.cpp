#include "app/activeerrordatamodel.h"
#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "appliance/errorpriorityevent.h"
#include "commandnode.h"
#include "datapointbench.h"
#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointstring.h"
#include "dictionary/obdmetadatapoint.h"
#include "eventrecorder.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/makeunique.h"
#include "foundation/userattentionevent.h"
#include "hardware/vx7peripheralcontroller.h"
#include "listednode.h"
#include "recordingqmlroot.h"
#include "system/errorentry.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A plain screen to go back to, or to cover the popup with.
class PlainModel : public DataModel
{
    Q_OBJECT
public:
    PlainModel()
        : DataModel(QStringLiteral("Plain"), QString())
    {}
};

} // namespace

class TestActiveErrorDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sameEntryRebuildsTheRows();
    void rowsNeedAMasterNode();
    void resetLockingError_data();
    void resetLockingError();
    void followsTheLedWhileOnTop();
    void clearedErrorOnEntryClosesThePopup();

private:
    void post(ErrorEntry *entry);
    std::shared_ptr<ActiveErrorDataModel> showPopup();
    QStringList notifications() const;

    QTemporaryDir m_settingsFolder;
    RecordingQmlRoot m_root;
    DataPointBench m_bench{0, 1};
    ObdMetaDataPointEnum m_iconEntry;
    ObdMetaDataPointString m_phoneEntry;
    std::unique_ptr<MetaDataPointEnum> m_icon;
    std::unique_ptr<MetaDataPointString> m_phone;
    std::unique_ptr<ListedNode> m_master;
    CommandNode m_errorNode;
    // One entry is reused and overwritten, the way the error handler does it.
    ErrorEntry m_current;
};

void TestActiveErrorDataModel::initTestCase()
{
    // The dictionary is opened once for all tests and closed in cleanupTestCase.
    QVERIFY(openSampleDictionary());
    QVERIFY(m_settingsFolder.isValid());
    JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    QmlRoot::setObject(&m_root);

    // The installer's details: an icon choice and a telephone number.
    m_iconEntry.Index = 0x304A;
    m_iconEntry.EnumName = QStringLiteral("ZoneIconType");
    m_phoneEntry.Index = 0x304B;
    m_phoneEntry.Length = 16;
}

void TestActiveErrorDataModel::init()
{
    m_bench.setUp();
    m_bench.bus.setValue(0, 1, 0x304A, 0, hex("02"));
    // The length 12 takes the literal's eleven characters plus its terminating zero byte.
    m_bench.bus.setValue(0, 1, 0x304B, 0, QByteArray("0301 234567", 12));
    m_icon = m_bench.make<MetaDataPointEnum>(&m_iconEntry);
    m_phone = m_bench.make<MetaDataPointString>(&m_phoneEntry);
    m_master = std::make_unique<ListedNode>(0, 1);
    // Keys are index·256 plus the sub-index, so 0x304A at sub-index 0 gives 0x304A00.
    m_master->dataPoints.insert(0x304A * 256, m_icon.get());
    m_master->dataPoints.insert(0x304B * 256, m_phone.get());
    FunctionUnitMapper::instance()->addNode(m_master.get());

    // The defaults are group 1, code 10 and priority 0. The reset rows show that priority 0 counts
    // as a lockout and 3 does not.
    m_current.clear();
    m_current.setNode(&m_errorNode);
    m_current.setErrorGroup(1);
    m_current.setErrorCode(10);
    m_current.setErrorPriority(0);
    m_errorNode.sent.clear();
    // The command node accepts by default; the refused row turns that off.
    m_errorNode.accepts = true;
    m_root.clear();
}

void TestActiveErrorDataModel::cleanup()
{
    NavigationManager::instance().clearScreens();
    QCoreApplication::processEvents();
    // Objects queued with deleteLater by closed screens are removed before the hub and mapper are
    // reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HMIEventAggregator::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    // The mapper is reset before the node it was given is destroyed. The datapoints go before the
    // bench that made them.
    m_master.reset();
    m_icon.reset();
    m_phone.reset();
    m_bench.tearDown();
}

void TestActiveErrorDataModel::cleanupTestCase()
{
    QmlRoot::setObject(nullptr);
    closeSampleDictionary();
}

void TestActiveErrorDataModel::post(ErrorEntry *entry)
{
    // Delivers the event at once, so each post is seen before the next line runs.
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(entry), 0);
    QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
}

std::shared_ptr<ActiveErrorDataModel> TestActiveErrorDataModel::showPopup()
{
    NavigationManager &navigation = NavigationManager::instance();
    // A plain MainScreen sits under the popup, giving the popup somewhere to close back to.
    navigation.showScreen(tavrino::make_unique<Screen>(std::make_shared<PlainModel>(), QStringLiteral("MainScreen")),
                          NavigationRequest(10, nullptr));
    auto popup = std::make_shared<ActiveErrorDataModel>(false);
    navigation.showScreen(tavrino::make_unique<Screen>(popup, QStringLiteral("ErrorPopup")),
                          NavigationRequest(1, nullptr));
    return popup;
}

QStringList TestActiveErrorDataModel::notifications() const
{
    return m_root.log().filter(QStringLiteral("setNotificationText"));
}

// The error handler overwrites its one entry in place and posts it again:
// the popup keeps the entry but builds its rows anew each time.
void TestActiveErrorDataModel::sameEntryRebuildsTheRows()
{
    std::shared_ptr<ActiveErrorDataModel> popup = showPopup();
    QSignalSpy changed(popup.get(), &ActiveErrorDataModel::currentErrorChanged);
    QSignalSpy rows(popup.get(), &DataModel::menuItemsChanged);

    // The first post gives two rows, the icon then the string, and both are read-only.
    post(&m_current);
    QCOMPARE(popup->currentError(), &m_current);
    QCOMPARE(popup->menuItems().size(), 2);
    const QList<QObject *> first = popup->menuItems();
    QCOMPARE(QString::fromLatin1(first.at(0)->metaObject()->className()),
             QStringLiteral("MetaDataPointRepresentationIcon"));
    QCOMPARE(QString::fromLatin1(first.at(1)->metaObject()->className()),
             QStringLiteral("MetaDataPointRepresentationString"));
    for (QObject *row : first)
        QVERIFY(row->property("readOnly").toBool());

    m_current.setErrorCode(11);
    post(&m_current);
    // Only the first post changes the current entry. Posting the same pointer again emits nothing
    // more, yet the rows are still rebuilt.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(popup->menuItems().size(), 2);
    // A different row object shows the rows were made anew rather than updated.
    QVERIFY(popup->menuItems().at(0) != first.at(0));
    QVERIFY(rows.count() >= 3); // built, emptied, built again
}

void TestActiveErrorDataModel::rowsNeedAMasterNode()
{
    std::shared_ptr<ActiveErrorDataModel> popup = showPopup();
    // Only node 1 of line 0 is the master.
    FunctionUnitMapper::resetForTesting();
    ListedNode other(0, 4);
    other.dataPoints = m_master->dataPoints;
    FunctionUnitMapper::instance()->addNode(&other);
    post(&m_current);
    QCOMPARE(popup->currentError(), &m_current);
    QVERIFY(popup->menuItems().isEmpty());

    // A master without the details has no rows either.
    ListedNode bare(0, 1);
    // Adding a bare node 1 makes a master, but without details there are still no rows.
    FunctionUnitMapper::instance()->addNode(&bare);
    post(&m_current);
    QVERIFY(popup->menuItems().isEmpty());
    // The mapper must forget the locals other and bare before they go out of scope.
    FunctionUnitMapper::resetForTesting();
}

void TestActiveErrorDataModel::resetLockingError_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("shown");
    // The first number in each notification differs between resetting, success and failure.
    const QString resetting = "setNotificationText 1 " + qtTrId("LOCKING_ERROR_RESETTING_NOTIFICATION") + " 5000";
    // Priority 0 sends "31/1" to the error node whether or not it accepts. Only the reply decides
    // which second notification follows.
    QTest::newRow("lockout reset")
        << 0 << true << QStringList{"31/1"}
        << QStringList{resetting, "setNotificationText 0 " + qtTrId("LOCKING_ERROR_RESET_SUCCESFULLY_NOTIFICATION")
                                      + " 5000"};
    QTest::newRow("lockout reset refused")
        << 0 << false << QStringList{"31/1"}
        << QStringList{resetting,
                       "setNotificationText 2 " + qtTrId("LOCKING_ERROR_RESET_FAILED_NOTIFICATION") + " 5000"};
    QTest::newRow("no lockout") << 3 << true << QStringList{} << QStringList{};
}

void TestActiveErrorDataModel::resetLockingError()
{
    QFETCH(int, priority);
    QFETCH(bool, accepts);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, shown);
    std::shared_ptr<ActiveErrorDataModel> popup = showPopup();
    m_current.setErrorPriority(priority);
    m_errorNode.accepts = accepts;
    post(&m_current);
    // Clearing the recording here keeps only the notifications that the reset produces.
    m_root.clear();
    popup->resetLockingError();
    QCOMPARE(m_errorNode.sent, sent);
    QCOMPARE(notifications(), shown);
}

void TestActiveErrorDataModel::followsTheLedWhileOnTop()
{
    VX7PeripheralController &peripherals = VX7PeripheralController::instance();
    EventRecorder recorder;
    HMIEventAggregator::addListener(&recorder);
    // Each call delivers the hub's events, counts the attention requests and clears the recorder,
    // so it counts only since the previous call.
    const auto attentionRequests = [&recorder] {
        QCoreApplication::sendPostedEvents(&HMIEventAggregator::instance());
        const int count = recorder.count(UserAttentionEvent::eventType());
        recorder.clear();
        return count;
    };

    auto popup = std::make_shared<ActiveErrorDataModel>(false);
    QSignalSpy changed(popup.get(), &ActiveErrorDataModel::redLedStateChanged);
    // Not shown yet: not connected.
    emit peripherals.redLedStateChange(true);
    QCOMPARE(changed.count(), 0);

    NavigationManager &navigation = NavigationManager::instance();
    navigation.showScreen(tavrino::make_unique<Screen>(popup, QStringLiteral("ErrorPopup")),
                          NavigationRequest(1, nullptr));
    // Drains any requests caused by showing the popup.
    attentionRequests();
    emit peripherals.redLedStateChange(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(popup->redLedState());
    // Each LED signal while on top makes exactly one attention request.
    QCOMPARE(attentionRequests(), 1);
    // The same phase again still keeps the unit awake, but changes nothing.
    emit peripherals.redLedStateChange(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(attentionRequests(), 1);

    // Covered: the LED no longer reaches it.
    navigation.showScreen(tavrino::make_unique<Screen>(std::make_shared<PlainModel>(), QStringLiteral("MainScreen")),
                          NavigationRequest(10, nullptr));
    // Drains any requests caused by covering the popup.
    attentionRequests();
    emit peripherals.redLedStateChange(false);
    QCOMPARE(changed.count(), 1);
    // The state stays true because the false signal never reached the model.
    QVERIFY(popup->redLedState());
    QCOMPARE(attentionRequests(), 0);
    // The recorder is a local, so it must leave the hub before it is destroyed.
    HMIEventAggregator::removeListener(&recorder);
}

// The hub hands the last event over on entry, while the screen stack is
// still busy with the push: a cleared error must still close the popup.
void TestActiveErrorDataModel::clearedErrorOnEntryClosesThePopup()
{
    m_current.clear();
    // The cleared entry is posted before the popup exists. It reaches the popup only when the
    // popup is shown.
    post(&m_current);
    std::shared_ptr<ActiveErrorDataModel> popup = showPopup();
    QCOMPARE(popup->currentError(), &m_current);
    QCOMPARE(notifications(), QStringList{"setNotificationText 1 " + qtTrId("ERROR_INVALIDATE_NOTIFICATION") + " 5000"});
    // Closing happens after the push returns, so QTRY_COMPARE keeps polling until the stack is
    // back to one screen.
    QTRY_COMPARE(NavigationManager::instance().screenCount(), 1);
    QCOMPARE(NavigationManager::instance().currentScreen()->qmlName(), QStringLiteral("MainScreen"));
}

TAVRINO_TEST_MAIN(TestActiveErrorDataModel)
#include "tst_activeerrordatamodel.moc"
