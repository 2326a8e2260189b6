/*
 * Checks OutputTestObject and the entries it builds, over a node whose pool holds the two
 * zone-name datapoints and the zone-code datapoint. On the bus these are set to "Living", "Attic"
 * and 10. Each case gives the node one or more descriptors, and entries() turns them into named
 * entries that carry a value list. Commands go through a FakeServiceToolCommandHandler, whose sent
 * commands and reply status the cases inspect. English translations are loaded for the whole
 * class, and one case switches to German to show that names follow the translator in place when
 * the entries are built.
 */
#include "datapointbench.h"
#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapoints/metadatapointstring.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakeservicetoolcommandhandler.h"
#include "listednode.h"
#include "logcapture.h"
#include "system/outputtestentry.h"
#include "system/outputtestobject.h"
#include "rawnumbers.h"
#include "testmain.h"

#include <QResource>
#include <QTranslator>
#include <QtTest>

// Registers the descriptor with Qt's metatype system so that it can be a QTest data column.
Q_DECLARE_METATYPE(OutputTestDescriptor)

namespace {

constexpr uint16_t ZoneNames = 0x3410;
constexpr uint16_t ZoneCode = 0x5097;

using Entries = QList<std::shared_ptr<IOutputTestEntry>>;

// The node's pool of datapoints and the output-test records it lists.
class OutputTestNode : public ListedNode
{
public:
    using ListedNode::ListedNode;
    // Returns a copy of records, so each entries() call sees whatever the case set last.
    std::vector<OutputTestDescriptor> getOutputTestRecords() override { return records; }
    std::vector<OutputTestDescriptor> records;
};

// objectIndex -1, value list 0 and actuator 1 are the defaults the cases rely on unless they pass
// other values.
OutputTestDescriptor testDescriptor(uint8_t category, uint8_t nameIndex, uint8_t subIndex, int16_t objectIndex = -1,
                            uint8_t valueListIndex = 0, uint8_t actuatorId = 1)
{
    OutputTestDescriptor descriptor;
    descriptor.category = category;
    descriptor.nameIndex = nameIndex;
    descriptor.subIndex = subIndex;
    descriptor.objectIndex = objectIndex;
    descriptor.valueListIndex = valueListIndex;
    descriptor.actuatorId = actuatorId;
    return descriptor;
}

} // namespace

// The output test of a node with zone names at 0x3410 sub-indexes 2 and 3 and
// the zone code 0x5097 = 10, each taken away where a case asks, in English.
class TestOutputTestObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void namesEntries_data();
    void namesEntries();
    void namedByTheDictionary();
    void offersTheValueList_data();
    void offersTheValueList();
    void sendsTheChosenValue();
    void refusesAValueNotOffered();
    void startsAndStopsTheTest();
    void entriesOutliveTheirList();
    void followsTheLanguage();

private:
    // Replaces the node's records with one descriptor and builds the entries. It returns nullptr
    // unless exactly one entry results, so a dropped descriptor fails the caller's QVERIFY.
    std::shared_ptr<IOutputTestEntry> onlyEntry(const OutputTestDescriptor &descriptor)
    {
        m_node->records = {descriptor};
        const Entries entries = m_object->entries();
        return entries.size() == 1 ? entries.first() : nullptr;
    }

    DataPointBench m_bench{0, 1};
    QTranslator m_english;
    std::unique_ptr<OutputTestNode> m_node;
    FakeServiceToolCommandHandler m_commands;
    // Built over m_node, as both pool and menu provider, and over m_commands; cleanup() resets it
    // before the node.
    std::unique_ptr<OutputTestObject> m_object;
    // Owns the datapoints the node's pool points to; it is cleared only after the node and the
    // object are gone.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
};

void TestOutputTestObject::initTestCase()
{
    QVERIFY(openSampleDictionary());
    QVERIFY(QResource::registerResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc")));
    // Loaded from the resource registered just above, so the registration must come first.
    QVERIFY(m_english.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void TestOutputTestObject::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
    QResource::unregisterResource(QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc"));
    closeSampleDictionary();
}

void TestOutputTestObject::init()
{
    m_bench.setUp();
    m_node = std::make_unique<OutputTestNode>(0, 1);
    const ObjectDictionaryHelper &dictionary = *ObjectDictionaryHelper::getInstance();
    // Only zones 2 and 3 get a name datapoint. Pool keys are index * 256 + sub-index, so 0x3410 at
    // sub-index 2 is 0x341002.
    for (uint8_t zone : {2, 3}) {
        const auto *entry = dynamic_cast<const ObdMetaDataPointString *>(dictionary.getDataPoint(ZoneNames, zone));
        QVERIFY(entry);
        m_dataPoints.push_back(m_bench.make<MetaDataPointString>(entry, nullptr, zone));
        m_node->dataPoints.insert(ZoneNames * 256 + zone, m_dataPoints.back().get());
    }
    m_bench.bus.setValue(0, 1, ZoneNames, 2, nulTerminated("Living"));
    m_bench.bus.setValue(0, 1, ZoneNames, 3, nulTerminated("Attic"));
    const auto *code = dynamic_cast<const ObdMetaDataPointNumeric *>(dictionary.getDataPoint(ZoneCode, 0));
    QVERIFY(code);
    m_dataPoints.push_back(m_bench.make<MetaDataPointNumeric>(code));
    m_node->dataPoints.insert(ZoneCode * 256, m_dataPoints.back().get());
    m_bench.bus.setValue(0, 1, ZoneCode, 0, QByteArray(1, 10));
    // A fresh handler for each case clears the commands and reply status left by the previous
    // case.
    m_commands = FakeServiceToolCommandHandler();
    m_object = std::make_unique<OutputTestObject>(m_node.get(), &m_commands, m_node.get());
}

void TestOutputTestObject::cleanup()
{
    m_object.reset();
    m_node.reset();
    m_dataPoints.clear();
    m_bench.tearDown();
    AsynchronousDataPointValue::resetForTesting();
}

void TestOutputTestObject::namesEntries_data()
{
    QTest::addColumn<OutputTestDescriptor>("descriptor");
    QTest::addColumn<QStringList>("missing"); // datapoints the node lacks: "name", "code"
    QTest::addColumn<QString>("name");

    const QStringList none;
    // Name indexes 3 and 4 both give the heat-pump circulation pump.
    QTest::newRow("heat pump pump, 3") << testDescriptor(0, 3, 0) << none << "Heat pump circulation pump";
    QTest::newRow("heat pump pump, 4") << testDescriptor(0, 4, 0) << none << "Heat pump circulation pump";
    QTest::newRow("other pumps take no number") << testDescriptor(0, 1, 2) << none << "Hot-water pump";
    // The zone pump joins "Pump" with the zone name read from the bus. The trailing "A" appears
    // only when the zone-code datapoint is present, as the next row shows.
    QTest::newRow("zone pump") << testDescriptor(0, 0, 2) << none << "Pump LivingA";
    QTest::newRow("zone pump, no zone code") << testDescriptor(0, 0, 2) << QStringList {"code"} << "Pump Living";
    // Without its name datapoint, the entry falls back to the bare category name, even though the
    // code is present.
    QTest::newRow("zone pump, no zone name") << testDescriptor(0, 0, 2) << QStringList {"name"} << "Pump";
    QTest::newRow("pump of no zone") << testDescriptor(0, 0, 0) << none << "Pump";
    QTest::newRow("3-way valve of a zone") << testDescriptor(1, 1, 3) << none << "3-way valve AtticA";
    QTest::newRow("valve, numbered") << testDescriptor(1, 0, 3) << none << "Valve 3";
    QTest::newRow("status output, numbered") << testDescriptor(2, 0, 3) << none << "Phone output 3";
    QTest::newRow("backup heater") << testDescriptor(3, 2, 0) << none << "Electrical backup heater";
    QTest::newRow("fan") << testDescriptor(4, 0, 0) << none << "Fan speed";
    // An out-of-range name index or category still yields one entry, but with an empty name.
    QTest::newRow("name index out of range") << testDescriptor(4, 1, 0) << none << "";
    QTest::newRow("category out of range") << testDescriptor(5, 0, 0) << none << "";
}

void TestOutputTestObject::namesEntries()
{
    QFETCH(OutputTestDescriptor, descriptor);
    QFETCH(QStringList, missing);
    if (missing.contains("name"))
        m_node->dataPoints.remove(ZoneNames * 256 + descriptor.subIndex);
    if (missing.contains("code"))
        m_node->dataPoints.remove(ZoneCode * 256);
    const std::shared_ptr<IOutputTestEntry> entry = onlyEntry(descriptor);
    QVERIFY(entry);
    QTEST(entry->getName(), "name");
}

void TestOutputTestObject::namedByTheDictionary()
{
    // A backup heater named by the zone-name datapoint's short name, numbered.
    const QString shortName = ObjectDictionaryHelper::getInstance()->getDataPointName(ZoneNames, 2, 1);
    QVERIFY(!shortName.isEmpty());
    // Category 3 with objectIndex 0x3410 takes that datapoint's short name and appends the
    // descriptor's sub-index, 2.
    const std::shared_ptr<IOutputTestEntry> entry = onlyEntry(testDescriptor(3, 9, 2, ZoneNames));
    QCOMPARE(entry->getName(), shortName + " 2");
}

void TestOutputTestObject::offersTheValueList_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("values");

    QStringList percentages;
    // List 1 holds 101 values, from "0%" to "100%".
    for (int percent = 0; percent <= 100; ++percent)
        percentages << QString::number(percent) + "%";
    QTest::newRow("off, on") << 0 << QStringList {"Off", "On"};
    QTest::newRow("percentages") << 1 << percentages;
    QTest::newRow("open, close") << 2 << QStringList {"Open", "Close"};
    QTest::newRow("heating, hot water") << 3 << QStringList {"CH", "DHW"};
    QTest::newRow("off, open, close") << 4 << QStringList {"Off", "Open", "Close"};
    // An unknown list index gives no values.
    QTest::newRow("no such list") << 7 << QStringList();
}

void TestOutputTestObject::offersTheValueList()
{
    QFETCH(int, list);
    const std::shared_ptr<IOutputTestEntry> entry = onlyEntry(testDescriptor(4, 0, 0, -1, uint8_t(list)));
    QVERIFY(entry);
    QTEST(entry->getCommandValues(), "values");
}

void TestOutputTestObject::sendsTheChosenValue()
{
    // Actuator 7 with the percentage list; choosing "37%" sends one command.
    const std::shared_ptr<IOutputTestEntry> entry = onlyEntry(testDescriptor(4, 0, 0, -1, 1, 7));
    QVERIFY(entry->setActuatorCommandValue("37%"));
    QCOMPARE(m_commands.commands.size(), 1);
    const FakeServiceToolCommandHandler::Command &sent = m_commands.commands.first();
    QCOMPARE(sent.command, uint8_t(0x69));
    QCOMPARE(sent.subCommand, uint8_t(1));
    // The payload is the actuator id, then 37 for "37%", then four zero bytes.
    QCOMPARE(sent.payload, (std::vector<uint8_t> {7, 37, 0, 0, 0}));

    // The device's refusal is the answer.
    m_commands.replyStatus = 21;
    QVERIFY(!entry->setActuatorCommandValue("100%"));
    QCOMPARE(m_commands.commands.last().payload, (std::vector<uint8_t> {7, 100, 0, 0, 0}));
}

void TestOutputTestObject::refusesAValueNotOffered()
{
    // List 7 offers no values, so no string is accepted and nothing is sent.
    const std::shared_ptr<IOutputTestEntry> entry = onlyEntry(testDescriptor(4, 0, 0, -1, 7));
    LogCapture log;
    QVERIFY(!entry->setActuatorCommandValue("0%"));
    QVERIFY(!entry->setActuatorCommandValue("Off"));
    // Each refusal logs exactly one warning that names the value and the entry.
    const QStringList lines = log.linesContaining("Actuator value 0% not found on entry Fan speed!");
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("WARNING"));
    QCOMPARE(log.count("Actuator value Off not found on entry Fan speed!"), 1);
    QVERIFY(m_commands.commands.isEmpty());
}

void TestOutputTestObject::startsAndStopsTheTest()
{
    // Start sends 0x1E with sub-command 2 and no payload; stop sends 0x1E with sub-command 0.
    QVERIFY(m_object->startOutputTest());
    QVERIFY(m_object->stopOutputTest());
    QCOMPARE(m_commands.commands.size(), 2);
    QCOMPARE(m_commands.commands.at(0).command, uint8_t(0x1E));
    QCOMPARE(m_commands.commands.at(0).subCommand, uint8_t(2));
    QCOMPARE(m_commands.commands.at(1).command, uint8_t(0x1E));
    QCOMPARE(m_commands.commands.at(1).subCommand, uint8_t(0));
    QVERIFY(m_commands.commands.at(0).payload.empty());
    m_commands.replyStatus = 21;
    QVERIFY(!m_object->startOutputTest());

    // Without a command handler, both start and stop return false and nothing can be sent.
    OutputTestObject withoutHandler(m_node.get(), nullptr, m_node.get());
    QVERIFY(!withoutHandler.startOutputTest());
    QVERIFY(!withoutHandler.stopOutputTest());
}

void TestOutputTestObject::entriesOutliveTheirList()
{
    m_node->records = {testDescriptor(0, 0, 2), testDescriptor(4, 0, 0, -1, 1)};
    // Each call builds new entry objects, so two lists never share an entry.
    Entries first = m_object->entries();
    const Entries second = m_object->entries();
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 2);
    QVERIFY(first.at(0) != second.at(0));
    QVERIFY(first.at(1) != second.at(1));

    // Replaced, and even with the object gone, the first list is whole.
    m_object->entries();
    m_object.reset();
    QCOMPARE(first.at(0)->getName(), QStringLiteral("Pump LivingA"));
    QCOMPARE(first.at(1)->getCommandValues().size(), 101);
    // setName() replaces the name the entry was built with.
    first.at(1)->setName("Blower");
    QCOMPARE(first.at(1)->getName(), QStringLiteral("Blower"));
}

void TestOutputTestObject::followsTheLanguage()
{
    // Made in English, the object names the entries it builds after a switch
    // to German in German.
    m_node->records = {testDescriptor(0, 0, 2, -1, 0)};
    QCOMPARE(m_object->entries().first()->getName(), QStringLiteral("Pump LivingA"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/resources/translations/lang.de_DE.qm")));
    // German is installed only while entries() runs. The names and value list stay German after it
    // is removed, so entries are translated when they are built, not when they are read.
    QCoreApplication::installTranslator(&german);
    const Entries entries = m_object->entries();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(entries.first()->getName(), QStringLiteral("Pumpe LivingA"));
    QCOMPARE(entries.first()->getCommandValues(), (QStringList {"Aus", "Ein"}));
}

TAVRINO_TEST_GUILESS_MAIN(TestOutputTestObject)
#include "tst_outputtestobject.moc"
