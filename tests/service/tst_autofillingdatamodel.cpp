/*
 * Checks a data model for automatic water filling against a fake appliance node, whose mode
 * (0x304D/0), fill state (0x50AA/0) and last error code (0x1003/1) datapoints are made from the
 * sample dictionary in init() and fed through the bench bus. Each test sets the fake pressure and
 * then calls show(), which puts the model on the navigation stack and lets its first state be
 * entered. It then drives the model with refresh(), which writes the three bus values and asks the
 * model to update. Assertions read the state name, texts, signals, sent commands, log lines and
 * probe notifications. cleanup() tears down the probe, pending deletes, node, datapoints and bench
 * in that order, then resets the singletons.
 */
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "appliance/appliancestate.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "fakeinstallation.h"
#include "foundation/makeunique.h"
#include "listednode.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "service/autofillingdatamodel.h"
#include "system/functionunitmapper.h"
#include "system/iwaterpressureservice.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Pressure service with a fixed 0..4 gauge and limits of 1.0 and 3.0; only the current pressure,
// its ok flag and the operational pressure can be set, so a test chooses whether the current
// pressure is below or at the operational one.
class FakeWaterPressure : public IWaterPressureService
{
public:
    double getCurrentWaterPressure(bool *ok) override
    {
        *ok = currentOk;
        return current;
    }
    double getGaugeMinimumValue() override { return 0.0; }
    double getGaugeMaximumValue() override { return 4.0; }
    double getCurrentMinimumWaterPressure(bool *ok) override
    {
        *ok = true;
        return 1.0;
    }
    double getOperationalWaterPressure(bool *ok) override
    {
        *ok = true;
        return operational;
    }
    double getCurrentMaximumWaterPressure() override { return 3.0; }

    double current = 1.5;
    bool currentOk = true;
    double operational = 2.0;
};

// The appliance: the datapoints a test gives it, its water pressure and the
// service-tool commands sent to it ("31/7"), answered with `accepts`.
class FillingNode : public ListedNode
{
public:
    FillingNode()
        : ListedNode(0, NodeId)
    {}
    IWaterPressureService *getWaterPressureService() override { return &pressure; }
    // The command is written in hex and the subcommand in decimal, so command 0x31 with subcommand
    // 7 is recorded as "31/7". The reply callback is dropped, and `accepts` alone decides the
    // result.
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback) override
    {
        sent << QStringLiteral("%1/%2").arg(command, 0, 16).arg(subCommand);
        return accepts;
    }

    FakeWaterPressure pressure;
    QStringList sent;
    bool accepts = true;
};

} // namespace

class TestAutoFillingDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsEmptyThenDisabled();
    void startingPressuresWithoutNode();
    void shownFromTheFirstRead_data();
    void shownFromTheFirstRead();
    void refreshes_data();
    void refreshes();
    void timeoutKeepsWhatThePreviousStateLeft_data();
    void timeoutKeepsWhatThePreviousStateLeft();
    void failedFillStateReadKeepsTheState();
    void abortAndFailedCommands_data();
    void abortAndFailedCommands();
    void warningPopupsWaitWhileFilling_data();
    void warningPopupsWaitWhileFilling();
    void runningTextCarriesTheOperationalPressure_data();
    void runningTextCarriesTheOperationalPressure();

private:
    // Shows a model of the node on top of the probe.
    AutoFillingDataModel *show();
    // One refresh with the mode, fill state and last error code (0x1003/1,
    // as the number the device holds).
    void refresh(uint8_t mode, uint8_t fillState, uint16_t errorCode = 0);

    DataPointBench m_bench{0, NodeId};
    // Owns the datapoints, while m_node's map holds only raw pointers to them; cleanup() therefore
    // resets the node before clearing this vector.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::unique_ptr<FillingNode> m_node;
    std::unique_ptr<NavigationProbe> m_probe;
    // Non-owning: the shared model is held by the shown Screen, so this is nulled once deferred
    // deletes have run in cleanup().
    AutoFillingDataModel *m_model = nullptr;
};

void TestAutoFillingDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestAutoFillingDataModel::init()
{
    m_bench.setUp();
    m_probe = std::make_unique<NavigationProbe>();
    m_node = std::make_unique<FillingNode>();
    // Each pair is index and subindex. The node's map key is index * 256 + subindex, so 0x1003/1
    // becomes 0x100301.
    const std::pair<uint16_t, int> addresses[] = {{0x304D, 0}, {0x50AA, 0}, {0x1003, 1}};
    for (const auto &address : addresses) {
        const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(address.first, address.second);
        // Stops the test and names the hex index when the sample dictionary has no such entry.
        QVERIFY2(entry, qPrintable(QString::number(address.first, 16)));
        m_dataPoints.emplace_back(
            createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, address.second));
        m_node->dataPoints.insert(address.first * 256 + address.second, m_dataPoints.back().get());
    }
    // Every test starts from mode 0, fill state 0 and error 0; m_model is still null here, so only
    // the bus values change.
    refresh(0, 0);
}

void TestAutoFillingDataModel::cleanup()
{
    m_probe.reset();
    // Deletes posted by the probe's screens are delivered before the node and datapoints go,
    // because the model was built with a pointer to the node.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model = nullptr;
    m_node.reset();
    m_dataPoints.clear();
    m_bench.tearDown();
    // Singleton state is reset so that no mapping or appliance state carries over into the next
    // test.
    FunctionUnitMapper::resetForTesting();
    ApplianceState::instance().stop();
}

void TestAutoFillingDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

AutoFillingDataModel *TestAutoFillingDataModel::show()
{
    // The model is shared with the Screen that shows it; the raw pointer in m_model stays usable
    // only while that screen keeps it.
    auto model = std::make_shared<AutoFillingDataModel>(m_node.get());
    m_model = model.get();
    NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("WaterPressureFillingScreen")), NavigationRequest(10, nullptr));
    // The machine enters its first state on the next turn of the loop.
    QCoreApplication::processEvents();
    return m_model;
}

void TestAutoFillingDataModel::refresh(uint8_t mode, uint8_t fillState, uint16_t errorCode)
{
    m_bench.bus.setValue(NodeId, 0x304D, 0, FakeInstallation::u8(mode));
    m_bench.bus.setValue(NodeId, 0x50AA, 0, FakeInstallation::u8(fillState));
    m_bench.bus.setValue(NodeId, 0x1003, 1, FakeInstallation::u16(errorCode));
    // Before show() there is no model, so values written earlier are what the model finds when it
    // enters its first state.
    if (m_model)
        m_model->updateModelContent();
}

void TestAutoFillingDataModel::startsEmptyThenDisabled()
{
    // Built off screen and never shown: the help text stays empty until one turn of the loop
    // enters the first state, which with mode 0 from init() is Disabled.
    AutoFillingDataModel model(m_node.get());
    QCOMPARE(model.helpText(), QString());
    QCOMPARE(model.title(), qtTrId("AUTO_FILLING_TITLE"));
    QCoreApplication::processEvents();
    QCOMPARE(model.stateName(), QStringLiteral("Disabled"));
    QCOMPARE(model.helpText(), qtTrId("AUTO_FILLING_NOT_ENABLED_HELPTEXT"));
    QVERIFY(!model.fillingAllowed());
}

void TestAutoFillingDataModel::startingPressuresWithoutNode()
{
    // No node and no auto-filling unit: the gauge still has a sound scale.
    AutoFillingDataModel model;
    QVERIFY(!model.node());
    QCOMPARE(model.currentWaterPressure(), 0.0);
    // Without a node the model reports its own scale: minimum 0.8, operational 2.0 and maximum 2.5
    // on a 0..3 gauge, not the fake's 1.0 and 3.0 on 0..4.
    QCOMPARE(model.currentMinimumWaterPressure(), 0.8);
    QCOMPARE(model.operationalWaterPressure(), 2.0);
    QCOMPARE(model.gaugeMinimumValue(), 0.0);
    QCOMPARE(model.gaugeMaximumValue(), 3.0);
    QCOMPARE(model.currentMaximumWaterPressure(), 2.5);
    model.updateModelContent();
    QCoreApplication::processEvents();
    QCOMPARE(model.stateName(), QStringLiteral("Disabled"));
}

void TestAutoFillingDataModel::shownFromTheFirstRead_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fillState");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("fillRow");
    // Mode 2 turns filling on. With the default 1.5 bar below the operational 2.0, fill state 0
    // reads as Enabled and fill state 1 as Needed; mode 0 gives Disabled and hides the fill row.
    QTest::newRow("below the operational pressure")
        << 2 << 0 << "Enabled" << qtTrId("AUTO_FILLING_STANDBY_TOPUP_NEEDED_HELPTEXT") << true;
    QTest::newRow("filling needed") << 2 << 1 << "Needed" << qtTrId("AUTO_FILLING_NEEDED_HELPTEXT") << true;
    QTest::newRow("not enabled") << 0 << 0 << "Disabled" << qtTrId("AUTO_FILLING_NOT_ENABLED_HELPTEXT") << false;
}

// The page is first painted after the first turn of the event loop: by then
// it shows what the appliance says, not the machine's first state.
void TestAutoFillingDataModel::shownFromTheFirstRead()
{
    QFETCH(int, mode);
    QFETCH(int, fillState);
    refresh(uint8_t(mode), uint8_t(fillState));
    show();
    QTEST(m_model->stateName(), "state");
    QTEST(m_model->helpText(), "help");
    QTEST(m_model->fillingAllowed(), "fillRow");

    // Entered again while on top: decided again at once.
    refresh(2, 2);
    m_model->onEntry();
    QCOMPARE(m_model->stateName(), QStringLiteral("Active"));
}

void TestAutoFillingDataModel::refreshes_data()
{
    QTest::addColumn<double>("pressure");
    // Each step "<mode> <fill state>", refreshed in order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("finished");

    const QString exit = qtTrId("AUTO_FILLING_EXIT_BTNTEXT");
    const QString start = qtTrId("AUTO_FILLING_START_BTNTEXT");
    // At 2.0 bar, equal to the operational pressure, "2 0" ends in EnabledStandby and the button
    // leaves; at 1.5 bar the same step stays Enabled and offers a start.
    QTest::newRow("operational pressure reached") << 2.0 << QStringList {"2 0"} << "EnabledStandby" << exit << true;
    QTest::newRow("reached stays") << 2.0 << QStringList {"2 0", "2 0"} << "EnabledStandby" << exit << true;
    QTest::newRow("below stays enabled") << 1.5 << QStringList {"2 0", "2 0"} << "Enabled" << start << false;
    QTest::newRow("needed in the same refresh") << 1.5 << QStringList {"2 0", "2 1"} << "Needed" << start << false;
    // Fill state 2 followed by 0 means a fill ran and went back to standby, so the model reports
    // Ended and finished.
    QTest::newRow("active then standby ends")
        << 1.5 << QStringList {"2 0", "2 2", "2 0"} << "Ended" << exit << true;
    // Once fill state 3 has put the model in Pending, a later mode 0 does not move it to Disabled,
    // and the button text is empty.
    QTest::newRow("pending ignores disabled")
        << 1.5 << QStringList {"2 0", "2 3", "0 3"} << "Pending" << QString() << false;
    QTest::newRow("mode off") << 1.5 << QStringList {"2 0", "0 0"} << "Disabled" << QString() << false;
}

void TestAutoFillingDataModel::refreshes()
{
    QFETCH(double, pressure);
    QFETCH(QStringList, steps);
    m_node->pressure.current = pressure;
    show();
    // Created after show(), so it captures only what the refreshes log.
    LogCapture log;
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        refresh(uint8_t(parts.at(0).toInt()), uint8_t(parts.at(1).toInt()));
    }
    // The state each refresh finds is traced, and is no fault.
    QVERIFY(!log.linesContaining(QStringLiteral("auto filling state")).isEmpty());
    QCOMPARE(log.linesContaining(QStringLiteral("ERROR")), QStringList());
    QTEST(m_model->stateName(), "state");
    QTEST(m_model->buttonText(), "button");
    QTEST(m_model->fillingFinished(), "finished");
}

void TestAutoFillingDataModel::timeoutKeepsWhatThePreviousStateLeft_data()
{
    QTest::addColumn<double>("pressure");
    QTest::addColumn<int>("fillStateBefore");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("leaves");

    // From EnabledStandby the button still leaves; from Needed it starts.
    QTest::newRow("from standby") << 2.0 << 0 << QStringList() << true;
    // The last error code 0x2102 gives Timeout from either earlier state. The button keeps the
    // meaning of the state before the timeout: from EnabledStandby it leaves, and from Needed it
    // sends 31/7.
    QTest::newRow("from needed") << 1.5 << 1 << QStringList {"31/7"} << false;
}

void TestAutoFillingDataModel::timeoutKeepsWhatThePreviousStateLeft()
{
    QFETCH(double, pressure);
    QFETCH(int, fillStateBefore);
    m_node->pressure.current = pressure;
    show();
    refresh(2, uint8_t(fillStateBefore));

    QSignalSpy needed(m_model, &AutoFillingDataModel::autoFillingNeeded);
    QSignalSpy standby(m_model, &AutoFillingDataModel::autoFillingStandby);
    LogCapture log;
    // Same mode and fill state as the refresh before; only the error code changes.
    refresh(2, uint8_t(fillStateBefore), 0x2102);
    QCOMPARE(m_model->stateName(), QStringLiteral("Timeout"));
    QCOMPARE(m_model->buttonText(), qtTrId("AUTO_FILLING_RESTART_BTNTEXT"));
    QCOMPARE(log.count(QStringLiteral("auto filling state timeout")), 1);
    QVERIFY(log.linesContaining(QStringLiteral("auto filling state timeout")).first().contains(QStringLiteral("ERROR")));
    // Neither standby nor needed is signalled on the way into Timeout.
    QCOMPARE(needed.count() + standby.count(), 0);
    QVERIFY(m_model->isUserAttentionRequired());

    m_model->fillingButtonPushed();
    QTEST(m_node->sent, "sent");
    // Leaving pops the model, which leaves the probe with no top model.
    QTEST(m_probe->topModel() == nullptr, "leaves");
}

void TestAutoFillingDataModel::failedFillStateReadKeepsTheState()
{
    m_node->pressure.current = 1.5;
    show();
    refresh(2, 1);
    QCOMPARE(m_model->stateName(), QStringLiteral("Needed"));
    QSignalSpy standby(m_model, &AutoFillingDataModel::autoFillingStandby);
    // Only the fill state read fails; mode and error code are still read.
    m_bench.bus.failNextReadsOf(0, NodeId, 0x50AA, 0);
    refresh(2, 0);
    // The state last read still holds: no standby, no end of filling.
    QCOMPARE(m_model->fillState(), 1);
    QCOMPARE(standby.count(), 0);
    QCOMPARE(m_model->stateName(), QStringLiteral("Needed"));
}

void TestAutoFillingDataModel::abortAndFailedCommands_data()
{
    QTest::addColumn<int>("fillState");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("notifications");

    const QString stop = QStringLiteral("2 ") + qtTrId("AUTO_FILLING_ERROR_STOP_NOTIFICATION") + QStringLiteral(" 5000");
    const QString abort =
        QStringLiteral("2 ") + qtTrId("AUTO_FILLING_ERROR_ABORT_NOTIFICATION") + QStringLiteral(" 5000");
    // The node refuses every command. Aborting an active fill sends 31/8 twice and gives the stop
    // notice for each. Needed sends once and gives the abort notice, Pending sends once with no
    // notice, and standby sends nothing.
    QTest::newRow("active: pause and end") << 2 << QStringList {"31/8", "31/8"} << QStringList {stop, stop};
    QTest::newRow("needed") << 1 << QStringList {"31/8"} << QStringList {abort};
    QTest::newRow("pending: no notice") << 3 << QStringList {"31/8"} << QStringList();
    QTest::newRow("standby: nothing") << 0 << QStringList() << QStringList();
}

void TestAutoFillingDataModel::abortAndFailedCommands()
{
    QFETCH(int, fillState);
    m_node->pressure.current = 1.5;
    m_node->accepts = false;
    show();
    refresh(2, uint8_t(fillState));
    m_model->abortFilling();
    QTEST(m_node->sent, "sent");
    // The mode text stands in for "%1"; without a translation the ids show.
    QStringList shown = m_probe->notifications();
    QTEST(shown, "notifications");
    // Because every command was refused, filling still counts as running whenever the fill state
    // is above 0.
    QCOMPARE(m_model->fillingRunning(), fillState > 0);
}

void TestAutoFillingDataModel::warningPopupsWaitWhileFilling_data()
{
    QTest::addColumn<int>("fillState");
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("accepted");

    // A priority 3 request is accepted only in fill state 0, while priority 5 is accepted in fill
    // states 0 to 3.
    for (int state = 0; state <= 3; ++state) {
        QTest::addRow("warning, fill state %d", state) << state << 3 << (state == 0);
        QTest::addRow("priority 5, fill state %d", state) << state << 5 << true;
    }
}

void TestAutoFillingDataModel::warningPopupsWaitWhileFilling()
{
    QFETCH(int, fillState);
    QFETCH(int, priority);
    m_node->pressure.current = 1.5;
    show();
    refresh(2, uint8_t(fillState));
    QTEST(m_model->confirmNavigationRequest(NavigationRequest(priority, nullptr)), "accepted");
}

void TestAutoFillingDataModel::runningTextCarriesTheOperationalPressure_data()
{
    QTest::addColumn<double>("operational");
    QTest::addColumn<QString>("number");
    // The operational pressure is printed in its shortest form, so 2.0 shows as "2".
    QTest::newRow("1.5") << 1.5 << "1.5";
    QTest::newRow("2.0") << 2.0 << "2";
}

void TestAutoFillingDataModel::runningTextCarriesTheOperationalPressure()
{
    QFETCH(double, operational);
    QFETCH(QString, number);
    // 1.0 bar stays below either operational value, so fill state 2 stays Active.
    m_node->pressure.current = 1.0;
    m_node->pressure.operational = operational;
    show();
    refresh(2, 2);
    QCOMPARE(m_model->stateName(), QStringLiteral("Active"));
    // No translation is loaded, so the ids appear in place of text, with the number between the
    // help id and the unit id.
    QCOMPARE(m_model->helpText(), qtTrId("AUTO_FILLING_IN_PRGRESS_HELPTEXT") + number + qtTrId("UNIT_BAR"));
    QCOMPARE(m_model->buttonText(), qtTrId("AUTO_FILLING_PAUSE_BTNTEXT"));
}

TAVRINO_TEST_MAIN(TestAutoFillingDataModel)
#include "tst_autofillingdatamodel.moc"
