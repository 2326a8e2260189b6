/*
 * Tests SubIndexSelectionDataModel, which edits six cells for the selected burner on the master
 * device (P and V at minimum, start and maximum) in objects 0x280B to 0x2810. addMaster builds the
 * master node with its data points and seeds the fake bus, and show() pushes the model as a screen
 * through NavigationManager. Tests then select, edit, confirm or revert cells and check the bus
 * writes, the commands the master received and the notifications the probe saw. Selecting a cell
 * sends a test-mode command (31/4, 31/2 or 31/3); confirming, reverting and leaving send 31/0.
 * cleanup frees everything in dependency order, so each test starts with a fresh bench and
 * registry.
 */
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/datapointproperties.h"
#include "fakeinstallation.h"
#include "fixedlocaltime.h"
#include "foundation/makeunique.h"
#include "listednode.h"
#include "logcapture.h"
#include "navigationprobe.h"
#include "service/subindexselectiondatamodel.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr uint8_t Master = 1;
// Object indexes in grid order: P minimum, V minimum, P start, V start, P maximum, V maximum. Even
// positions are P and odd ones V, which addMaster's gain and the bound rows rely on.
constexpr uint16_t Cells[6] = {0x280B, 0x280E, 0x280C, 0x280F, 0x280D, 0x2810};

// The master device: the datapoints a test gives it and the service-tool
// commands sent to it ("31/4"), answered with `accepts`.
class MasterNode : public ListedNode
{
public:
    MasterNode()
        : ListedNode(0, Master)
    {}
    // Records each command as hex command/sub-command, so 0x31 with 4 gives "31/4". It answers
    // with accepts and never calls the reply callback.
    bool sendCommand(uint8_t command, uint8_t subCommand, ReplyCallback) override
    {
        sent << QStringLiteral("%1/%2").arg(command, 0, 16).arg(subCommand);
        return accepts;
    }
    QStringList sent;
    bool accepts = true;
};

// Converts each value to double, so grid lists compare as numbers whatever variant type the model
// returns.
QList<double> doubles(const QVariantList &values)
{
    QList<double> list;
    for (const QVariant &value : values)
        list << value.toDouble();
    return list;
}

} // namespace

class TestSubIndexSelectionDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void burnerNames_data();
    void burnerNames();
    void loadsTheBurner();
    void cellBounds_data();
    void cellBounds();
    void revertWritesBackTheEditedCells();
    void confirmMakesTheBackup();
    void unreadableCellIsLeftAlone();
    void failedReadBackKeepsTheWrittenValueAndMarksTheCell();
    void leavingEndsTheTest();
    void navigationRequests_data();
    void navigationRequests();

private:
    // Burner 1's grid: P and V in a 0..100 range, the values given (cells
    // in order), 0x2815 with three burners, 0x2816, 0x5013 and 0x480D/1.
    void addMaster(const QList<double> &values, bool burnerProperties = true);
    // The screen holds the model through the shared_ptr; m_model only borrows it and is cleared in
    // cleanup.
    SubIndexSelectionDataModel *show();
    // Recorded bus writes whose object index matches, in the order they were sent.
    QList<FakeBusQuery::Write> writesTo(uint16_t index) const;

    DataPointBench m_bench{0, Master};
    DatapointProperties m_burners;
    // Data points are given the addresses of these properties, so they are kept as members that
    // outlive each test's data points.
    DatapointProperties m_ranges[6];
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::unique_ptr<MasterNode> m_master;
    std::unique_ptr<NavigationProbe> m_probe;
    SubIndexSelectionDataModel *m_model = nullptr;
};

void TestSubIndexSelectionDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestSubIndexSelectionDataModel::init()
{
    m_bench.setUp();
    m_probe = std::make_unique<NavigationProbe>();
}

// Deferred deletions run before the master, data points and bench are freed. The registry is reset
// before m_master goes, because addNode was given its address, and the bench is torn down last.
void TestSubIndexSelectionDataModel::cleanup()
{
    m_probe.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model = nullptr;
    FunctionUnitMapper::resetForTesting();
    m_master.reset();
    m_dataPoints.clear();
    m_bench.tearDown();
}

void TestSubIndexSelectionDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestSubIndexSelectionDataModel::addMaster(const QList<double> &values, bool burnerProperties)
{
    m_master = std::make_unique<MasterNode>();
    m_burners = DatapointProperties();
    m_burners.objectIndex = 0x2815;
    m_burners.maximum = 3;
    // Registers one dictionary data point on the master under key index * 256 + subIndex;
    // properties, when given, must outlive it.
    const auto add = [this](uint16_t index, int subIndex, const DatapointProperties *properties) {
        const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, subIndex);
        QVERIFY2(entry, qPrintable(QString::number(index, 16)));
        m_dataPoints.emplace_back(
            createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, properties, subIndex));
        m_master->dataPoints.insert(index * 256 + subIndex, m_dataPoints.back().get());
    };
    // Without properties on 0x2815 the model has no burner maximum, and burnerNames expects 255
    // names.
    add(0x2815, 0, burnerProperties ? &m_burners : nullptr);
    add(0x2816, 1, nullptr);
    add(0x5013, 0, nullptr);
    add(0x480D, 1, nullptr);
    for (int cell = 0; cell < 6; ++cell) {
        // The pressure cells are in hundredths, the fan speeds in tenths.
        const double gain = cell % 2 == 0 ? 100 : 10;
        // Every cell shares raw maximum 10000 and increment 10. In V's tenths that maximum is
        // 1000, which cellBounds expects for max V.
        DatapointProperties &range = m_ranges[cell];
        range = DatapointProperties();
        range.objectIndex = Cells[cell];
        range.subIndex = 1;
        range.maximum = 10000; // 100 in P's hundredths
        range.increment = 10;
        add(Cells[cell], 1, &range);
        // values.value yields 0 for any cell past the end of the list.
        m_bench.bus.setValue(Master, Cells[cell], 1, FakeInstallation::u16(uint16_t(values.value(cell) * gain)));
    }
    // The burner selector starts at 0; loading sets it to 1 and going back sets it to 0 again.
    m_bench.bus.setValue(Master, 0x2815, 0, FakeInstallation::u8(0));
    m_bench.bus.setValue(Master, 0x5013, 0, FakeInstallation::u16(450));
    m_bench.bus.setValue(Master, 0x480D, 1, FakeInstallation::u16(52));
    // Registered only after all data points exist, so the model finds the full set.
    FunctionUnitMapper::instance()->addNode(m_master.get());
}

SubIndexSelectionDataModel *TestSubIndexSelectionDataModel::show()
{
    auto model = std::make_shared<SubIndexSelectionDataModel>();
    m_model = model.get();
    NavigationManager::instance().showScreen(
        tavrino::make_unique<Screen>(model, QStringLiteral("ModulatingBurnerGridView")), NavigationRequest(10, nullptr));
    return m_model;
}

QList<FakeBusQuery::Write> TestSubIndexSelectionDataModel::writesTo(uint16_t index) const
{
    QList<FakeBusQuery::Write> found;
    for (const FakeBusQuery::Write &write : m_bench.bus.writes) {
        if (write.address.index == index)
            found << write;
    }
    return found;
}

void TestSubIndexSelectionDataModel::burnerNames_data()
{
    // The number of names follows 0x2815's maximum property; with no properties, 255 names are
    // listed.
    QTest::addColumn<bool>("properties");
    QTest::addColumn<int>("count");
    QTest::newRow("maximum 3") << true << 3;
    QTest::newRow("no properties") << false << 255;
}

void TestSubIndexSelectionDataModel::burnerNames()
{
    QFETCH(bool, properties);
    addMaster({20, 30, 50, 60, 80, 90}, properties);
    show();
    QTEST(m_model->modelNames().size(), "count");
    // Names are the translated label, a space and the 1-based burner number.
    QCOMPARE(m_model->modelNames().first(), qtTrId("BURNER_NAME") + QStringLiteral(" 1"));
    QCOMPARE(m_model->modelNames().at(2), qtTrId("BURNER_NAME") + QStringLiteral(" 3"));
}

void TestSubIndexSelectionDataModel::loadsTheBurner()
{
    SubIndexSelectionDataModel fresh;
    // A model that has not loaded reports 0 to 5 for the six cells.
    QCOMPARE(doubles(fresh.currentValues()), (QList<double> {0, 1, 2, 3, 4, 5}));

    addMaster({20, 30, 50, 60, 80, 90});
    show();
    QCOMPARE(doubles(m_model->backupValues()), (QList<double> {20, 30, 50, 60, 80, 90}));
    QCOMPARE(doubles(m_model->currentValues()), (QList<double> {20, 30, 50, 60, 80, 90}));
    // Two list items with stride 3 cover the six cells.
    QCOMPARE(m_model->listItems().size(), 2);
    QCOMPARE(m_model->stride(), 3);
    // Burner 1 is selected on the device.
    QCOMPARE(m_bench.bus.value(Master, 0x2815, 0), FakeInstallation::u8(1));
}

void TestSubIndexSelectionDataModel::cellBounds_data()
{
    // Cells of one kind bound each other in order. A minimum cell runs from the range's 0 up to
    // the start cell, a start cell between minimum and maximum, and a maximum cell from start up
    // to the range top. For start P (cell 2) that is min P 20 to max P 80. Minimum cells send
    // 31/4, start cells 31/2, maximum cells 31/3.
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("mode");

    // P: 20, 50, 80; V: 30, 60, 90; both in 0..100 (V's raw range reads
    // 0..1000 in tenths).
    QTest::newRow("min P") << 0 << 0.0 << 50.0 << "31/4";
    QTest::newRow("min V") << 1 << 0.0 << 60.0 << "31/4";
    QTest::newRow("start P") << 2 << 20.0 << 80.0 << "31/2";
    QTest::newRow("start V") << 3 << 30.0 << 90.0 << "31/2";
    QTest::newRow("max P") << 4 << 50.0 << 100.0 << "31/3";
    QTest::newRow("max V") << 5 << 60.0 << 1000.0 << "31/3";
}

void TestSubIndexSelectionDataModel::cellBounds()
{
    QFETCH(int, cell);
    addMaster({20, 30, 50, 60, 80, 90});
    show();
    m_model->indexChanged(cell, 10);
    QTEST(m_model->datapointMin(), "minimum");
    QTEST(m_model->datapointMax(), "maximum");
    QFETCH(QString, mode);
    QCOMPARE(m_master->sent, QStringList {mode});
    QCOMPARE(m_model->description(), QString());

    // A refused mode warns and changes nothing else.
    m_master->accepts = false;
    LogCapture log;
    m_model->indexChanged(cell, 10);
    // Selecting the cell again with the master refusing logs the warning exactly once and raises
    // one declined notification.
    QCOMPARE(log.count(QStringLiteral("Load test mode not accepted by device")), 1);
    QCOMPARE(m_probe->notifications(), QStringList {"1 LOAD_TEST_DECLINED_NOTIFICATION 5000"});
}

void TestSubIndexSelectionDataModel::revertWritesBackTheEditedCells()
{
    // Cell 7 does not exist and is ignored. Revert writes back only the edited cells, cell 1
    // (0x280E) and then cell 4 (0x280D), in cell order, and then ends the test mode with 31/0.
    addMaster({20, 30, 50, 60, 80, 90});
    show();
    m_model->gridValueChanged(1, 35);
    m_model->gridValueChanged(4, 75);
    m_model->gridValueChanged(7, 1); // no such cell
    QCOMPARE(doubles(m_model->currentValues()), (QList<double> {20, 35, 50, 60, 75, 90}));
    QCOMPARE(doubles(m_model->backupValues()), (QList<double> {20, 30, 50, 60, 80, 90}));

    // Records are cleared, so only the writes made by revert are compared.
    m_bench.bus.clearRecords();
    m_master->sent.clear();
    m_model->revertCurrentSettings();
    QList<uint16_t> written;
    for (const FakeBusQuery::Write &write : m_bench.bus.writes)
        written << write.address.index;
    QCOMPARE(written, (QList<uint16_t> {0x280E, 0x280D}));
    QCOMPARE(doubles(m_model->currentValues()), doubles(m_model->backupValues()));
    QCOMPARE(m_master->sent, QStringList {"31/0"});
    QCOMPARE(m_probe->notifications(), QStringList {"0 SETTINGS_REVERTED_SUCCESFULL_NOTIFICATION 5000"});
}

void TestSubIndexSelectionDataModel::confirmMakesTheBackup()
{
    // The fixed clock makes the backup timestamp exactly comparable.
    FixedLocalTime clock(QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    addMaster({20, 30, 50, 60, 80, 90});
    show();
    m_model->gridValueChanged(2, 40);
    m_master->sent.clear();
    QSignalSpy stamped(m_model, &SubIndexSelectionDataModel::backupTimestampChanged);

    // Confirm copies the current values, with cell 2 now at 40, into the backup. It writes 0x2816
    // sub-index 1 once, emits backupTimestampChanged once with the fixed time, and ends the test
    // mode.
    m_model->confirmCurrentSettings();
    QCOMPARE(doubles(m_model->backupValues()), (QList<double> {20, 30, 40, 60, 80, 90}));
    QCOMPARE(m_model->currentValues(), m_model->backupValues());
    QCOMPARE(writesTo(0x2816).size(), 1);
    QCOMPARE(writesTo(0x2816).first().address.subIndex, uint8_t(1));
    QCOMPARE(stamped.count(), 1);
    QCOMPARE(m_model->backupTimestamp(), QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    QCOMPARE(m_master->sent, QStringList {"31/0"});
    QCOMPARE(m_probe->notifications(), QStringList {"0 SETTINGS_STORED_SUCCESFULL_NOTIFICATION 5000"});
}

void TestSubIndexSelectionDataModel::unreadableCellIsLeftAlone()
{
    addMaster({20, 30, 50, 60, 80, 90});
    // A failed first read of cell 2 (0x280C) leaves it at 0 in the backup. Edits to that cell are
    // then refused without a bus write, and revert has nothing to write.
    m_bench.bus.failNextReadsOf(0, Master, 0x280C, 1);
    show();
    QCOMPARE(doubles(m_model->backupValues()), (QList<double> {20, 30, 0, 60, 80, 90}));
    m_bench.bus.clearRecords();
    m_model->gridValueChanged(2, 40);
    QVERIFY(m_bench.bus.writes.isEmpty());
    QCOMPARE(m_model->currentValues().at(2).toDouble(), 0.0);
    // Unbounded: the bounds stay as they were; the mode still follows.
    m_model->indexChanged(0, 10);
    m_model->indexChanged(2, 10);
    // 0.0 is the maximum cell 0 took from cell 2's value 0; it is still in place after selecting
    // the unbounded cell 2.
    QCOMPARE(m_model->datapointMax(), 0.0);
    QCOMPARE(m_master->sent.last(), QStringLiteral("31/2"));
    m_model->revertCurrentSettings();
    QVERIFY(m_bench.bus.writes.isEmpty());
}

void TestSubIndexSelectionDataModel::failedReadBackKeepsTheWrittenValueAndMarksTheCell()
{
    addMaster({20, 30, 50, 60, 80, 90});
    show();
    QVERIFY(m_model->unconfirmedCells().isEmpty());
    // The read-back fails; what the device answers after that is not what
    // was written, so that a cell showing it would show the wrong value.
    m_bench.bus.failNextReadsOf(0, Master, 0x280C, 1);
    m_bench.bus.scriptReads(0, Master, 0x280C, 1, {FakeInstallation::u16(5000)});
    // Setting 40 writes raw 4000 to 0x280C. The failed read-back keeps 40 shown instead of the
    // scripted 5000 and marks cell 2, and the empty script afterwards clears the leftover answer.
    m_model->gridValueChanged(2, 40);
    m_bench.bus.scriptReads(0, Master, 0x280C, 1, {});
    // Exactly one write: the failed read-back does not make the model write again.
    QCOMPARE(writesTo(0x280C).size(), 1);
    QCOMPARE(doubles(m_model->currentValues()), (QList<double> {20, 30, 40, 60, 80, 90}));
    QCOMPARE(m_model->unconfirmedCells(), QVariantList {2});

    // The next read-back that answers clears the mark; so does a new load.
    m_model->gridValueChanged(2, 45);
    QCOMPARE(m_model->currentValues().at(2).toDouble(), 45.0);
    QVERIFY(m_model->unconfirmedCells().isEmpty());
    m_bench.bus.failNextReadsOf(0, Master, 0x280E, 1);
    m_model->gridValueChanged(1, 35);
    QCOMPARE(m_model->unconfirmedCells(), QVariantList {1});
    // Reselecting burner 0 and loading again clears every mark.
    m_model->modelNameChanged(0);
    m_model->asyncLoadModel();
    QVERIFY(m_model->unconfirmedCells().isEmpty());
}

void TestSubIndexSelectionDataModel::leavingEndsTheTest()
{
    addMaster({20, 30, 50, 60, 80, 90});
    show();
    m_master->sent.clear();
    // Going back ends the test mode with 31/0 and resets the burner selector 0x2815 to 0.
    NavigationManager::instance().goBack();
    QCOMPARE(m_master->sent, QStringList {"31/0"});
    QCOMPARE(m_bench.bus.value(Master, 0x2815, 0), FakeInstallation::u8(0));
}

void TestSubIndexSelectionDataModel::navigationRequests_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("accepted");
    // Every priority from 1 to 10 is tried; only 3 and 9 are expected to be refused.
    for (int priority = 1; priority <= 10; ++priority)
        QTest::addRow("priority %d", priority) << priority << (priority != 3 && priority != 9);
}

void TestSubIndexSelectionDataModel::navigationRequests()
{
    // A model that was never loaded or shown is enough, since the answer depends only on the
    // request's priority.
    SubIndexSelectionDataModel model;
    QFETCH(int, priority);
    QTEST(model.confirmNavigationRequest(NavigationRequest(priority, nullptr)), "accepted");
}

TAVRINO_TEST_MAIN(TestSubIndexSelectionDataModel)
#include "tst_subindexselectiondatamodel.moc"
