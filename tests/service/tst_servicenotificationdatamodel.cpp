/*
 * Tests for ServiceNotificationDataModel. addBoiler builds node 1, "Boiler", with eight service
 * datapoints from the sample dictionary on the DataPointBench, adds a producer unit whose
 * FakeServiceObject gives the service status and answers reset requests, and registers the node in
 * FunctionUnitMapper. Each test then sets the access level and the value at 0x300A (the row names
 * call it the mode), enters the screen, and checks the rows, help text, attention flag,
 * reset-check timer and the notifications logged by RecordingQmlRoot. initTestCase loads the
 * English translation bundle, so qtTrId returns the same texts the model shows. cleanup deletes
 * pending objects before the mapper, node and datapoints go, and restores User level.
 */
#include "app/metadatapointrepresentation.h"
#include "app/qmlroot.h"
#include "benchaddress.h"
#include "datapointbench.h"
#include "datapoints/datapointmapper.h"
#include "datapoints/metadatapoint.h"
#include "foundation/installermode.h"
#include "listednode.h"
#include "logcapture.h"
#include "recordingqmlroot.h"
#include "service/servicenotificationdatamodel.h"
#include "simplefunctionunits.h"
#include "system/functionunitmapper.h"
#include "system/iserviceobject.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The compiled resource file is looked up under the build directory the build passes in as a
// macro.
const QString TranslationBundle = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/translations.rcc");

class FakeServiceObject : public IServiceObject
{
public:
    // Each call is counted, so tests can prove whether a reset was requested, and the call answers
    // with resetAnswer.
    bool resetServiceNotification() override
    {
        ++resets;
        return resetAnswer;
    }
    int32_t getServiceStatus() override { return status; }
    // Always 0 here. The tests vary only the service status.
    int32_t getServiceNotificationState() override { return 0; }

    int status = 0;
    bool resetAnswer = true;
    int resets = 0;
};

class ProducerUnit : public SimpleFunctionUnit
{
public:
    ProducerUnit(INode *node, IServiceObject *service)
        : SimpleFunctionUnit(node, 0x01011001)
        , service(service)
    {}
    // Returns the object given at construction. The unit does not own it.
    IServiceObject *getServiceObject() override { return service; }
    IServiceObject *service;
};

// A device with the datapoints a test gives it and, when given, one
// producer unit.
class ServiceNode : public ListedNode
{
public:
    ServiceNode(uint8_t nodeId, const QString &name)
        : ListedNode(Line, nodeId)
    {
        displayName = name;
    }
    // Without a producer the list is empty, which is how the tests model a device that cannot be
    // reset.
    QList<FunctionUnit *> getProducerFunctionUnits() override
    {
        return producer ? QList<FunctionUnit *>{producer.get()} : QList<FunctionUnit *>{};
    }
    std::unique_ptr<ProducerUnit> producer;
};

QStringList addresses(const QList<QObject *> &rows)
{
    QStringList list;
    for (QObject *object : rows) {
        auto *row = qobject_cast<MetaDataPointRepresentation *>(object);
        // Turns each row into its datapoint index in lowercase hex, with "*" when the row is
        // editable. For example, an editable 0x300A becomes "300a*".
        QString text = QStringLiteral("%1").arg(row->getMetaDataPoint()->getIndex(), 0, 16);
        if (!row->readOnly())
            text += QLatin1Char('*');
        list << text;
    }
    return list;
}

QTimer *resetCheckTimer(ServiceNotificationDataModel &model)
{
    // Found by object name. Null if the model made no such child.
    return model.findChild<QTimer *>(QStringLiteral("resetCheckTimer"));
}

} // namespace

class TestServiceNotificationDataModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void devicesWithAServiceState();
    void rows_data();
    void rows();
    void helpAndAttention_data();
    void helpAndAttention();
    void checksRunAfterEntryThenEvery5s();
    void longSelect_data();
    void longSelect();
    void noResetWithoutProducerOrAtUserLevel();

private:
    // The boiler (node 1) with every service datapoint and a producer.
    void addBoiler();

    RecordingQmlRoot m_root;
    DataPointBench m_bench{Line, NodeId};
    // Owns the datapoints, while m_boiler's map holds only raw pointers to them. cleanup therefore
    // drops m_boiler before clearing this vector.
    std::vector<std::unique_ptr<MetaDataPoint>> m_dataPoints;
    std::unique_ptr<ServiceNode> m_boiler;
    FakeServiceObject m_service;
    QTranslator m_translator;
};

void TestServiceNotificationDataModel::initTestCase()
{
    QVERIFY(openSampleDictionary());
    // The help texts carry the place of the select key's symbol.
    QVERIFY(QResource::registerResource(TranslationBundle));
    // The English catalogue is loaded from the resource just registered, so the resource must be
    // registered first.
    QVERIFY(m_translator.load(QStringLiteral(":/resources/translations/lang.en_GB.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestServiceNotificationDataModel::init()
{
    QmlRoot::setObject(&m_root);
    m_bench.setUp();
    // A fresh fake for each test: status 0, resets accepted, no resets counted.
    m_service = FakeServiceObject();
}

void TestServiceNotificationDataModel::cleanup()
{
    // Rows replaced during a test are deleted later. Flushing them here frees them before the
    // datapoints and node they were built from.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FunctionUnitMapper::resetForTesting();
    m_boiler.reset();
    m_dataPoints.clear();
    m_bench.tearDown();
    // Tests raise the level, and the others expect to start at User.
    InstallerMode::instance().setAccessMode(InstallerModeType::User);
    QmlRoot::setObject(nullptr);
    m_root.clear();
}

void TestServiceNotificationDataModel::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
    QResource::unregisterResource(TranslationBundle);
    closeSampleDictionary();
}

void TestServiceNotificationDataModel::addBoiler()
{
    m_boiler = std::make_unique<ServiceNode>(NodeId, QStringLiteral("Boiler"));
    // Each index is read with subindex 0, and a missing entry is reported by its hex index.
    for (uint16_t index : {0x300A, 0x3009, 0x300B, 0x500E, 0x5048, 0x5040, 0x5041, 0x5042}) {
        const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, 0);
        QVERIFY2(entry, qPrintable(QString::number(index, 16)));
        m_dataPoints.emplace_back(createDerivedMetaDataPoint(&m_bench.node, &m_bench.handler, entry, nullptr, 0));
        // Keys are the index times 256, so 0x300A is stored under 0x300A00.
        m_boiler->dataPoints.insert(index * 256, m_dataPoints.back().get());
    }
    // A default value at 0x300A. rows() overwrites it or makes its read fail.
    m_bench.bus.setValue(NodeId, 0x300A, 0, hex("01"));
    m_boiler->producer = std::make_unique<ProducerUnit>(m_boiler.get(), &m_service);
    FunctionUnitMapper::instance()->addNode(m_boiler.get());
}

void TestServiceNotificationDataModel::devicesWithAServiceState()
{
    ServiceNode thermostat(2, QStringLiteral("Thermostat"));
    // The thermostat has no producer, so only the Boiler is offered, and it becomes the selected
    // node.
    FunctionUnitMapper::instance()->addNode(&thermostat);
    addBoiler();

    ServiceNotificationDataModel model;
    model.screenEntered();
    QCOMPARE(model.title(), qtTrId("SERVICE_NOTIFICATION_TITLE"));
    QCOMPARE(model.modelNames(), QStringList{QStringLiteral("Boiler")});
    QCOMPARE(model.selectedNode(), m_boiler.get());
    model.screenExited();
}

void TestServiceNotificationDataModel::rows_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("preselected");
    QTest::addColumn<QByteArray>("mode"); // empty: the read fails
    QTest::addColumn<QStringList>("rows"); // "*" marks an editable row

    const auto installer = int(InstallerModeType::Installer);
    const auto user = int(InstallerModeType::User);
    // Installer level with value 01 shows all eight rows, with the first three editable.
    QTest::newRow("interval, installer") << installer << false << hex("01")
                                         << QStringList{"300a*", "3009*", "300b*", "500e", "5048", "5040", "5041",
                                                        "5042"};
    // Value 02 drops 3009 and 300b.
    QTest::newRow("automatic, installer") << installer << false << hex("02")
                                          << QStringList{"300a*", "500e", "5048", "5040", "5041", "5042"};
    // Value 00, or a failed read, also drops 500e and 5048, leaving 300a and the last three.
    QTest::newRow("off, installer") << installer << false << hex("00")
                                    << QStringList{"300a*", "5040", "5041", "5042"};
    QTest::newRow("unreadable, installer")
        << installer << false << QByteArray() << QStringList{"300a*", "5040", "5041", "5042"};
    // At User level the first three rows are gone and no row is editable. Advanced gives the same
    // rows when the boiler is passed to the constructor.
    QTest::newRow("interval, user")
        << user << false << hex("01") << QStringList{"500e", "5048", "5040", "5041", "5042"};
    QTest::newRow("interval, advanced, preselected") << int(InstallerModeType::Advanced) << true << hex("01")
                                                     << QStringList{"500e", "5048", "5040", "5041", "5042"};
}

void TestServiceNotificationDataModel::rows()
{
    QFETCH(int, level);
    QFETCH(bool, preselected);
    QFETCH(QByteArray, mode);
    QFETCH(QStringList, rows);

    addBoiler();
    if (mode.isEmpty())
        m_bench.bus.failReadsOf(Line, NodeId, 0x300A, 0);
    else
        m_bench.bus.setValue(NodeId, 0x300A, 0, mode);
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(level));

    // A preselected node is passed in. Otherwise the model picks the Boiler itself from the
    // mapper.
    ServiceNotificationDataModel model(preselected ? m_boiler.get() : nullptr);
    model.screenEntered();
    QCOMPARE(addresses(model.listItems()), rows);
    for (QObject *row : model.listItems())
        QCOMPARE(row->parent(), &model);

    // An editor closing rebuilds the rows: the old ones go later.
    QPointer<QObject> first = model.listItems().first();
    model.screenExited();
    model.screenBackReEntered();
    QCOMPARE(addresses(model.listItems()), rows);
    // The old row is out of the list but still alive until deferred deletions run. QPointer then
    // turns null.
    QVERIFY(first && !model.listItems().contains(first.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    model.screenExited();
}

void TestServiceNotificationDataModel::helpAndAttention_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("producer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("attention");

    const auto installer = int(InstallerModeType::Installer);
    // U+2713 is the check mark. The help texts put it where their %1 placeholder stands.
    const QString check(QChar(0x2713));
    // Status 2 gives the reset help and asks for attention. Status 1 gives the counters help
    // without attention, and 0 gives neither.
    QTest::newRow("indication") << installer << true << 2
                                << qtTrId("SERVICE_NOTIFICATION_RESET_HELPTEXT").arg(check) << true;
    QTest::newRow("counters") << installer << true << 1
                              << qtTrId("SERVICE_NOTIFICATION_RESET_SERVICE_COUNTERS_HELPTEXT").arg(check) << false;
    QTest::newRow("nothing due") << installer << true << 0 << QString() << false;
    // At User level no help is shown, but attention is still asked for. Without a producer neither
    // happens.
    QTest::newRow("user") << int(InstallerModeType::User) << true << 2 << QString() << true;
    QTest::newRow("no producer") << installer << false << 2 << QString() << false;
}

void TestServiceNotificationDataModel::helpAndAttention()
{
    QFETCH(int, level);
    QFETCH(bool, producer);
    QFETCH(int, status);
    QFETCH(QString, help);
    QFETCH(bool, attention);

    addBoiler();
    if (!producer)
        m_boiler->producer.reset();
    m_service.status = status;
    InstallerMode::instance().setAccessMode(InstallerModeType::InstallerModeEnum(level));

    ServiceNotificationDataModel model;
    model.screenEntered();
    // Confirms the translated text had a %1 for the mark, so an empty help cannot pass by
    // accident.
    QVERIFY(help.isEmpty() || help.contains(QChar(0x2713)));
    QCOMPARE(model.helpText(), help);
    QCOMPARE(model.isUserAttentionRequired(), attention);
    model.screenExited();
}

void TestServiceNotificationDataModel::checksRunAfterEntryThenEvery5s()
{
    addBoiler();
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    ServiceNotificationDataModel model;
    model.screenEntered();
    QTimer *timer = resetCheckTimer(model);
    QVERIFY(timer->isActive());
    // Entry checks after 500 ms, and the help is still empty until the status changes.
    QCOMPARE(timer->interval(), 500);
    QCOMPARE(model.helpText(), QString());

    // The device asks for service meanwhile.
    m_service.status = 1;
    QSignalSpy ticks(timer, &QTimer::timeout);
    // Waits up to 2 s for the first tick. That tick sees status 1, fills the help, and moves the
    // timer to every 5 s.
    QVERIFY(ticks.wait(2000));
    QVERIFY(!model.helpText().isEmpty());
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(timer->isActive());

    model.screenExited();
    QVERIFY(!timer->isActive());
    // Exiting stops the timer. Coming back restarts it at the short 500 ms first interval.
    model.screenBackReEntered();
    QCOMPARE(timer->interval(), 500);
    QVERIFY(timer->isActive());
    model.screenExited();
}

void TestServiceNotificationDataModel::longSelect_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QString>("logged"); // empty: nothing logged
    QTest::addColumn<bool>("descriptionKept");

    // The notification text is the level followed by the message. A successful indication reset
    // clears the description.
    QTest::newRow("indication reset")
        << 2 << true
        << "0 " + qtTrId("SERVICE_NOTIFICATION_INDICATION_RESET_SUCCESSFULL_NOTIFICATION") << QString() << false;
    QTest::newRow("indication refused")
        << 2 << false << "2 " + qtTrId("SERVICE_NOTIFICATION_INDICATION_RESET_UNSUCCESSFULL_NOTIFICATION")
        << "Service indication reset not successfull." << true;
    QTest::newRow("counters reset")
        << 1 << true << "0 " + qtTrId("SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_SUCCESSFULL_NOTIFICATION")
        << QString() << true;
    // With status 0 a reset is still requested once. When it is refused, the counters' failure
    // message shows and an error line is logged.
    QTest::newRow("nothing due")
        << 0 << false << "2 " + qtTrId("SERVICE_NOTIFICATION_SERVICE_COUNTERS_RESET_UNSUCCESSFULL_NOTIFICATION")
        << "Manual reset of service counters not successfull." << true;
}

void TestServiceNotificationDataModel::longSelect()
{
    QFETCH(int, status);
    QFETCH(bool, answer);
    QFETCH(QString, notification);
    QFETCH(QString, logged);
    QFETCH(bool, descriptionKept);

    addBoiler();
    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    m_service.status = status;
    m_service.resetAnswer = answer;
    ServiceNotificationDataModel model;
    model.screenEntered();
    const QString description = model.description();
    QVERIFY(!description.isEmpty());
    // Clears what entry logged, so only the long press's notification is compared.
    m_root.clear();

    LogCapture log;
    model.handleLongSelectPress();
    QCOMPARE(m_service.resets, 1);
    QCOMPARE(m_root.log(), QStringList{QStringLiteral("setNotificationText %1 5000").arg(notification)});
    if (logged.isEmpty()) {
        QVERIFY(!log.contains(QStringLiteral("not successfull")));
    } else {
        const QStringList lines = log.linesContaining(logged);
        // The failure must be logged exactly once, as an error.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("ERROR")));
    }
    QCOMPARE(model.description(), descriptionKept ? description : QString());
    model.screenExited();
}

void TestServiceNotificationDataModel::noResetWithoutProducerOrAtUserLevel()
{
    addBoiler();
    m_service.status = 2;
    {
        // The level is still User here. Neither the long press nor a direct
        // resetServiceNotification call requests a reset.
        ServiceNotificationDataModel model;
        model.screenEntered();
        m_root.clear();
        model.handleLongSelectPress();
        model.resetServiceNotification(true);
        model.screenExited();
    }
    QCOMPARE(m_service.resets, 0);

    InstallerMode::instance().setAccessMode(InstallerModeType::Installer);
    // Installer level, but no producer: still no reset and no notification at all.
    m_boiler->producer.reset();
    ServiceNotificationDataModel model;
    model.screenEntered();
    model.handleLongSelectPress();
    model.resetServiceNotification(true);
    QCOMPARE(m_service.resets, 0);
    QVERIFY(!m_root.log().join(' ').contains(QStringLiteral("setNotificationText")));
    model.screenExited();
}

TAVRINO_TEST_MAIN(TestServiceNotificationDataModel)
#include "tst_servicenotificationdatamodel.moc"
