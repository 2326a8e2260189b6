/*
 * Tests CascadeProducerInstance, the record of one cascade producer, and the QML items that draw a
 * producer. Each record test writes datapoints at sub-index Producer on the bench's fake bus. It
 * then builds a record over a FakeFunctionUnit and checks the record's getters, properties and
 * change signals, including what stays after a read fails. init builds a fresh bench and unit for
 * every test, and cleanup drops the unit before the bench is torn down. The QML tests build
 * components from text through the application viewer's engine and find children by objectName
 * through the item tree.
 */
#include "app/qtquick1applicationviewer.h"
#include "app/vx7application.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "fakefunctionunit.h"
#include "home/cascadeproducerinstance.h"
#include "home/createhomescreen.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The producer the tests look at: its datapoints stand at this sub-index.
constexpr int Producer = 2;

// The record prints this text on every float setter call; floatSettersWarnOnEveryCall expects it
// once per call.
const char *const FloatWarning = "Floating point comparison needs context sanity check";

// The first item of that name below the item, through the item tree (a
// repeater's items are no QObject children of it).
QQuickItem *itemNamed(QQuickItem *item, const char *name)
{
    // Depth first in child order, so a match deep under an earlier child wins over a later sibling
    // with the same name.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String(name))
            return child;
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    // No item below matches the name.
    return nullptr;
}

} // namespace

// A producer of a cascade as the record reads it from the cascade unit's
// datapoints, and the QML drawings of a producer.
class TestCascadeProducerInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startValuesWithoutDatapoints();
    void stateFlags_data();
    void stateFlags();
    void identity_data();
    void identity();
    void requestAndReports();
    void unreadableReportsKeepTheirUnits();
    void unchangedValuesAreNotSignalled();
    void floatSettersWarnOnEveryCall();
    void smallCell_data();
    void smallCell();
    void largeProducerAndArrow();

private:
    // Puts a value on the bench bus at the cascade's node for the given index, always at sub-index
    // Producer.
    void set(uint16_t index, const QByteArray &value)
    {
        m_bench.bus.setValue(Line, NodeId, index, uint8_t(Producer), value);
    }
    // A fresh record for Producer with no parent, so the returned unique_ptr alone owns it;
    // startValuesWithoutDatapoints checks the missing parent.
    std::unique_ptr<CascadeProducerInstance> record()
    {
        return std::make_unique<CascadeProducerInstance>(m_cascade.get(), Producer);
    }
    std::unique_ptr<QQuickItem> create(const QByteArray &qml);

    // Provides the node, handler and bus the fake unit and the datapoint writes go through.
    DataPointBench m_bench{Line, NodeId, QStringLiteral("Cascade - 1")};
    // Rebuilt in init and reset in cleanup, so no test sees another test's unit or its missing
    // indexes.
    std::unique_ptr<FakeFunctionUnit> m_cascade;
};

void TestCascadeProducerInstance::initTestCase()
{
    // The sample dictionary stays open for all tests and is closed once in cleanupTestCase.
    QVERIFY(openSampleDictionary());
    registerHomeScreen();
    VX7Application::registerQmlTypes();
}

void TestCascadeProducerInstance::cleanupTestCase()
{
    closeSampleDictionary();
}

void TestCascadeProducerInstance::init()
{
    m_bench.setUp();
    m_cascade = std::make_unique<FakeFunctionUnit>(&m_bench.node, &m_bench.handler, QStringLiteral("Cascade"));
    m_cascade->functionGroupType = 0x03021001;
}

void TestCascadeProducerInstance::cleanup()
{
    // The unit was made from pointers to the bench's node and handler, so it goes before tearDown.
    m_cascade.reset();
    m_bench.tearDown();
}

// Prepends the QtQuick import and the Modules directory, which QML resolves relative to the given
// qrc URL. Returns null when the component fails to build, after printing its errors, and also
// when the root object is not a QQuickItem.
std::unique_ptr<QQuickItem> TestCascadeProducerInstance::create(const QByteArray &qml)
{
    QQmlComponent component(QtQuick1ApplicationViewer::instance()->engine());
    component.setData("import QtQuick 2.5\nimport \"Modules\"\n" + qml, QUrl(QStringLiteral("qrc:/qml/TestItem.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning("%s", qPrintable(component.errorString()));
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(object.release()));
}

void TestCascadeProducerInstance::startValuesWithoutDatapoints()
{
    // Marks each index the record reads as missing on the fake unit, so the constructor reads
    // nothing and every getter shows its start value.
    for (int index : {0x570A, 0x570B, 0x570C, 0x570D, 0x570E, 0x5737, 0x5749})
        m_cascade->missingIndexes << index;
    const std::unique_ptr<CascadeProducerInstance> producer = record();
    QCOMPARE(producer->instanceNumber(), Producer);
    QCOMPARE(producer->nodeID(), -1);
    QCOMPARE(producer->switchingRank(), 0);
    QCOMPARE(producer->powerRequested(), QStringLiteral("--"));
    QCOMPARE(producer->powerValueReceived(), QStringLiteral("--"));
    QCOMPARE(producer->flowTempRequested(), QStringLiteral("--"));
    QCOMPARE(producer->flowTempValueReceived(), QStringLiteral("--"));
    QVERIFY(producer->powerUnitReceived().isEmpty());
    QVERIFY(producer->flowTempUnitReceived().isEmpty());
    QCOMPARE(producer->powerLevelRequested(), 0.0F);
    QCOMPARE(producer->powerLevelReceived(), 0.0F);
    for (const char *flag : {"pumpActive", "heatEngineActive", "frostProtectActive", "DHWActive", "lockingPresent",
                             "serviceRequested", "DHWPossible", "CHPossible", "chimneySweep"})
        QVERIFY2(!producer->property(flag).toBool(), flag);
    QVERIFY(!producer->parent());
    // No cascade unit: nothing is read.
    CascadeProducerInstance alone(nullptr, 1);
    QCOMPARE(alone.nodeID(), -1);
}

void TestCascadeProducerInstance::stateFlags_data()
{
    QTest::addColumn<QByteArray>("state");   // 0x570D
    QTest::addColumn<QByteArray>("service"); // 0x570E
    QTest::addColumn<QStringList>("raised");
    // A zero byte raises no flag, so each row tests one datapoint while the other stays neutral.
    const QByteArray none(1, '\0');
    // 0x570D feeds pump, engine, hot water, locking and the two possible flags. 0x570E feeds
    // frost, chimney sweep and service. Set bits with no flag, as in 0x60 and 0xF2, raise nothing.
    QTest::newRow("0x83: pump, flame, locking error")
        << QByteArray(1, char(0x83)) << none << QStringList{"pumpActive", "heatEngineActive", "lockingPresent"};
    QTest::newRow("0x1C: hot water, both possible")
        << QByteArray(1, char(0x1C)) << none << QStringList{"DHWActive", "CHPossible", "DHWPossible"};
    QTest::newRow("0x60: unused bits") << QByteArray(1, char(0x60)) << none << QStringList();
    QTest::newRow("0x0D: frost, chimney sweep, service")
        << none << QByteArray(1, char(0x0D)) << QStringList{"frostProtectActive", "chimneySweep", "serviceRequested"};
    QTest::newRow("0xF2: unused bits") << none << QByteArray(1, char(0xF2)) << QStringList();
}

void TestCascadeProducerInstance::stateFlags()
{
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, service);
    QFETCH(QStringList, raised);
    set(0x570D, state);
    set(0x570E, service);
    const std::unique_ptr<CascadeProducerInstance> producer = record();
    // Each of the nine flags must match the row exactly, so a flag raised that the row does not
    // name fails as well.
    for (const char *flag : {"pumpActive", "heatEngineActive", "frostProtectActive", "DHWActive", "lockingPresent",
                             "serviceRequested", "DHWPossible", "CHPossible", "chimneySweep"})
        QVERIFY2(producer->property(flag).toBool() == raised.contains(QLatin1String(flag)), flag);

    // An unreadable state keeps the flags read before.
    m_bench.bus.failReadsOf(Line, NodeId, 0x570D, uint8_t(Producer));
    m_bench.bus.failReadsOf(Line, NodeId, 0x570E, uint8_t(Producer));
    // Both reads fail, so the update must leave every flag as construction read it.
    producer->updateValues();
    for (const QString &flag : raised)
        QVERIFY(producer->property(qPrintable(flag)).toBool());
}

void TestCascadeProducerInstance::identity_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("nodeID");
    QTest::addColumn<int>("switchingRank");
    // The bytes are read as signed: node 0xFF gives -1, 0x80 gives -128, and rank 0xFE gives -2.
    QTest::newRow("0xFF: not known") << 0xFF << 3 << -1 << 3;
    QTest::newRow("node 5, rank 1") << 5 << 1 << 5 << 1;
    QTest::newRow("signed bytes") << 0x80 << 0xFE << -128 << -2;
}

void TestCascadeProducerInstance::identity()
{
    QFETCH(int, node);
    QFETCH(int, rank);
    QFETCH(int, nodeID);
    QFETCH(int, switchingRank);
    set(0x5749, QByteArray(1, char(node)));
    set(0x5737, QByteArray(1, char(rank)));
    // Made for another producer first: the sub-index is the instance number.
    CascadeProducerInstance other(m_cascade.get(), 1);
    // Sub-index 1 holds no value, so this record keeps its -1 start, while the Producer record
    // below reads the row's node.
    QCOMPARE(other.nodeID(), -1);
    const std::unique_ptr<CascadeProducerInstance> producer = record();
    QCOMPARE(producer->nodeID(), nodeID);
    QCOMPARE(producer->switchingRank(), switchingRank);
}

void TestCascadeProducerInstance::requestAndReports()
{
    // Power 45 % (gain 1), flow temperature 45.5 °C (tenths).
    set(0x570A, QByteArray::fromHex("2dc701"));
    set(0x570B, QByteArray(1, char(55)));
    set(0x570C, QByteArray::fromHex("c201"));
    // 0x570A holds the power byte, then a two-byte flow temperature in tenths, low byte first:
    // 0x01C7 is 455, so 45.5 °C. 0x570B's 55 is the received power in percent. 0x570C's 0x01C2 is
    // 450 tenths, shown as 45.0.
    const std::unique_ptr<CascadeProducerInstance> producer = record();
    // Requested values carry their unit in one string, while received values split value and unit.
    QCOMPARE(producer->powerRequested(), QStringLiteral("45 %"));
    QCOMPARE(producer->powerLevelRequested(), 45.0F);
    QCOMPARE(producer->flowTempRequested(), QStringLiteral("45.5 °C"));
    QCOMPARE(producer->powerValueReceived(), QStringLiteral("55"));
    QCOMPARE(producer->powerUnitReceived(), QStringLiteral("%"));
    QCOMPARE(producer->powerLevelReceived(), 55.0F);
    QCOMPARE(producer->flowTempValueReceived(), QStringLiteral("45.0"));
    QCOMPARE(producer->flowTempUnitReceived(), QStringLiteral("°C"));
}

void TestCascadeProducerInstance::unreadableReportsKeepTheirUnits()
{
    set(0x570B, QByteArray(1, char(55)));
    set(0x570C, QByteArray::fromHex("c201"));
    const std::unique_ptr<CascadeProducerInstance> producer = record();
    // The reads fail only after construction has read the values, so the update shows what a
    // failed read keeps.
    m_bench.bus.failReadsOf(Line, NodeId, 0x570A, uint8_t(Producer));
    m_bench.bus.failReadsOf(Line, NodeId, 0x570B, uint8_t(Producer));
    m_bench.bus.failReadsOf(Line, NodeId, 0x570C, uint8_t(Producer));
    producer->updateValues();
    // The received values fall back to "--" while their units stay as first read.
    QCOMPARE(producer->flowTempValueReceived(), QStringLiteral("--"));
    QCOMPARE(producer->flowTempUnitReceived(), QStringLiteral("°C"));
    QCOMPARE(producer->powerValueReceived(), QStringLiteral("--"));
    QCOMPARE(producer->powerUnitReceived(), QStringLiteral("%"));
    // The level keeps the last value read; a failed request changes nothing.
    QCOMPARE(producer->powerLevelReceived(), 55.0F);
    // Nothing was set at 0x570A in this test, so the request already read "--" at construction.
    QCOMPARE(producer->powerRequested(), QStringLiteral("--"));
}

void TestCascadeProducerInstance::unchangedValuesAreNotSignalled()
{
    set(0x570D, QByteArray(1, char(0x83)));
    set(0x5749, QByteArray(1, char(7)));
    set(0x570C, QByteArray::fromHex("c201"));
    const std::unique_ptr<CascadeProducerInstance> producer = record();
    QSignalSpy pump(producer.get(), &CascadeProducerInstance::pumpActiveChanged);
    QSignalSpy node(producer.get(), &CascadeProducerInstance::nodeIDChanged);
    QSignalSpy flow(producer.get(), &CascadeProducerInstance::flowTempValueReceivedChanged);
    // The constructor already read these values, so an update with the same data signals nothing.
    producer->updateValues();
    QCOMPARE(pump.size() + node.size() + flow.size(), 0);
    set(0x570D, QByteArray(1, char(0x82)));
    producer->updateValues();
    QCOMPARE(pump.size(), 1);
    QCOMPARE(pump.first().first().toBool(), false);
    QCOMPARE(node.size() + flow.size(), 0);
}

void TestCascadeProducerInstance::floatSettersWarnOnEveryCall()
{
    // No unit, so only the setters are exercised.
    CascadeProducerInstance producer(nullptr, 1);
    QSignalSpy received(&producer, &CascadeProducerInstance::powerLevelReceivedChanged);
    QSignalSpy requested(&producer, &CascadeProducerInstance::powerLevelRequestedChanged);
    // Four calls, four warnings, including the two that change nothing.
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtWarningMsg, FloatWarning);
    producer.setPowerLevelReceived(45.0F);
    // The repeated 45 emits no second signal.
    producer.setPowerLevelReceived(45.0F);
    producer.setPowerLevelRequested(20.0F);
    // Within qFuzzyCompare's reach: the same value.
    producer.setPowerLevelRequested(20.0001F);
    QCOMPARE(received.size(), 1);
    QCOMPARE(requested.size(), 1);
    // The near value is not stored, so the record keeps 20.
    QCOMPARE(producer.powerLevelRequested(), 20.0F);
}

void TestCascadeProducerInstance::smallCell_data()
{
    QTest::addColumn<QString>("rank");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("flameOn");
    QTest::addColumn<bool>("badge");
    QTest::addColumn<bool>("flowBox");
    QTest::addColumn<bool>("flame");
    // The row gives rank, flow, requested level and flame state, then the expected visibility of
    // badge, flow box and flame. Rank "0" hides badge and flow box. An empty flow hides the flow
    // box. With nothing requested, the flame shows while burning. The 0xFFFF level hides the
    // flame.
    QTest::newRow("rank 2, flowing, asked for power") << "2"
                                                      << "45.0" << 50 << false << true << true << true;
    QTest::newRow("rank 0: neither badge nor flow box") << "0"
                                                        << "45.0" << 50 << false << false << false << true;
    QTest::newRow("no flow value") << "1"
                                   << "" << 0 << false << true << false << false;
    QTest::newRow("not asked, burning") << "1"
                                        << "45.0" << 0 << true << true << true << true;
    QTest::newRow("asked for the not-available level") << "1"
                                                       << "45.0" << 0xFFFF << false << true << true << false;
}

void TestCascadeProducerInstance::smallCell()
{
    QFETCH(QString, rank);
    QFETCH(QString, flow);
    QFETCH(int, requested);
    QFETCH(bool, flameOn);
    QFETCH(bool, badge);
    QFETCH(bool, flowBox);
    QFETCH(bool, flame);
    std::unique_ptr<QQuickItem> cell =
        create("CascadeProducerRepresentationSmall { width: 60; height: 200; flowTempUnit: \"°C\"; nodeID: \"3\" }");
    QVERIFY(cell);
    cell->setProperty("boilerSwitchRank", rank);
    cell->setProperty("flowTempValue", flow);
    cell->setProperty("powerLevelRequested", requested);
    cell->setProperty("flameOn", flameOn);
    // A burning flame is fully opaque; otherwise the flame takes blinkOpacity, and 0.5 tells the
    // two cases apart.
    cell->setProperty("blinkOpacity", 0.5);
    const auto child = [&cell](const char *name) { return itemNamed(cell.get(), name); };
    QCOMPARE(child("rankBadge")->isVisible(), badge);
    QCOMPARE(child("flowBox")->isVisible(), flowBox);
    QCOMPARE(child("flame")->isVisible(), flame);
    if (flame)
        QCOMPARE(child("flame")->opacity(), flameOn ? 1.0 : 0.5);
    // flameBlinking holds only for a shown flame that is not burning.
    QCOMPARE(cell->property("flameBlinking").toBool(), flame && !flameOn);
    // A cell not highlighted is shaded; its error mark shows only with an error.
    QVERIFY(child("shade")->isVisible());
    QVERIFY(!child("errorMark")->isVisible());
    // highlighted hides the shade, and errorPresent shows the mark at full opacity.
    cell->setProperty("highlighted", true);
    cell->setProperty("errorPresent", true);
    QVERIFY(!child("shade")->isVisible());
    QVERIFY(child("errorMark")->isVisible());
    QCOMPARE(child("errorMark")->opacity(), 1.0);

    auto *ring = child("powerRing");
    // The ring follows powerLevel: 40 gives currentValue 40, drawn clockwise.
    cell->setProperty("powerLevel", 40);
    QCOMPARE(ring->property("currentValue").toDouble(), 40.0);
    QCOMPARE(ring->property("clockwiseDirection").toBool(), true);
}

void TestCascadeProducerInstance::largeProducerAndArrow()
{
    std::unique_ptr<QQuickItem> producer =
        create("CascadeProducerRepresentation { width: 160; height: 260; flowTemp: \"60.5\"; powerLevel: 70 }");
    QVERIFY(producer);
    const auto child = [&producer](const char *name) { return itemNamed(producer.get(), name); };
    QVERIFY(child("flowBox")->isVisible());
    QVERIFY(!child("returnBox")->isVisible());
    QVERIFY(child("errorMark")->isVisible());
    QVERIFY(!child("flame")->isVisible());
    // The flame appears only once flameOn is set.
    producer->setProperty("flameOn", true);
    QVERIFY(child("flame")->isVisible());
    QCOMPARE(child("powerRing")->property("currentValue").toDouble(), 70.0);

    std::unique_ptr<QQuickItem> arrow = create("ValuedArrow { width: 120; text: \"35\"; unit: \"kW\" }");
    QVERIFY(arrow);
    QQuickItem *box = itemNamed(arrow.get(), "valueBox");
    QVERIFY(box->isVisible());
    QCOMPARE(itemNamed(box, "unitText")->property("text").toString(), QStringLiteral("kW"));
    // An empty text hides the whole value box, unit included.
    arrow->setProperty("text", QString());
    QVERIFY(!box->isVisible());
}

TAVRINO_TEST_MAIN(TestCascadeProducerInstance)
#include "tst_cascadeproducerinstance.moc"
