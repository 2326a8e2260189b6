/*
 * Tests ShowVersionDataModel, which lists one entry per active device plus an appliance entry at
 * the end, and shows each entry's version data as read-only name=value rows. Each test registers
 * fake devices with FunctionUnitMapper through add() and fills their version object on a fake bus
 * with Device::set. It then drives the model through screenEntered, modelNameChanged and
 * screenExited. The first entry's rows are present right after screenEntered; later selections are
 * checked after fireLoad forces the model's load timer. init and cleanup install and remove the
 * recording QML root and drop every device, so each test starts from an empty registry.
 */
#include "app/menuitemrepresentation.h"
#include "app/qmlroot.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "listednode.h"
#include "recordingqmlroot.h"
#include "service/showversiondatamodel.h"
#include "system/functionunitmapper.h"
#include "testmain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// "name=value" of each row.
QStringList shown(const QList<QObject *> &rows)
{
    QStringList list;
    for (QObject *object : rows) {
        // Rows must be MenuItemRepresentation objects: qobject_cast gives null for any other type,
        // and that null is used at once.
        auto *row = qobject_cast<MenuItemRepresentation *>(object);
        list << row->name() + QLatin1Char('=') + row->value();
    }
    return list;
}

// Values alone, in row order, so they can be compared against plain expected lists such as
// {"1.1"}.
QStringList values(const QList<QObject *> &rows)
{
    QStringList list;
    for (QObject *object : rows)
        list << qobject_cast<MenuItemRepresentation *>(object)->value();
    return list;
}

// Forces the pending load by starting the model's direct-child timer named loadTimer with no delay
// and waiting for one timeout. The spy exists before start, so the timeout cannot be missed, and
// the wait fails the test if no timeout arrives.
void fireLoad(GenericMultipleListViewsModel &model)
{
    QTimer *timer = model.findChild<QTimer *>(QStringLiteral("loadTimer"), Qt::FindDirectChildrenOnly);
    QSignalSpy turns(timer, &QTimer::timeout);
    timer->start(0);
    QVERIFY(turns.wait());
}

// One device on its own fake bus, with the dictionary's version datapoints
// at the sub-indexes a test gives values.
struct Device
{
    // The bench and the listed node share line and node id, so data points made on the bench
    // answer for that node; the fake bus is set up here and torn down in the destructor, tying it
    // to the Device's lifetime.
    Device(uint8_t line, uint8_t nodeId, const QString &name)
        : bench(line, nodeId)
        , node(line, nodeId)
    {
        node.displayName = name;
        bench.setUp();
    }
    ~Device() { bench.tearDown(); }

    // Fails the test if the sample dictionary lacks the entry, naming the index in hex and the
    // sub-index. The node's map key packs both as index * 256 + subIndex, so 0x2001/3 gives
    // 0x200103. A data point is made only the first time a key is seen, so setting the same
    // sub-index again only changes the bus value.
    void set(uint16_t index, uint8_t subIndex, const QByteArray &value)
    {
        const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, subIndex);
        QVERIFY2(entry, qPrintable(QStringLiteral("%1/%2").arg(index, 0, 16).arg(subIndex)));
        if (!node.dataPoints.contains(index * 256 + subIndex)) {
            dataPoints.emplace_back(
                createDerivedMetaDataPoint(&bench.node, &bench.handler, entry, nullptr, subIndex));
            node.dataPoints.insert(index * 256 + subIndex, dataPoints.back().get());
        }
        bench.bus.setValue(bench.node.lineId, bench.node.nodeId, index, subIndex, value);
    }

    DataPointBench bench;
    ListedNode node;
    // Owns the data points; node.dataPoints holds only raw pointers into this vector.
    std::vector<std::unique_ptr<MetaDataPoint>> dataPoints;
};

} // namespace

class TestShowVersionDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void entries();
    void onlyTheAppliance();
    void fullVersion_data();
    void fullVersion();
    void rowRules_data();
    void rowRules();
    void devicesOfOneIdOnTwoLines();
    void applianceAndDictionaryDate();
    void rowsAreReadOnce();
    void missingCountKeepsTheRows();

private:
    // Creates a device, keeps it alive in m_devices and registers its node with FunctionUnitMapper
    // by address, so the device must stay alive until the mapper is reset.
    Device *add(uint8_t line, uint8_t nodeId, const QString &name);

    RecordingQmlRoot m_root;
    std::vector<std::unique_ptr<Device>> m_devices;
};

void TestShowVersionDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
}

void TestShowVersionDataModel::init()
{
    QmlRoot::setObject(&m_root);
}

// Deferred deletions run first, so rows the model left for deleteLater do not outlive the test.
// The mapper is reset before the devices are cleared because it was given their nodes by address.
void TestShowVersionDataModel::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FunctionUnitMapper::resetForTesting();
    m_devices.clear();
    QmlRoot::setObject(nullptr);
}

void TestShowVersionDataModel::cleanupTestCase()
{
    closeSampleDictionary();
}

Device *TestShowVersionDataModel::add(uint8_t line, uint8_t nodeId, const QString &name)
{
    m_devices.push_back(std::make_unique<Device>(line, nodeId, name));
    FunctionUnitMapper::instance()->addNode(&m_devices.back()->node);
    return m_devices.back().get();
}

// Active devices are listed in the order they were added, followed by the appliance entry. The
// inactive Unit at node 3 is left out, so index 1 is the heat pump and index 2 the appliance.
void TestShowVersionDataModel::entries()
{
    add(0, 1, QStringLiteral("Boiler"));
    add(0, 3, QStringLiteral("Unit"))->node.active = false;
    add(1, 1, QStringLiteral("Heat pump"));

    ShowVersionDataModel model;
    model.screenEntered();
    QCOMPARE(model.title(), qtTrId("VERSION_INFO_TITLE"));
    QCOMPARE(model.modelNames(), QStringList({"Boiler", "Heat pump", qtTrId("VERSION_INFO_APPLIANCE_NAME")}));
    model.modelNameChanged(1);
    // The description for a device entry is the translated prefix with the device name appended
    // directly.
    QCOMPARE(model.description(), qtTrId("VERSION_INFO_SELECT_TO_VIEW_FOR_DESCRIPTION") + "Heat pump");
    model.modelNameChanged(2);
    QCOMPARE(model.description(), qtTrId("VERSION_INFO_SELECT_TO_VIEW_APPLIANCE_DESCRIPTION"));
    model.screenExited();
}

void TestShowVersionDataModel::onlyTheAppliance()
{
    // With no devices registered, the appliance is the only entry and no rows are listed.
    ShowVersionDataModel model;
    model.screenEntered();
    QCOMPARE(model.modelNames(), QStringList{qtTrId("VERSION_INFO_APPLIANCE_NAME")});
    QVERIFY(model.listItems().isEmpty());
    model.screenExited();
}

void TestShowVersionDataModel::fullVersion_data()
{
    // Each row gives raw bytes for sub-indexes 4, 14 and 15 of 0x2001 and the expected
    // full-version text. Two-byte versions show the later byte first: 0302 is 2.3 and 010A is
    // 10.1, joined by a dash. Kind 02 prefixes the release label, 01 the candidate label with an
    // RC suffix and #, and 00 the developer label; kind 07 adds no label. Without a version the
    // build still follows the dash (-1.7); without build and kind only 2.3 shows; with neither
    // version nor build only the label and a space remain.
    QTest::addColumn<QByteArray>("version"); // sub-index 4; empty: missing
    QTest::addColumn<QByteArray>("build");   // sub-index 14
    QTest::addColumn<QByteArray>("kind");    // sub-index 15; empty: missing
    QTest::addColumn<QString>("full");       // empty: no full-version row

    QTest::newRow("release") << hex("0302") << hex("010A") << hex("02")
                             << qtTrId("VERSIONINFO_RELEASE") + " 2.3-10.1";
    QTest::newRow("candidate") << hex("0302") << hex("010A") << hex("01")
                               << qtTrId("VERSIONINFO_RELEASE_CANDIDATE") + " 2.3-10.1" + qtTrId("VERSIONINFO_RC")
                                      + "#";
    QTest::newRow("developer, no version") << QByteArray() << hex("0701") << hex("00")
                                           << qtTrId("VERSIONINFO_DEVELOPER_RELEASE") + " -1.7";
    QTest::newRow("unknown kind") << hex("0302") << hex("010A") << hex("07") << "2.3-10.1";
    QTest::newRow("no kind") << hex("0302") << QByteArray() << QByteArray() << "2.3";
    QTest::newRow("nothing to compose") << QByteArray() << QByteArray() << hex("02")
                                        << qtTrId("VERSIONINFO_RELEASE") + " ";
}

void TestShowVersionDataModel::fullVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, build);
    QFETCH(QByteArray, kind);
    QFETCH(QString, full);

    Device *boiler = add(0, 1, QStringLiteral("Boiler"));
    // Sub-index 0 holds the count, 0x0F = 15, which reaches sub-index 15. Sub-index 3 gives the
    // device a hardware-version row besides the composed one.
    boiler->set(0x2001, 0, hex("0F"));
    boiler->set(0x2001, 3, hex("0001"));
    // An empty column leaves that sub-index with no data point at all, which is how a missing part
    // is modelled.
    if (!version.isEmpty())
        boiler->set(0x2001, 4, version);
    if (!build.isEmpty())
        boiler->set(0x2001, 14, build);
    if (!kind.isEmpty())
        boiler->set(0x2001, 15, kind);

    ShowVersionDataModel model;
    model.screenEntered();
    const QStringList rows = shown(model.listItems());
    // The composed full version comes first, ahead of the rows read from the sub-indexes.
    QCOMPARE(rows.first(), qtTrId("VERSION_INFO_FULL_VERSION_NAME") + "=" + full);
    auto *first = qobject_cast<MenuItemRepresentation *>(model.listItems().first());
    QVERIFY(first->readOnly());
    QCOMPARE(first->itemType(), MenuItemRepresentation::DATAPOINT_READONLY);
    model.indexChanged(0, 8);
    QCOMPARE(model.description(), qtTrId("VERSION_INFO_FULL_VERSION_DESCRIPTION"));
    // The release kind itself shows as read.
    if (!kind.isEmpty())
        QCOMPARE(values(model.listItems()).last(), QString::number(uint8_t(kind.at(0))));
    model.screenExited();
}

// Each row sets one 0x2001 sub-index and expects the single value shown, or no row at all. The
// device type (2) never shows, and hardware version 0201 reads as 1.2. The serial (10) shows in
// hex, FF000000 as FF and zero as 0. The production code (11) is text up to the NUL; "--" is
// dropped while "AB-" shows.
void TestShowVersionDataModel::rowRules_data()
{
    QTest::addColumn<uint8_t>("subIndex");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown"); // empty: the row is dropped

    QTest::newRow("device type dropped") << uint8_t(2) << hex("011A") << QString();
    QTest::newRow("hardware version") << uint8_t(3) << hex("0201") << "1.2";
    QTest::newRow("serial in hex") << uint8_t(10) << hex("FF000000") << "FF";
    QTest::newRow("serial 0") << uint8_t(10) << hex("00000000") << "0";
    QTest::newRow("no production code") << uint8_t(11) << QByteArray("--\0", 3) << QString();
    QTest::newRow("production code") << uint8_t(11) << QByteArray("AB-\0", 4) << "AB-";
}

void TestShowVersionDataModel::rowRules()
{
    QFETCH(uint8_t, subIndex);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);

    Device *boiler = add(0, 1, QStringLiteral("Boiler"));
    boiler->set(0x2001, 0, hex("0F"));
    boiler->set(0x2001, subIndex, value);
    ShowVersionDataModel model;
    model.screenEntered();
    // Only the one sub-index has a data point, so the list holds at most that one row.
    QCOMPARE(values(model.listItems()), shown.isEmpty() ? QStringList() : QStringList{shown});
    for (QObject *row : model.listItems())
        QVERIFY(qobject_cast<MenuItemRepresentation *>(row)->readOnly());
    model.screenExited();
}

void TestShowVersionDataModel::devicesOfOneIdOnTwoLines()
{
    Device *boiler = add(0, 1, QStringLiteral("Boiler"));
    boiler->set(0x2001, 0, hex("0F"));
    boiler->set(0x2001, 3, hex("0101"));
    Device *heatPump = add(1, 1, QStringLiteral("Heat pump"));
    heatPump->set(0x2001, 0, hex("0F"));
    heatPump->set(0x2001, 3, hex("0302"));

    ShowVersionDataModel model;
    model.screenEntered();
    QCOMPARE(values(model.listItems()), QStringList{"1.1"});
    model.modelNameChanged(1);
    fireLoad(model);
    QCOMPARE(values(model.listItems()), QStringList{"2.3"});
    model.screenExited();
}

void TestShowVersionDataModel::applianceAndDictionaryDate()
{
    // The boiler at node 1 also holds object 0x2000, whose count 03 reaches sub-indexes 2 and 3.
    // The Unit at node 3 becomes the own node once the registry reads its own node id through the
    // fake bus query.
    Device *master = add(0, 1, QStringLiteral("Boiler"));
    master->set(0x2001, 0, hex("0F"));
    master->set(0x2001, 3, hex("0101"));
    master->set(0x2000, 0, hex("03"));
    master->set(0x2000, 2, hex("0102"));
    master->set(0x2000, 3, hex("0201"));
    Device *unit = add(0, 3, QStringLiteral("Unit"));
    unit->set(0x2001, 0, hex("0F"));
    unit->set(0x2001, 3, hex("0001"));
    // The registry learns its own node from the bus.
    FakeBusQuery own;
    own.ownNodeId = 3;
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(&own);
    FunctionUnitMapper::instance()->updateOwnNodeId();

    // Built from the open dictionary's generation date. Entry 1, the own node, gets it as an extra
    // last row; entry 2 shows 0x2000/2 bytes 0102 as 0x0201 = 513 and 0x2000/3 bytes 0201 as 1.2.
    const QString date = qtTrId("VERSION_INFO_OBD_DATE_NAME") + "="
        + ObjectDictionaryHelper::getInstance()->getGenerationDate();
    ShowVersionDataModel model;
    model.screenEntered();
    QCOMPARE(values(model.listItems()), QStringList{"1.1"});
    model.modelNameChanged(1);
    fireLoad(model);
    QCOMPARE(shown(model.listItems()).size(), 2);
    QCOMPARE(shown(model.listItems()).last(), date);
    model.modelNameChanged(2);
    fireLoad(model);
    // Sub-index 2 unchanged, 3 as a version.
    QCOMPARE(values(model.listItems()), QStringList({"513", "1.2"}));
    model.screenExited();

    // The query object is local to this test, so it is unhooked before it goes out of scope.
    FunctionUnitMapper::instance()->getBusQueryHandler()->setBusQuery(nullptr);
}

void TestShowVersionDataModel::rowsAreReadOnce()
{
    Device *boiler = add(0, 1, QStringLiteral("Boiler"));
    boiler->set(0x2001, 0, hex("0F"));
    boiler->set(0x2001, 3, hex("0101"));
    ShowVersionDataModel model;
    model.screenEntered();
    // QPointer turns null when the row is deleted, which lets the test observe the later deferred
    // deletion.
    QPointer<QObject> row = model.listItems().first();
    // Combined sync and async read counts after the first load; leaving and re-entering must not
    // add to them.
    const int reads = boiler->bench.bus.syncReadCount + boiler->bench.bus.asyncReadCount;

    // No refresh is planned, neither after entry nor after coming back.
    auto *refresh = model.findChild<QTimer *>(QStringLiteral("updateTimer"));
    QVERIFY(refresh && !refresh->isActive());
    // The device's value changes to 2.2, but re-entering must keep showing the 1.1 read on entry,
    // in the same row object.
    boiler->bench.bus.setValue(0, 1, 0x2001, 3, hex("0202"));
    model.screenExited();
    model.screenBackReEntered();
    QVERIFY(!refresh->isActive());
    QCOMPARE(model.listItems().first(), row.data());
    QCOMPARE(values(model.listItems()), QStringList{"1.1"});
    QCOMPARE(boiler->bench.bus.syncReadCount + boiler->bench.bus.asyncReadCount, reads);

    // Choosing the entry again reads it again; the old rows go later.
    model.modelNameChanged(0);
    // Reselecting entry 0 rereads the bus and shows the new 0202 as 2.2. The old row is still
    // alive until deferred deletions run, so the model releases it with deleteLater rather than
    // deleting it at once.
    fireLoad(model);
    QCOMPARE(values(model.listItems()), QStringList{"2.2"});
    QVERIFY(row);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!row);
    model.screenExited();
}

void TestShowVersionDataModel::missingCountKeepsTheRows()
{
    Device *boiler = add(0, 1, QStringLiteral("Boiler"));
    boiler->set(0x2001, 0, hex("0F"));
    boiler->set(0x2001, 3, hex("0101"));
    // The cascade at node 4 has no 0x2001 data points, so selecting it finds no version object and
    // the list keeps the boiler's rows instead of clearing.
    add(0, 4, QStringLiteral("Cascade"));
    ShowVersionDataModel model;
    model.screenEntered();
    // No version object at all, then a device gone: the boiler's rows stay.
    model.modelNameChanged(1);
    fireLoad(model);
    QCOMPARE(values(model.listItems()), QStringList{"1.1"});
    // After the cascade goes inactive, selecting index 1 again must still leave the rows
    // unchanged.
    m_devices.at(1)->node.active = false;
    model.modelNameChanged(1);
    fireLoad(model);
    QCOMPARE(values(model.listItems()), QStringList{"1.1"});
    // An unreadable count lists nothing.
    boiler->bench.bus.failReadsOf(0, 1, 0x2001, 0);
    model.modelNameChanged(0);
    fireLoad(model);
    QVERIFY(model.listItems().isEmpty());
    model.screenExited();
}

TAVRINO_TEST_MAIN(TestShowVersionDataModel)
#include "tst_showversiondatamodel.moc"
