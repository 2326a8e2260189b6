/*
 * Tests the installer pages on real QML screens through a PageFixture: the configuration-number
 * page over ConfigurationNumberDataModel, the installer access dialog, the firmware update page,
 * and the log-copy and simulation-save failures. Each test function starts from
 * BackgroundOnlyScreen, so Back has a screen to return to. Devices are NumberedNode objects whose
 * configuration numbers are read over the DataPointBench bus and registered with
 * FunctionUnitMapper. init and cleanup reset the singletons the pages share (event aggregator,
 * installer mode, function-unit mapper) so that no test sees another's devices, errors or access
 * mode.
 */
#include "app/accesshelper.h"
#include "app/codeentrydatamodel.h"
#include "app/configurationnumberdatamodel.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "appliance/errorpriorityevent.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakeinstallation.h"
#include "foundation/databasemanager.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/installermode.h"
#include "listednode.h"
#include "logcapture.h"
#include "pagefixture.h"
#include "reentryrecorder.h"
#include "service/firmwareupdatedatamodel.h"
#include "service/loadtestdatamodel.h"
#include "service/servicescreenmodels.h"
#include "system/errorentry.h"
#include "system/functionunitmapper.h"
#include "system/systemconfigurationhelper.h"
#include "testmain.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A device whose configuration-number command is noted as "CN1 CN2" and
// answered with `accepts`.
class NumberedNode : public ListedNode
{
public:
    // The node sits on bus 0 under the given node id; the device type goes into the high type byte
    // the model reads.
    NumberedNode(uint8_t nodeId, uint8_t deviceType, const QString &name)
        : ListedNode(0, nodeId)
    {
        displayName = name;
        deviceTypeHigh = deviceType;
    }
    // The reply callback is never called: the result is the returned bool alone, and the request
    // is noted whether or not it is accepted.
    bool setConfigurationNumbers(uint8_t cn1, uint8_t cn2, ReplyCallback) override
    {
        sent << QStringLiteral("%1 %2").arg(cn1).arg(cn2);
        return accepts;
    }

    // Each request in order, as "CN1 CN2" in decimal; a repeated send adds a second entry.
    QStringList sent;
    // When set to false, the model's send fails at once, which the page reports as an
    // incorrect-numbers notification.
    bool accepts = true;
};

} // namespace

// The configuration-number page over its model, and the installer access
// dialog as the service layer's hook sets it up.
class TestInstallerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void devicesAndNumbers();
    void editAndSend();
    void unreadableNumbersShowAsUnknownAndAreNotSent();
    void leavingWhileNumbersAreMissing_data();
    void leavingWhileNumbersAreMissing();
    void accessDialog();
    void firmwareFiles();
    void firmwareVersionUnknown();
    void firmwareProgress_data();
    void firmwareProgress();
    void failedCopyAndSaveAreTold_data();
    void failedCopyAndSaveAreTold();

private:
    // Reads the text of the child named "value" inside the item "rowN". It returns an empty string
    // when the row or that child is missing, so a missing row fails the comparison and does not
    // crash the test.
    QString rowValue(int row) const
    {
        QQuickItem *item = m_pages->find(QStringLiteral("row%1").arg(row));
        const QList<QQuickItem *> children = item ? item->childItems() : QList<QQuickItem *>();
        for (QQuickItem *child : children) {
            if (child->objectName() == QLatin1String("value"))
                return child->property("text").toString();
        }
        return QString();
    }
    // Creates a device on the next node id, gives it a configuration-number datapoint, puts the
    // numbers on the bus and registers the node with the function-unit mapper.
    NumberedNode *addDevice(uint8_t deviceType, const QString &name, uint16_t numbers);
    // Shows a fresh model on ConfigurationNumberScreen and returns it, or null if the page could
    // not be shown.
    ConfigurationNumberDataModel *show();
    // Posts an error event for the group and code, and lets the page handle it before returning.
    void postError(int group, int code);

    // Created once per test case, because it holds the QML engine and the screens; each test only
    // clears its pages.
    std::unique_ptr<PageFixture> m_pages;
    // The screen beneath every tested page.
    std::shared_ptr<ReEntryRecorder> m_below;
    DataPointBench m_bench{0, 1};
    // Owns the datapoints that the nodes hold only as raw pointers.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::vector<std::unique_ptr<NumberedNode>> m_nodes;
    // A member, not a local, because the posted event holds its address.
    ErrorEntry m_error;
    // Non-owning: the fixture holds the model's shared_ptr while the page is shown, and cleanup
    // resets this pointer after clearing the pages.
    ConfigurationNumberDataModel *m_model = nullptr;
};

void TestInstallerPages::initTestCase()
{
    // The configuration-number datapoints are built from this dictionary's entry at 0x3018, so
    // every test needs it open.
    QVERIFY(openSampleDictionary());
    m_pages = std::make_unique<PageFixture>();
}

void TestInstallerPages::cleanupTestCase()
{
    m_pages.reset();
    // The access dialog test installs dialog factories on the AccessHelper singleton through
    // registerServiceScreenModels; clearing them here keeps them from outliving the fixture.
    AccessHelper::instance().setDialogFactories(nullptr, nullptr);
    closeSampleDictionary();
}

void TestInstallerPages::init()
{
    m_bench.setUp();
    // Clears events and error state left by a previous test, such as the error posted by
    // leavingWhileNumbersAreMissing.
    HMIEventAggregator::resetForTesting();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    // A fresh recorder for each test, so no re-entry noted in one test is seen by the next.
    m_below = std::make_shared<ReEntryRecorder>();
    QVERIFY(m_pages->show(m_below, QStringLiteral("BackgroundOnlyScreen")));
}

void TestInstallerPages::cleanup()
{
    m_pages->clear();
    m_below.reset();
    m_model = nullptr;
    // The mapper holds raw pointers to the nodes added in addDevice, so it is reset before m_nodes
    // destroys them.
    FunctionUnitMapper::resetForTesting();
    m_nodes.clear();
    m_dataPoints.clear();
    m_bench.tearDown();
    HMIEventAggregator::resetForTesting();
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
}

// All devices share the bench's bus; each reads its own node's 0x3018.
NumberedNode *TestInstallerPages::addDevice(uint8_t deviceType, const QString &name, uint16_t numbers)
{
    // Node ids follow the order of addition from 1, so the second device added is node 2, the node
    // that failReadsOf targets in unreadableNumbersShowAsUnknownAndAreNotSent.
    const uint8_t nodeId = uint8_t(m_nodes.size() + 1);
    m_nodes.push_back(std::make_unique<NumberedNode>(nodeId, deviceType, name));
    NumberedNode *node = m_nodes.back().get();
    // The entry at index 0x3018, subindex 0 of the sample dictionary, from which each device's
    // datapoint is derived.
    const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(0x3018, 0);
    m_dataPoints.emplace_back(createDerivedMetaDataPoint(node, &m_bench.handler, entry, nullptr, 0));
    node->dataPoints.insert(0x3018 * 256, m_dataPoints.back().get());
    // The two numbers go on the bus as one 16-bit value: 0x1234 reads as CN1 0x12 = 18 and CN2
    // 0x34 = 52.
    m_bench.bus.setValue(0, nodeId, 0x3018, 0, FakeInstallation::u16(numbers));
    FunctionUnitMapper::instance()->addNode(node);
    return node;
}

ConfigurationNumberDataModel *TestInstallerPages::show()
{
    // The model is created with no parent; the fixture keeps it alive through the shared_ptr.
    auto model = std::make_shared<ConfigurationNumberDataModel>(nullptr);
    m_model = model.get();
    if (!m_pages->show(model, QStringLiteral("ConfigurationNumberScreen")))
        return nullptr;
    return m_model;
}

void TestInstallerPages::postError(int group, int code)
{
    m_error.setErrorGroup(group);
    m_error.setErrorCode(code);
    HMIEventAggregator::postEvent(new ErrorPriorityEvent(&m_error), 0);
    PageFixture::settle();
}

void TestInstallerPages::devicesAndNumbers()
{
    // Four devices are added, but the model lists only the boiler and the heat pump, so types 20
    // and 26 are left out.
    addDevice(1, QStringLiteral("Boiler"), 0x1234);
    addDevice(20, QStringLiteral("Room unit"), 0);
    addDevice(26, QStringLiteral("Gateway"), 0);
    addDevice(25, QStringLiteral("Heat pump"), 0x0102);
    QVERIFY(show());
    // With more than one device, the device row comes first, so row 0 holds the boiler's CN1 (0x12
    // = 18) and row 1 its CN2 (0x34 = 52).
    QCOMPARE(m_model->modelNames(), (QStringList {"Boiler", "Heat pump"}));
    QCOMPARE(rowValue(0), QStringLiteral("18"));
    QCOMPARE(rowValue(1), QStringLiteral("52"));
    QCOMPARE(m_model->description(), QStringLiteral("CN_NUMBERS_LOCATE_BOILER_DESCRIPTION"));

    // Two devices: the focus starts on the device row, down chooses the next.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // The heat pump's 0x0102 reads as CN1 1 and CN2 2.
    QTRY_COMPARE(rowValue(0), QStringLiteral("1"));
    QCOMPARE(rowValue(1), QStringLiteral("2"));
}

void TestInstallerPages::editAndSend()
{
    NumberedNode *boiler = addDevice(1, QStringLiteral("Boiler"), 0x1234);
    QVERIFY(show());
    // One device: the focus starts on the number rows, on CN1.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // Select on a number row opens the edit popup for that row's value.
    QVERIFY(m_pages->find(QStringLiteral("editPopup"))->isVisible());
    // Each Up raises the shown value by one while the popup is open: 18 becomes 20 after two
    // presses.
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QVERIFY(m_pages->press(ButtonHandler::Up));
    QCOMPARE(rowValue(0), QStringLiteral("20"));
    // Back restores the value the row had.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // Back cancels the edit and restores the row's value instead of leaving the page.
    QCOMPARE(rowValue(0), QStringLiteral("18"));
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("ConfigurationNumberScreen"));

    // Opens the popup again on CN1; the Down that follows lowers 18 to 17.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // Select keeps the value and moves on to CN2.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    // CN1 goes out as edited (17) and CN2 unchanged (52).
    QCOMPARE(boiler->sent, QStringList {"17 52"});
    QCOMPARE(m_pages->notificationText(), QStringLiteral("CN_NUMBERS_SET_NOTIFICATION"));
    // Sending changes nothing on the model until the device is read again.
    QCOMPARE(m_model->CN1(), 18);

    // From here on, the device refuses every request.
    boiler->accepts = false;
    // A direct call reaches the device without the popup; the refused send is still noted in the
    // node's list.
    m_model->setConfigurationNumbers(1, 255);
    QCOMPARE(boiler->sent, (QStringList {"17 52", "1 255"}));
    QCOMPARE(m_pages->notificationText(), QStringLiteral("CN_NUMBERS_INCORRECT_NOTIFICATION"));
}

void TestInstallerPages::unreadableNumbersShowAsUnknownAndAreNotSent()
{
    addDevice(1, QStringLiteral("Boiler"), 0x1234);
    NumberedNode *pump = addDevice(25, QStringLiteral("Heat pump"), 0x0506);
    // The second device is node 2, so only the heat pump's reads fail.
    m_bench.bus.failReadsOf(0, 2, 0x3018, 0);
    QVERIFY(show());
    // With two devices, the first device is shown at first, so row 0 holds the boiler's CN1.
    QCOMPARE(rowValue(0), QStringLiteral("18"));

    // The heat pump's numbers cannot be read: its name stands over no
    // numbers, not over the boiler's.
    LogCapture log;
    // Chooses the heat pump, whose reads fail.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // The reload is run on demand, and settle lets its asynchronous reads finish before anything
    // is checked.
    m_model->asyncLoadModel();
    PageFixture::settle();
    // An unreadable value shows as -1 on the model and as "--" on the page.
    QCOMPARE(m_model->CN1(), -1);
    QCOMPARE(m_model->CN2(), -1);
    QCOMPARE(rowValue(0), QStringLiteral("--"));
    QCOMPARE(rowValue(1), QStringLiteral("--"));
    // Exactly one log line for the failed node, which shows that the reload read the device once.
    QCOMPARE(log.count(QStringLiteral("Reading the configuration numbers of node 2 failed")), 1);
    m_model->setConfigurationNumbers(1, 2);
    // With unknown numbers, the model sends nothing to the device and only shows the
    // incorrect-numbers notification.
    QVERIFY(pump->sent.isEmpty());
    QCOMPARE(m_pages->notificationText(), QStringLiteral("CN_NUMBERS_INCORRECT_NOTIFICATION"));

    // A read that succeeds again allows sending.
    m_bench.bus.failReadsOf(0, 2, 0x3018, 0, false);
    // The reload clears the -1 state: the heat pump's 0x0506 now reads as 5 and 6.
    m_model->asyncLoadModel();
    PageFixture::settle();
    QCOMPARE(rowValue(0), QStringLiteral("5"));
    QCOMPARE(rowValue(1), QStringLiteral("6"));
    m_model->setConfigurationNumbers(1, 2);
    QCOMPARE(pump->sent, QStringList {"1 2"});
}

void TestInstallerPages::leavingWhileNumbersAreMissing_data()
{
    // Each row: the button pressed, an error group and code to post first (-1 for none), and
    // whether the page may be left.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("leaves");

    // The same three cases for Back and for Menu.
    for (int button : {int(ButtonHandler::Back), int(ButtonHandler::Menu)}) {
        const char *name = button == ButtonHandler::Back ? "back" : "menu";
        QTest::addRow("%s, no error yet", name) << button << -1 << -1 << true;
        // Only group 2 with code 2 keeps the page from being left.
        QTest::addRow("%s, numbers missing", name) << button << 2 << 2 << false;
        // The same group with a different code does not block leaving.
        QTest::addRow("%s, other error", name) << button << 2 << 3 << true;
    }
}

void TestInstallerPages::leavingWhileNumbersAreMissing()
{
    QFETCH(int, button);
    QFETCH(int, group);
    QFETCH(int, code);
    QFETCH(bool, leaves);
    addDevice(1, QStringLiteral("Boiler"), 0x1234);
    QVERIFY(show());
    // A negative group means that no error is posted before the press.
    if (group >= 0)
        postError(group, code);
    QVERIFY(m_pages->press(ButtonHandler::Button(button)));
    // Without a main menu here, menu shows only by its notification whether it was refused.
    if (button == ButtonHandler::Back)
        QCOMPARE(m_pages->topScreenName() == QLatin1String("ConfigurationNumberScreen"), !leaves);
    // A refused leave shows the cannot-exit notification whichever button was pressed; an allowed
    // leave shows none.
    QCOMPARE(m_pages->notificationText() == QLatin1String("CN_NUMBERS_CANNOT_EXIT_NOTIFICATION"), !leaves);
}

void TestInstallerPages::accessDialog()
{
    // Installs the service layer's dialog factories on AccessHelper; cleanupTestCase removes them.
    registerServiceScreenModels();
    // In user mode, the access dialog is the code entry screen.
    AccessHelper::instance().showAccessDialog();
    PageFixture::settle();
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("CodeEntry"));
    // The current screen's data model must be a CodeEntryDataModel, reached through the navigation
    // manager.
    auto *entry = qobject_cast<CodeEntryDataModel *>(m_pages->navigation().currentScreen()->dataModel().get());
    QVERIFY(entry);
    QVERIFY(entry->hintText().isEmpty());
    // Back closes the code entry without changing the mode.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("BackgroundOnlyScreen"));

    // In installer mode, the same call asks for confirmation to leave installer mode.
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    AccessHelper::instance().showAccessDialog();
    PageFixture::settle();
    QCOMPARE(m_pages->topScreenName(), QStringLiteral("ConfirmScreen"));
    const DataModel *confirm = m_pages->navigation().currentScreen()->dataModel().get();
    QCOMPARE(confirm->title(), QStringLiteral("INSTALLER_ACCESS_DISABLE"));
    QCOMPARE(confirm->description(), QStringLiteral("INSTALLER ACEESS_DISABLE_DESCRIPTION"));
    // The list starts on "Cancel"; down to "Confirm".
    QVERIFY(m_pages->press(ButtonHandler::Down));
    // Confirming switches back to user mode and shows a notification.
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(InstallerMode::instance().getAccessMode(), InstallerModeType::User);
    QCOMPARE(m_pages->notificationText(), QStringLiteral("INSTALLER_ACCESS_DISABLED_NOTIFICATION"));
}

void TestInstallerPages::firmwareFiles()
{
    // A reference to the manager's own list: the test fills it directly, and the scope guard
    // empties it again when the test ends.
    QStringList &offered = FirmwareUpdateManager::instance().getFirmwareFiles();
    // A file in a subfolder, a trash-info file, a text file and a plain firmware file: the first
    // and last are listed, the other two are not.
    offered = QStringList {"/media/usb0/sub/firmware_x.tgz.enc", "/media/usb0/firmware_x.tgz.enc.trashinfo",
                           "/media/usb0/readme.txt", "/media/usb0/firmware_y.tgz.enc"};
    const auto restore = qScopeGuard([&offered] { offered.clear(); });
    auto model = std::make_shared<FirmwareUpdateDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("FirmwareUpdateScreen")));
    const QStringList names {"sub/x", "y", "demo_file1", "demo_file2", "demo_file3"};
    // Names drop the "firmware_" prefix and the ".tgz.enc" suffix and keep any folder below the
    // stick's root, e.g. "/media/usb0/sub/firmware_x.tgz.enc" becomes "sub/x"; three demo files
    // follow the found ones.
    QCOMPARE(model->fileNames(), names);
    // The paths line up with the names one by one, so a row's index picks its file.
    QCOMPARE(model->fullPaths(),
             (QStringList {"/media/usb0/sub/firmware_x.tgz.enc", "/media/usb0/firmware_y.tgz.enc",
                           "firmware_demo_file1.tgz.enc", "firmware_demo_file2.tgz.enc",
                           "/media/sda1/firmware_demo_file3.tgz.enc"}));
    // The manager's own list stays as it was, and a second entry lists each once.
    QCOMPARE(offered.size(), 4);
    // Entering the page again rebuilds the list without adding the same files a second time.
    model->onBackReEntry();
    QCOMPARE(model->fileNames(), names);
    QVERIFY(model->description().startsWith(QStringLiteral("FIRMWARE_UPDATE_CURRENT_VERSION_DESCRIPTION: ")));
    // The fifth row, a demo file, exists on the page.
    QVERIFY(m_pages->find(QStringLiteral("row4")));
}

void TestInstallerPages::firmwareVersionUnknown()
{
    // The unit's version, hardware revision and brand are factory data,
    // which no settings file of this build holds: the version is unknown,
    // and said so rather than shown as bare separators.
    for (DbEntry entry : {DbEntry::VersionMajor, DbEntry::VersionMinor, DbEntry::VersionBuild,
                          DbEntry::HardwareRevision, DbEntry::Brand})
        QVERIFY(DatabaseManager::instance().getValue(entry).isEmpty());
    // The description is built when the model is constructed, so the empty database entries above
    // decide it.
    auto model = std::make_shared<FirmwareUpdateDataModel>();
    // The generation date is appended straight after the last key, with no separator between them.
    QCOMPARE(model->description(), QStringLiteral("FIRMWARE_UPDATE_CURRENT_VERSION_DESCRIPTION: "
                                                  "FIRMWARE_UPDATE_VERSION_UNKNOWN. "
                                                  "FIRMWARE_UPDATE_OBD_GENERATION_DATE_DESCRIPTION")
                                       + ObjectDictionaryHelper::getInstance()->getGenerationDate());
}

void TestInstallerPages::firmwareProgress_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("timesOut");
    QTest::addColumn<bool>("failed");

    // A status containing "error" in any case counts as failure; the 40 % passed with it is then
    // not shown.
    QTest::newRow("error report") << "FW: error 4" << false << true;
    QTest::newRow("capital Error") << "Error: no space" << false << true;
    QTest::newRow("progress only") << "FW: writing" << false << false;
    // An empty status means that no report is sent, so only the timeout can end the update.
    QTest::newRow("no report") << "" << true << true;
}

void TestInstallerPages::firmwareProgress()
{
    QFETCH(QString, status);
    QFETCH(bool, timesOut);
    // The manager's file list is empty here, so the rows come from the demo files alone.
    auto model = std::make_shared<FirmwareUpdateDataModel>();
    QVERIFY(m_pages->show(model, QStringLiteral("FirmwareUpdateScreen")));
    // Down then Select starts the update of the second row, which becomes the current index.
    QVERIFY(m_pages->press(ButtonHandler::Down));
    QVERIFY(m_pages->press(ButtonHandler::Select));
    QCOMPARE(model->currentIndex(), 1);
    QVERIFY(m_pages->find(QStringLiteral("progressColumn"))->isVisible());
    // The timer that ends an update that gets no reports, found by its object name on the page.
    auto *timeout = m_pages->page()->findChild<QObject *>(QStringLiteral("updateTimeout"));
    QVERIFY(timeout);
    // 50000 ms, and already running once the update has started.
    QCOMPARE(timeout->property("interval").toInt(), 50000);
    QVERIFY(timeout->property("running").toBool());
    if (!status.isEmpty())
        FirmwareUpdateManager::instance().updateProgressChanged(status, 40);
    PageFixture::settle();
    if (timesOut)
        QVERIFY(QMetaObject::invokeMethod(timeout, "triggered"));
    QFETCH(bool, failed);
    QCOMPARE(m_pages->text(QStringLiteral("progressText")),
             failed ? QStringLiteral("Update failed") : QStringLiteral("40 %"));
    // Back leaves only once the update failed.
    QVERIFY(m_pages->press(ButtonHandler::Back));
    // While the update still runs, Back is refused and the page stays on top.
    QCOMPARE(m_pages->topScreenName() == QLatin1String("FirmwareUpdateScreen"), !failed);
}

void TestInstallerPages::failedCopyAndSaveAreTold_data()
{
    // The page to show, the button given a long press on it, and the notification that must
    // follow.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("button"); // pressed long
    QTest::addColumn<QString>("notice");
    // A long Select on the firmware page copies the logs.
    QTest::newRow("log copy") << "FirmwareUpdateScreen" << int(ButtonHandler::Select)
                              << "LOGFILES_COPY_FAILED_NOTIFICATION";
    // A long Menu on either page saves the simulation points.
    QTest::newRow("simulation save, firmware page") << "FirmwareUpdateScreen" << int(ButtonHandler::Menu)
                                                    << "LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION";
    QTest::newRow("simulation save, load test page") << "LoadTestMenuScreen" << int(ButtonHandler::Menu)
                                                     << "LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION";
}

void TestInstallerPages::failedCopyAndSaveAreTold()
{
    QFETCH(QString, page);
    QFETCH(int, button);
    // A log to copy, but no stick to copy it to and no folder to save in.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The log folder exists and holds an empty "messages" file, so the copy fails for lack of a
    // target, not for lack of a log.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("log")));
    QFile log(folder.filePath(QStringLiteral("log/messages")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    SystemConfigurationEnvironment environment;
    // No active nodes, so nothing is read from devices.
    environment.activeNodes = [] { return QList<INode *>(); };
    environment.busQueryHandler = &m_bench.handler;
    // Neither the working folder nor the two export folders are created, so saving and copying
    // both have nowhere to write.
    environment.workingDirectory = folder.filePath(QStringLiteral("absent/"));
    environment.logDirectory = folder.filePath(QStringLiteral("log/"));
    environment.firstExportDirectory = folder.filePath(QStringLiteral("usb/"));
    environment.secondExportDirectory = folder.filePath(QStringLiteral("media/"));
    setSystemConfigurationEnvironment(environment);
    // Restores a default environment when the row ends, even when a check fails first.
    const auto restore = qScopeGuard([] { setSystemConfigurationEnvironment(SystemConfigurationEnvironment()); });

    std::shared_ptr<DataModel> model;
    if (page == QLatin1String("FirmwareUpdateScreen"))
        model = std::make_shared<FirmwareUpdateDataModel>();
    else
        model = std::make_shared<LoadTestDataModel>();
    QVERIFY(m_pages->show(model, page));
    QVERIFY(m_pages->press(ButtonHandler::Button(button), ButtonHandler::LongPress));
    QTEST(m_pages->notificationText(), "notice");
    // A failure leaves the user on the page that was shown.
    QCOMPARE(m_pages->topScreenName(), page);
}

TAVRINO_TEST_MAIN(TestInstallerPages)
#include "tst_installerpages.moc"
