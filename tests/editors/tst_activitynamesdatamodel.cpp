/*
 * Tests the heating activity names list model against six name datapoints that each test can
 * register on a master node and fill on the fake bus. init builds the bench and the master and
 * registers the master with the function unit mapper; cleanup undoes this in reverse order,
 * resetting the mapper first. addNames makes one string datapoint for each sub index from 1 to 6,
 * files it in the master's map and puts the matching name on the bus, so the model finds rows on
 * entry. texts collects one named property from every row so a whole column can be compared at
 * once.
 */
#include "datapointbench.h"
#include "datapoints/metadatapointstring.h"
#include "dictionary/objectdictionaryhelper.h"
#include "dictionary/obdmetadatapoint.h"
#include "editors/activitynamesdatamodel.h"
#include "listednode.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Dictionary index of the heating activity names; addNames reads sub indices 1 to 6, one name
// each.
constexpr uint16_t HeatingNames = 0x340D;

} // namespace

// The activity names screen over the master node's name datapoints on a
// fake bus.
class TestActivityNamesDataModel : public QObject
{
    Q_OBJECT

    static inline const QStringList Names {"Night", "Home", "Out", "Morning", "Evening", "Mine"};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sixNamesGiveSixRows();
    void renamedActivityShowsOnReturn();
    void noNamesNoRows();

private:
    void addNames();
    QStringList texts(const DataModel &model, const char *property) const;

    DataPointBench m_bench {0, 1};
    std::unique_ptr<ListedNode> m_master;
    // Owns the name datapoints; the master's map holds only raw pointers to these.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

void TestActivityNamesDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestActivityNamesDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestActivityNamesDataModel::init()
{
    m_bench.setUp();
    m_master = std::make_unique<ListedNode>(0, 1);
    FunctionUnitMapper::instance()->addNode(m_master.get());
}

void TestActivityNamesDataModel::cleanup()
{
    // Resetting the mapper first drops the node registered in init before that node is destroyed.
    FunctionUnitMapper::resetForTesting();
    m_dataPoints.clear();
    m_master.reset();
    m_bench.tearDown();
}

void TestActivityNamesDataModel::addNames()
{
    for (uint8_t subIndex = 1; subIndex <= 6; ++subIndex) {
        const auto *entry = dynamic_cast<const ObdMetaDataPointString *>(
            ObjectDictionaryHelper::getInstance()->getDataPoint(HeatingNames, subIndex));
        QVERIFY(entry);
        m_dataPoints.push_back(
            std::make_unique<MetaDataPointString>(m_master.get(), &m_bench.handler, entry, nullptr, subIndex));
        // The key packs index and sub index as index times 256 plus sub index, so sub index 3 is
        // filed under HeatingNames * 256 + 3.
        m_master->dataPoints.insert(HeatingNames * 256 + subIndex, m_dataPoints.back().get());
        // Name n goes to sub index n, so sub index 1 reads "Night" and sub index 6 reads "Mine".
        m_bench.bus.setValue(1, HeatingNames, subIndex, Names.at(subIndex - 1).toLatin1());
    }
}

QStringList TestActivityNamesDataModel::texts(const DataModel &model, const char *property) const
{
    QStringList result;
    for (QObject *row : model.menuItems())
        result.append(row->property(property).toString());
    return result;
}

void TestActivityNamesDataModel::sixNamesGiveSixRows()
{
    addNames();
    ActivityNamesHeatingDataModel model;
    QCOMPARE(model.title(), qtTrId("ACTIVITY_NAMES_HEATING_TITLE"));
    model.onEntry();
    QStringList labels;
    for (int n = 1; n <= 6; ++n)
        labels.append(qtTrId("ACTIVITY_NAME") + QStringLiteral(" %1:").arg(n));
    QCOMPARE(texts(model, "name"), labels);
    QCOMPARE(texts(model, "value"), Names);
    for (QObject *row : model.menuItems())
        QCOMPARE(row->parent(), &model);

    // A second entry lists the names once.
    model.onEntry();
    QCOMPARE(model.menuItems().size(), 6);

    // Beyond the last row the cursor moves and nothing opens.
    model.setSelectedIndex(9);
    QCOMPARE(model.currentIndex(), 9);
}

void TestActivityNamesDataModel::renamedActivityShowsOnReturn()
{
    addNames();
    ActivityNamesHeatingDataModel model;
    model.onEntry();
    m_bench.bus.setValue(1, HeatingNames, 3, "Garden");
    // Returning from a sub screen reads the bus again: only sub index 3 changed, so row 2 shows
    // the new text and row 0 keeps its old one.
    model.onBackReEntry();
    QCOMPARE(texts(model, "value").at(2), QStringLiteral("Garden"));
    QCOMPARE(texts(model, "value").at(0), Names.at(0));
}

void TestActivityNamesDataModel::noNamesNoRows()
{
    // No names were added, so the cooling model lists no rows; selecting index 0 still moves the
    // cursor.
    ActivityNamesCoolingDataModel cooling;
    cooling.onEntry();
    QVERIFY(cooling.menuItems().isEmpty());
    cooling.setSelectedIndex(0);
    QCOMPARE(cooling.currentIndex(), 0);
}

TAVRINO_TEST_MAIN(TestActivityNamesDataModel)
#include "tst_activitynamesdatamodel.moc"
