/*
 * Tests the ConfigurationManager client against a separate peer process that serves the
 * configuration service on the test session bus. initTestCase starts the peer once. init clears
 * the peer's injected faults and recorded calls before each test function, so every test sees only
 * its own calls. Each test checks three things: the value the client returns, the peer's call log,
 * and the lines LogCapture collects while the client is in use. QtTest runs the slots in
 * declaration order, so withoutService, which stops the peer, must stay last.
 */
#include "bus/configurationmanager.h"
#include "frameworkstandinpeer.h"
#include "logcapture.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QtTest>

// The configuration client against the framework stand-in's configuration
// service, run as a process of its own on the test session bus and serving
// tests/data/bus/frameworkconfiguration.json.
class TestConfigurationManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void getConfiguration_data();
    void getConfiguration();
    void failedCallIsLogged_data();
    void failedCallIsLogged();
    void setConfiguration();
    void setConfigurationFailure();
    void withoutService(); // stops the peer: keep it last

private:
    FrameworkStandInPeer m_peer {QStringLiteral(FRAMEWORK_STANDIN_PATH)};
};

void TestConfigurationManager::initTestCase()
{
    // If another process already owned this name, the client would reach that process instead of
    // the peer, and neither the results nor the call logs would match.
    QVERIFY2(!FrameworkStandInPeer::isRegistered(QStringLiteral("nl.kvo.qx.framework.ConfigurationManager")),
             "another configuration service is on the test bus");
    // The peer is started with only the configuration service and the JSON file that holds the
    // sections the rows below read.
    QVERIFY(m_peer.start({"--services", "config", "--config", TAVRINO_TEST_DATA_DIR "/bus/frameworkconfiguration.json"}));
}

void TestConfigurationManager::init()
{
    // The control messages need a live peer, so they are sent only while it runs.
    if (m_peer.isRunning()) {
        // SetError faults injected by earlier tests would otherwise make later calls fail.
        // ClearCalls empties the log so that the exact list comparisons hold.
        QVERIFY(m_peer.control(QStringLiteral("ClearFaults")));
        QVERIFY(m_peer.control(QStringLiteral("ClearCalls")));
    }
}

void TestConfigurationManager::cleanupTestCase()
{
    m_peer.stop();
}

void TestConfigurationManager::getConfiguration_data()
{
    QTest::addColumn<QString>("path");
    // The result is compared byte for byte with QJsonDocument's compact output, so keys must
    // appear in QJsonObject's sorted order ("Count" before "Zone") with no spaces.
    QTest::addColumn<QByteArray>("expected"); // compact JSON

    QTest::newRow("object") << "HeartBeat" << QByteArray(R"({"IntervalTimeInMs":100})");
    // Checks that non-ASCII text survives the bus and the JSON round trip. Compact output writes
    // it as UTF-8, not as escapes.
    QTest::newRow("beyond ASCII") << "Names" << QByteArray(R"({"Count":2,"Zone":"Wohnzimmer Süd ✓"})");
    QTest::newRow("empty") << "Empty" << QByteArray("{}");
    // A section whose stored text is not JSON, like an array section or an empty one, must come
    // back as an empty object without any log output.
    QTest::newRow("not JSON") << "NotJson" << QByteArray("{}");
    QTest::newRow("array") << "Array" << QByteArray("{}");
}

void TestConfigurationManager::getConfiguration()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);
    ConfigurationManager client;
    LogCapture capture;
    const QJsonObject object = client.GetConfiguration(QStringLiteral("Tavrino"), path);
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact), expected);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
    // Exactly one call must reach the peer, with the plugin name and path recorded in this format.
    QCOMPARE(m_peer.calls(), QStringList {QStringLiteral("GetConfiguration(Tavrino, %1)").arg(path)});
}

void TestConfigurationManager::failedCallIsLogged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("errorReply");
    QTest::addColumn<QString>("message");
    QTest::newRow("error reply") << "HeartBeat" << true << "configuration store locked";
    // Here no fault is injected: the peer itself fails for an unknown section. Its message still
    // ends up in the single DEBUG line.
    QTest::newRow("no such section") << "Missing" << false << "No section Missing of Tavrino";
}

void TestConfigurationManager::failedCallIsLogged()
{
    QFETCH(QString, path);
    QFETCH(bool, errorReply);
    QFETCH(QString, message);
    // SetError takes the method name, an empty second argument and the error text, which the log
    // line must then quote.
    if (errorReply)
        QVERIFY(m_peer.control(QStringLiteral("SetError"),
                               {QStringLiteral("GetConfiguration"), QString(), QStringLiteral("configuration store locked")}));
    ConfigurationManager client;
    LogCapture capture;
    QVERIFY(client.GetConfiguration(QStringLiteral("Tavrino"), path).isEmpty());
    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).contains(QStringLiteral("DEBUG")), qPrintable(lines.at(0)));
    // endsWith skips the line's prefix. The message is wrapped in backticks after "error:".
    QVERIFY2(lines.at(0).endsWith(QStringLiteral("Tavrino:\tUnable to retrieve settings for plugin Tavrino on path %1, "
                                                 "error: `%2`")
                                      .arg(path, message)),
             qPrintable(lines.at(0)));
}

void TestConfigurationManager::setConfiguration()
{
    ConfigurationManager client;
    const QJsonObject data {{QStringLiteral("IntervalTimeInMs"), 250}, {QStringLiteral("Name"), QStringLiteral("Süd")}};
    // True would mean failure.
    QCOMPARE(client.SetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("Stored"), data, true), false);
    // The peer records ConfigData as indented JSON text. Indented output ends with a newline, so
    // the expected call has one before ", true".
    const QString indented = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
    QCOMPARE(m_peer.calls(), QStringList {QStringLiteral("SetConfiguration(Tavrino, Stored, %1, true)").arg(indented)});
    // Reading the section back shows that the peer stored exactly the object that was sent.
    QCOMPARE(client.GetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("Stored")), data);
}

void TestConfigurationManager::setConfigurationFailure()
{
    QVERIFY(m_peer.control(QStringLiteral("SetError"),
                           {QStringLiteral("SetConfiguration"), QString(), QStringLiteral("read-only")}));
    ConfigurationManager client;
    LogCapture capture;
    // A failed store returns true. Unlike a failed GetConfiguration, it writes nothing to the log.
    QCOMPARE(client.SetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("Stored"), QJsonObject(), false), true);
    QVERIFY2(capture.text().isEmpty(), qPrintable(capture.text()));
}

void TestConfigurationManager::withoutService()
{
    // With the peer gone the name has no owner, and the bus answers with the .service-file error
    // quoted below.
    QVERIFY(m_peer.stop());
    ConfigurationManager client;
    LogCapture capture;
    QVERIFY(client.GetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("HeartBeat")).isEmpty());
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY2(capture.lines().at(0).endsWith(
                 QStringLiteral("Unable to retrieve settings for plugin Tavrino on path HeartBeat, error: `The name "
                                "nl.kvo.qx.framework.ConfigurationManager was not provided by any .service files`")),
             qPrintable(capture.text()));
    // SetConfiguration also reports failure when no service owns the name.
    QCOMPARE(client.SetConfiguration(QStringLiteral("Tavrino"), QStringLiteral("HeartBeat"), QJsonObject(), true), true);
}

TAVRINO_TEST_GUILESS_MAIN(TestConfigurationManager)
#include "tst_configurationmanager.moc"
