/*
 * Tests InputTestDataModel, which lists the devices that offer input-test datapoints and shows
 * read-only rows for the chosen one. InputNode returns whatever inputs a test assigns to it, and
 * nodes are registered with FunctionUnitMapper so the model can find them. dataPoint() builds
 * datapoints from the sample dictionary through createDerivedMetaDataPoint and keeps them in
 * m_dataPoints. cleanup clears them before the bench is torn down. PlainDataPoint is a kind that
 * the model has no row for.
 */
#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/makeunique.h"
#include "navigationprobe.h"
#include "service/inputtestdatamodel.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A device listing the datapoints a test gives it for the input test.
class InputNode : public FakeNode
{
public:
    InputNode(uint8_t nodeId, const QString &name)
        : FakeNode(0, nodeId, name)
    {}
    // Returns the list as set, including any nullptr entries a test puts in it.
    QVector<IMetaDataPoint *> getInputTestDataPoints() override { return inputs; }
    QVector<IMetaDataPoint *> inputs;
};

// A datapoint of a kind without a row of its own.
class PlainDataPoint : public MetaDataPoint
{
public:
    using MetaDataPoint::MetaDataPoint;
    // A fixed text, so this datapoint never depends on the bus.
    QString getValueAsString(int) override { return QStringLiteral("raw"); }
};

} // namespace

class TestInputTestDataModel : public QObject
{
    Q_OBJECT

private slots:
    // The sample dictionary stays open for the whole run; dataPoint() and the direct lookups
    // depend on it.
    void initTestCase() { QVERIFY(openSampleDictionary()); }
    void cleanupTestCase() { closeSampleDictionary(); }
    void init();
    void cleanup();

    void devicesWithInputs();
    void rowsOfTheChosenDevice();

private:
    IMetaDataPoint *dataPoint(uint16_t index, int subIndex);

    DataPointBench m_bench {Line, NodeId};
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::unique_ptr<NavigationProbe> m_probe;
};

void TestInputTestDataModel::init()
{
    m_bench.setUp();
    // The mapper is reset on both sides because the tests register stack nodes that must not stay
    // listed.
    FunctionUnitMapper::resetForTesting();
    m_probe = std::make_unique<NavigationProbe>();
}

void TestInputTestDataModel::cleanup()
{
    m_probe.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FunctionUnitMapper::resetForTesting();
    m_dataPoints.clear();
    m_bench.tearDown();
}

IMetaDataPoint *TestInputTestDataModel::dataPoint(uint16_t index, int subIndex)
{
    const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, 0);
    // A missing dictionary entry gives nullptr, which would then be stored in inputs as is.
    if (!entry)
        return nullptr;
    // Ownership stays in m_dataPoints; nodes and the model only hold the raw pointer.
    m_dataPoints.emplace_back(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, subIndex));
    return m_dataPoints.back().get();
}

void TestInputTestDataModel::devicesWithInputs()
{
    InputNode boiler(1, QStringLiteral("Boiler - 1A")), empty(2, QStringLiteral("Thermostat")),
        heatPump(5, QStringLiteral("Heat pump - 05"));
    boiler.inputs = {dataPoint(0x501E, 0)};
    heatPump.inputs = {dataPoint(0x5601, 0)};
    for (InputNode *node : {&boiler, &empty, &heatPump})
        FunctionUnitMapper::instance()->addNode(node);
    // A device without inputs, and a null device, both report that no input test is available.
    QVERIFY(!InputTestDataModel::isInputTestAvailable(&empty));
    QVERIFY(!InputTestDataModel::isInputTestAvailable(nullptr));

    auto model = std::make_shared<InputTestDataModel>();
    QCOMPARE(model->title(), QStringLiteral("INPUT_TEST_TITLE"));
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("MultipleListViews")),
                                             NavigationRequest(10, nullptr));
    // Only devices with inputs are named, in the order they were added, and the first of them is
    // selected.
    QCOMPARE(model->modelNames(), (QStringList {"Boiler - 1A", "Heat pump - 05"}));
    QCOMPARE(model->selectedNode(), &boiler);
}

void TestInputTestDataModel::rowsOfTheChosenDevice()
{
    // The bus holds values for both datapoints before any rows are built.
    m_bench.bus.setValue(Line, NodeId, 0x501E, 0, hex("2C01"));
    m_bench.bus.setValue(Line, NodeId, 0x5601, 0, hex("F401"));
    InputNode boiler(1, QStringLiteral("Boiler - 1A"));
    const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(0x501E, 0);
    m_dataPoints.push_back(std::make_unique<PlainDataPoint>(&m_bench.node, &m_bench.handler, entry, nullptr, 0));
    IMetaDataPoint *uncovered = m_dataPoints.back().get();
    IMetaDataPoint *first = dataPoint(0x501E, 0);
    IMetaDataPoint *second = dataPoint(0x5601, 0);
    // A kind without a row and a missing datapoint leave no gap.
    boiler.inputs = {first, uncovered, nullptr, second};
    FunctionUnitMapper::instance()->addNode(&boiler);

    auto model = std::make_shared<InputTestDataModel>();
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, QStringLiteral("MultipleListViews")),
                                             NavigationRequest(10, nullptr));
    const QList<QObject *> rows = model->listItems();
    // Four inputs give two rows: the PlainDataPoint and the nullptr are skipped.
    QCOMPARE(rows.size(), 2);
    QList<IMetaDataPoint *> shown;
    for (QObject *object : rows) {
        auto *row = qobject_cast<MetaDataPointRepresentation *>(object);
        QVERIFY(row);
        QVERIFY(row->readOnly());
        QCOMPARE(row->itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
        shown << row->getMetaDataPoint();
    }
    QCOMPARE(shown, (QList<IMetaDataPoint *> {first, second}));

    // The refresh shows what the device reports now.
    auto *row = qobject_cast<MenuItemRepresentation *>(rows.first());
    const QString before = row->value();
    m_bench.bus.setValue(Line, NodeId, 0x501E, 0, hex("5802"));
    // The new bus value is only shown after the refresh; the test checks that it changed, not how
    // it is formatted.
    model->updateModelContent();
    QVERIFY(!row->value().isEmpty());
    QVERIFY(row->value() != before);
}

TAVRINO_TEST_MAIN(TestInputTestDataModel)
#include "tst_inputtestdatamodel.moc"
