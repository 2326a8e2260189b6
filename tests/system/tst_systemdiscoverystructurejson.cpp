/*
 * Tests the readers that turn JSON into a SystemDiscoveryStructure and its records. A key is taken
 * only when its value has the expected JSON type and, for numbers, fits the field; otherwise the
 * field keeps its default, and a document that is not an object gives the default structure.
 * Arrays keep every element in place, with non-objects read as default records, up to fixed
 * limits, with an optional count of what was dropped. The last two tests check the sample
 * document's key set and that, once the fields the bus cannot supply are stripped, it equals what
 * IntegratedSystemDiscovery finds on SampleSimulation.
 */
#include "bus/busqueryhandler.h"
#include "faketimers.h"
#include "samplesimulation.h"
#include "system/integratedsystemdiscovery.h"
#include "system/systemdiscoverystructurejson.h"
#include "testmain.h"

#include <QJsonArray>
#include <QtTest>

#include <set>

namespace {

// Parses test text and aborts the run with qFatal on a syntax error, so a typo in a literal cannot
// pass as an empty document.
QJsonDocument json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test document: %s", qPrintable(error.errorString()));
    return document;
}

QJsonObject object(const char *text)
{
    return json(text).object();
}

QJsonDocument sampleDocument()
{
    QFile file(QStringLiteral(TAVRINO_TEST_DATA_DIR "/system/systemdiscovery.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("sample document missing");
    // Parse errors are not checked here; the key checks below would fail on an empty object.
    return QJsonDocument::fromJson(file.readAll());
}

} // namespace

class TestSystemDiscoveryStructureJson : public QObject
{
    Q_OBJECT

private slots:
    void connectionSide_data();
    void connectionSide();
    void documentsWithoutStructure_data();
    void documentsWithoutStructure();
    void keysCountOnlyWithTheirType();
    void unusableNumbers_data();
    void unusableNumbers();
    void arraysKeepOrderAndLength();
    void textsAreUtf8Bytes();
    void recordsAreLimited();
    void sampleDocumentHasEveryKey();
    void sampleDocumentDescribesTheSampleInstallation();
};

void TestSystemDiscoveryStructureJson::connectionSide_data()
{
    QTest::addColumn<QByteArray>("side"); // the JSON value
    QTest::addColumn<int>("expected");
    // Only the exact upper-case letters A and B map to 1 and 2; lower case, longer text, empty
    // text and numbers all give 0.
    QTest::newRow("A") << QByteArray("\"A\"") << 1;
    QTest::newRow("B") << QByteArray("\"B\"") << 2;
    QTest::newRow("X") << QByteArray("\"X\"") << 0;
    QTest::newRow("a") << QByteArray("\"a\"") << 0;
    QTest::newRow("AB") << QByteArray("\"AB\"") << 0;
    QTest::newRow("empty") << QByteArray("\"\"") << 0;
    QTest::newRow("number 1") << QByteArray("1") << 0;
}

void TestSystemDiscoveryStructureJson::connectionSide()
{
    QFETCH(QByteArray, side);
    const QByteArray text = "{\"functionGroupID\": \"1001\", \"functionGroupType\": 5, \"connectionSide\": " + side + "}";
    const SystemDiscoveryFunctionGroup group = readSystemDiscoveryFunctionGroup(object(text.constData()));
    // The other keys are read whatever the side is, as the two checks below show.
    QTEST(int(group.connectionSide), "expected");
    QCOMPARE(group.functionGroupID, std::string("1001"));
    QCOMPARE(group.functionGroupType, uint8_t(5));
}

void TestSystemDiscoveryStructureJson::documentsWithoutStructure_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty object") << QByteArray("{}");
    // A top-level array is not a structure, even if its elements look like nodes.
    QTest::newRow("array of nodes") << QByteArray("[{\"lineID\": 1, \"nodeID\": 3, \"serialNumber\": \"1\"}]");
    QTest::newRow("no JSON") << QByteArray("not json");
    QTest::newRow("empty") << QByteArray();
    // Every key here has the wrong type, so nothing is taken.
    QTest::newRow("version as text, nodes as object")
        << QByteArray("{\"version\": \"2\", \"changeCounter\": null, \"nodes\": {\"lineID\": 1}, \"systemDiscoverer\": []}");
}

void TestSystemDiscoveryStructureJson::documentsWithoutStructure()
{
    QFETCH(QByteArray, text);
    const SystemDiscoveryStructure structure = readSystemDiscoveryStructure(QJsonDocument::fromJson(text));
    QCOMPARE(structure, SystemDiscoveryStructure());
}

// A value of another JSON type is no value: nothing is converted.
void TestSystemDiscoveryStructureJson::keysCountOnlyWithTheirType()
{
    const SystemDiscoveryStructure structure = readSystemDiscoveryStructure(json(R"({
        "version": 2.5, "changeCounter": 3,
        "nodes": [{"lineID": 1.9, "nodeID": "3", "deviceType": 4097.0, "serialNumber": 12345,
                   "configurationNumber": true, "zones": [{"primary": 1, "openThermPresent": true,
                   "subIndex": 2.9, "friendlyName": null}]}],
        "systemDiscoverer": {"firstDownStreamNode": 4, "firstDownStreamZoneSubIndex": 5, "deviceName": "Unit"}
    })"));
    QCOMPARE(structure.version, 2.5);
    QCOMPARE(structure.changeCounter, 3.0);
    QCOMPARE(structure.nodes.size(), size_t(1));
    const SystemDiscoveryNode &node = structure.nodes.front();
    // 1.9 is cut to 1, and 4097.0 counts as 4097: a number with a fraction is still a number.
    QCOMPARE(node.lineID, uint8_t(1));
    // "3" is text, so nodeID stays 0; likewise 12345 for the serial, true for the configuration
    // number, 1 for primary and null for the name are all ignored.
    QCOMPARE(node.nodeID, uint8_t(0));
    QCOMPARE(node.deviceType, uint16_t(4097));
    QVERIFY(node.serialNumber.empty());
    QCOMPARE(node.configurationNumber, uint16_t(0));
    QCOMPARE(node.zones.size(), size_t(1));
    QVERIFY(!node.zones.front().primary);
    QVERIFY(node.zones.front().openThermPresent);
    // 2.9 is cut to 2.
    QCOMPARE(node.zones.front().subIndex, uint8_t(2));
    QVERIFY(node.zones.front().friendlyName.empty());
    // The downstream node's key has a lower-case s.
    QCOMPARE(structure.systemDiscoverer.firstDownstreamNode, uint8_t(0));
    QCOMPARE(structure.systemDiscoverer.firstDownStreamZoneSubIndex, uint8_t(5));
    QCOMPARE(structure.systemDiscoverer.deviceName, std::string("Unit"));
}

void TestSystemDiscoveryStructureJson::unusableNumbers_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<int>("nodeID");   // u8
    QTest::addColumn<int>("deviceType"); // u16
    // 255.5 is cut to 255, which fits both fields.
    QTest::newRow("largest") << QByteArray("255.5") << 255 << 255;
    // 256 is too big for the u8 nodeID but fits the u16 deviceType.
    QTest::newRow("above u8") << QByteArray("256") << 0 << 256;
    QTest::newRow("above u16") << QByteArray("65536") << 0 << 0;
    // Any negative value gives 0, even -0.5.
    QTest::newRow("small negative") << QByteArray("-0.5") << 0 << 0;
    QTest::newRow("negative") << QByteArray("-1") << 0 << 0;
    QTest::newRow("huge") << QByteArray("1e300") << 0 << 0;
}

// Outside its field's range a number is unusable and leaves the default.
void TestSystemDiscoveryStructureJson::unusableNumbers()
{
    QFETCH(QByteArray, number);
    const QByteArray text = "{\"nodeID\": " + number + ", \"deviceType\": " + number + "}";
    const SystemDiscoveryNode node = readSystemDiscoveryNode(object(text.constData()));
    QTEST(int(node.nodeID), "nodeID");
    QTEST(int(node.deviceType), "deviceType");
}

void TestSystemDiscoveryStructureJson::arraysKeepOrderAndLength()
{
    const SystemDiscoveryStructure structure = readSystemDiscoveryStructure(json(R"({"nodes": [
        {"nodeID": 1, "functionGroups": [{"functionGroupID": "0101"}, 7, {"functionGroupID": "0140"}],
         "producers": [{"zoneIndex": "1", "subIndex": 1, "functionGroupType": 33, "primary": true,
                        "coolingSupported": true}]},
        5,
        {"nodeID": 3, "zones": "none"}
    ]})"));
    // The number 5 among the nodes becomes a default node at index 1 instead of being skipped, so
    // the later node keeps index 2.
    QCOMPARE(structure.nodes.size(), size_t(3));
    QCOMPARE(structure.nodes[1], SystemDiscoveryNode());
    QCOMPARE(int(structure.nodes[2].nodeID), 3);
    // A zones value that is text rather than an array leaves no zones.
    QVERIFY(structure.nodes[2].zones.empty());

    const SystemDiscoveryNode &first = structure.nodes[0];
    QCOMPARE(first.functionGroups.size(), size_t(3));
    QCOMPARE(first.functionGroups[0].functionGroupID, std::string("0101"));
    // The 7 in the group array becomes a default group in its place.
    QCOMPARE(first.functionGroups[1], SystemDiscoveryFunctionGroup());
    QCOMPARE(first.functionGroups[2].functionGroupID, std::string("0140"));
    // A zone object among the producers is read as a producer.
    SystemDiscoveryProducer producer;
    producer.functionGroupType = 33;
    producer.coolingSupported = true;
    // Only producer keys are taken, here functionGroupType and coolingSupported; zoneIndex,
    // subIndex and primary are not producer keys and are ignored.
    QCOMPARE(first.producers, std::vector<SystemDiscoveryProducer>{producer});
}

void TestSystemDiscoveryStructureJson::textsAreUtf8Bytes()
{
    const SystemDiscoveryZone zone = readSystemDiscoveryZone(object("{\"friendlyName\": \"K\\u00e4che \\u20ac\"}"));
    QCOMPARE(QByteArray::fromStdString(zone.friendlyName), QByteArray("K\xC3\xA4" "che \xE2\x82\xAC"));
}

void TestSystemDiscoveryStructureJson::recordsAreLimited()
{
    QJsonArray zones;
    // 300 zones go on the first node, and the loop below brings the nodes to 600 in all.
    for (int i = 0; i < 300; ++i)
        zones.append(QJsonObject{{QStringLiteral("subIndex"), i % 256}});
    QJsonArray nodes;
    nodes.append(QJsonObject{{QStringLiteral("zones"), zones}, {QStringLiteral("functionGroups"), QJsonArray{1, 2}}});
    for (int i = 1; i < 600; ++i)
        nodes.append(QJsonObject{{QStringLiteral("nodeID"), i % 256}});
    int dropped = 0;
    const SystemDiscoveryStructure structure =
        readSystemDiscoveryStructure(QJsonDocument(QJsonObject{{QStringLiteral("nodes"), nodes}}), &dropped);
    // 600 nodes are cut to 512 (88 dropped) and 300 zones to 255 (45 dropped); the counter adds
    // both.
    QCOMPARE(int(structure.nodes.size()), 512);
    QCOMPARE(int(structure.nodes[0].zones.size()), 255);
    // Non-object elements still count as records: the two numbers give two default groups.
    QCOMPARE(int(structure.nodes[0].functionGroups.size()), 2);
    QCOMPARE(dropped, 88 + 45);
    // Without a counter the limits hold all the same.
    QCOMPARE(readSystemDiscoveryStructure(QJsonDocument(QJsonObject{{QStringLiteral("nodes"), nodes}})), structure);
}

// The sample document uses every key of every kind of object, and no other.
void TestSystemDiscoveryStructureJson::sampleDocumentHasEveryKey()
{
    // Sets make the comparison ignore key order and report missing and extra keys alike.
    const auto keys = [](const QJsonObject &o) {
        const QStringList list = o.keys();
        return std::set<QString>(list.begin(), list.end());
    };
    const QJsonObject top = sampleDocument().object();
    QCOMPARE(keys(top), (std::set<QString>{"version", "changeCounter", "nodes", "systemDiscoverer"}));
    QCOMPARE(keys(top.value("systemDiscoverer").toObject()),
             (std::set<QString>{"serialNumber", "deviceType", "deviceName", "hardwareVersion", "softwareVersion",
                                "firstDownstreamNode", "firstDownStreamZoneSubIndex"}));
    const std::set<QString> nodeKeys{"lineID", "nodeID", "serialNumber", "deviceType", "configurationNumber",
                                     "deviceName", "hardwareVersion", "softwareVersion", "functionGroups", "zones",
                                     "producers"};
    const std::set<QString> groupKeys{"functionGroupID", "functionGroupType", "connectionSide"};
    const std::set<QString> zoneKeys{"zoneIndex", "subIndex", "functionGroupID", "functionGroupType",
                                     "zoneType", "primary", "friendlyName", "rotaryButtonSetting",
                                     "linkedRoomUnit", "zoneIcon", "openThermPresent"};
    const std::set<QString> producerKeys{"producerIndex", "functionGroupType", "coolingSupported",
                                         "electricSupported"};
    int zones = 0;
    for (const QJsonValue &node : top.value("nodes").toArray()) {
        QCOMPARE(keys(node.toObject()), nodeKeys);
        for (const QJsonValue &group : node.toObject().value("functionGroups").toArray())
            QCOMPARE(keys(group.toObject()), groupKeys);
        for (const QJsonValue &zone : node.toObject().value("zones").toArray()) {
            QCOMPARE(keys(zone.toObject()), zoneKeys);
            ++zones;
        }
        for (const QJsonValue &producer : node.toObject().value("producers").toArray())
            QCOMPARE(keys(producer.toObject()), producerKeys);
    }
    // Five zones in all, so the zone key check is not vacuous.
    QCOMPARE(zones, 5);
}

// What the document says is what the program finds on the sample with "--sim",
// apart from what only the document carries.
void TestSystemDiscoveryStructureJson::sampleDocumentDescribesTheSampleInstallation()
{
    SystemDiscoveryStructure fromDocument = readSystemDiscoveryStructure(sampleDocument());
    // Values that only the document carries are checked here before they are cleared below.
    QCOMPARE(fromDocument.version, 1.0);
    QCOMPARE(fromDocument.changeCounter, 7.0);
    QCOMPARE(fromDocument.systemDiscoverer.serialNumber, std::string("30003"));
    QCOMPARE(fromDocument.systemDiscoverer.firstDownstreamNode, uint8_t(1));
    QCOMPARE(fromDocument.systemDiscoverer.firstDownStreamZoneSubIndex, uint8_t(1));

    SampleSimulation sample;
    BusQueryHandler &handler = sample.handler;
    FakeTimers timers;
    const SystemDiscoveryStructure found =
        IntegratedSystemDiscovery(&handler, nullptr, timers.factory()).getSystemDiscoveryStructure();

    // Strip what the bus does not tell; group numbers compare as numbers.
    fromDocument.version = fromDocument.changeCounter = 0;
    fromDocument.systemDiscoverer = SystemDiscoverer();
    for (SystemDiscoveryNode &node : fromDocument.nodes) {
        // Each stripped field must be non-empty first, so clearing it cannot hide a reader that
        // never filled it.
        QVERIFY(!node.deviceName.empty() && !node.softwareVersion.empty());
        node.deviceName.clear();
        node.softwareVersion.clear();
        for (SystemDiscoveryFunctionGroup &group : node.functionGroups)
            group.functionGroupID = QString::number(std::stoul(group.functionGroupID, nullptr, 16), 16).toStdString();
        for (SystemDiscoveryZone &zone : node.zones) {
            QVERIFY(!zone.zoneIndex.empty() && zone.zoneType != 0 && zone.zoneIcon != 0);
            zone.zoneIndex.clear();
            zone.zoneType = zone.zoneIcon = 0;
        }
    }
    // Everything left, node order included, must match what the bus reports.
    QCOMPARE(fromDocument, found);
}

TAVRINO_TEST_GUILESS_MAIN(TestSystemDiscoveryStructureJson)
#include "tst_systemdiscoverystructurejson.moc"
