/*
 * Each row writes or omits a device configuration file through DeviceConfigFolder, then reads the
 * two authentication values through FrameworkCredentials' static functions. Values that cannot be
 * used fall back to 1 and 0. Only a text value that is not a whole number draws a warning, one per
 * value.
 */
#include "bus/frameworkcredentials.h"
#include "deviceconfigfolder.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

// The authentication values come from the device configuration, with the
// framework's defaults where it has none.
class TestFrameworkCredentials : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
};

void TestFrameworkCredentials::values_data()
{
    // A null array means no file is written. The "not JSON" row, by contrast, writes non-JSON
    // content.
    QTest::addColumn<QByteArray>("deviceConfig"); // null: no file
    QTest::addColumn<int>("datapoint");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("warnings");

    QTest::newRow("no file") << QByteArray() << 1 << 0 << 0;
    QTest::newRow("not JSON") << QByteArray("CanipDatapointAuthentication=5") << 1 << 0 << 0;
    // Values are JSON strings, and surrounding spaces are accepted: " -3 " gives -3.
    QTest::newRow("both set") << QByteArray(R"({"CanipDatapointAuthentication": "12", "CanipMessageAuthentication": " -3 "})")
                              << 12 << -3 << 0;
    // A JSON number rather than a string gives the default without any warning.
    QTest::newRow("a number, not a text") << QByteArray(R"({"CanipDatapointAuthentication": 12})") << 1 << 0 << 0;
    // Both texts are rejected, so the defaults apply and two warnings are logged.
    QTest::newRow("not whole numbers")
        << QByteArray(R"({"CanipDatapointAuthentication": "1.5", "CanipMessageAuthentication": "0x10"})") << 1 << 0
        << 2;
}

void TestFrameworkCredentials::values()
{
    QFETCH(QByteArray, deviceConfig);
    DeviceConfigFolder folder(deviceConfig);
    // Checking the folder first keeps a setup failure from passing as a default.
    QVERIFY(folder.isValid());

    LogCapture capture;
    QTEST(FrameworkCredentials::datapointAuthentication(), "datapoint");
    QTEST(FrameworkCredentials::messageAuthentication(), "message");
    QTEST(capture.linesContaining(QStringLiteral("is not a whole number, using the default")).size(), "warnings");
    // The entries' messages, not the raw lines: a time stamp may read "1.5".
    const QString messages = logEntries(capture).join('\n');
    // The rejected texts themselves must not appear in any logged message.
    QVERIFY2(!messages.contains(QStringLiteral("1.5")) && !messages.contains(QStringLiteral("0x10")), qPrintable(messages));
}

TAVRINO_TEST_GUILESS_MAIN(TestFrameworkCredentials)
#include "tst_frameworkcredentials.moc"
