/*
 * Exercises the GPIO and ADC button sensors against a FakeDeviceRoot, which stands in for the
 * sysfs files they open, so each test builds the fake tree before the sensor. As the assertions
 * show, Configure picks the input, Intialise prepares it, and Listen returns 0 when the button
 * goes down, 1 when it comes up, 2 when nothing changed and -1 when the input cannot be read.
 * LogCapture collects what the sensors log, so each failure can be matched to its own message.
 */
#include "fakedeviceroot.h"
#include "hardware/buttonsensoradc.h"
#include "hardware/buttonsensorgpio.h"
#include "hardware/sysfsgpio.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

class TestButtonSensors : public QObject
{
    Q_OBJECT

private slots:
    void gpioPinNames_data();
    void gpioPinNames();
    void gpioInitialiseExportsAnInput();
    void gpioReadsActiveLow();
    void gpioFilesMissing();
    void gpioPinOutOfRange();
    void adcLevels_data();
    void adcLevels();
    void adcPressAndRelease();
    void adcReadFailures();
    void eachSensorRefusesTheOtherConfigure();
};

void TestButtonSensors::gpioPinNames_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("directory");
    // Pins go 32 to a port, lettered from A: 68 is 2×32+4, port C pin 4, and 127 is 3×32+31,
    // pioD31.
    QTest::newRow("first") << 0 << "/sys/class/gpio/pioA0";
    QTest::newRow("click output") << 68 << "/sys/class/gpio/pioC4";
    QTest::newRow("encoder power") << 127 << "/sys/class/gpio/pioD31";
    QTest::newRow("port B") << 32 << "/sys/class/gpio/pioB0";
    QTest::newRow("last") << 159 << "/sys/class/gpio/pioE31";
    // Ports A to E cover 0 to 159, so 160 and -1 get an empty folder, and ValuePath then gives an
    // empty string rather than "/value".
    QTest::newRow("above the ports") << 160 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestButtonSensors::gpioPinNames()
{
    QFETCH(int, pin);
    QFETCH(QString, directory);
    QCOMPARE(QString::fromStdString(SysfsGpio::PinDirectory(pin)), directory);
    QCOMPARE(QString::fromStdString(SysfsGpio::ValuePath(pin)),
             directory.isEmpty() ? QString() : directory + QStringLiteral("/value"));
}

void TestButtonSensors::gpioInitialiseExportsAnInput()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(68);
    ButtonSensorGPIO sensor;
    QCOMPARE(sensor.Configure(68), 0);
    // The capture starts after Configure, so only Intialise is required to log nothing.
    LogCapture log;
    QCOMPARE(sensor.Intialise(), 0);
    // Intialise writes the pin number to the export file and "in" to the pin's direction.
    QCOMPARE(devices.read(QStringLiteral("/sys/class/gpio/export")), QByteArray("68\n"));
    QCOMPARE(devices.gpioDirection(68), QByteArray("in\n"));
    QVERIFY(log.text().isEmpty());
}

void TestButtonSensors::gpioReadsActiveLow()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(70);
    ButtonSensorGPIO sensor;
    QCOMPARE(sensor.Configure(70), 0);
    // Intialise takes the idle level (1) as the start.
    QCOMPARE(sensor.Intialise(), 0);
    // With the level still at its idle 1, Listen reports no change.
    QCOMPARE(sensor.Listen(), 2);

    // Level 0 is the pressed one: the first Listen reports the press (0), the next no change, and
    // going back to 1 reports the release once.
    devices.setGpioValue(70, 0);
    QCOMPARE(sensor.Listen(), 0);
    QCOMPARE(sensor.Listen(), 2);
    devices.setGpioValue(70, 1);
    QCOMPARE(sensor.Listen(), 1);
    QCOMPARE(sensor.Listen(), 2);

    // A button held down at start-up is no press.
    devices.setGpioValue(70, 0);
    ButtonSensorGPIO held;
    held.Configure(70);
    held.Intialise();
    QCOMPARE(held.Listen(), 2);
}

void TestButtonSensors::gpioFilesMissing()
{
    FakeDeviceRoot devices;
    ButtonSensorGPIO sensor;
    // Configure only records the pin, so it succeeds with no device files present.
    QCOMPARE(sensor.Configure(68), 0);
    {
        // No pin folder: the export is written, the direction cannot be.
        LogCapture log;
        QCOMPARE(sensor.Intialise(), -1);
        QCOMPARE(log.count(QStringLiteral("Could not open direction device '/sys/class/gpio/pioC4/direction'")), 1);
        QCOMPARE(log.count(QStringLiteral("Could not open button value device '/sys/class/gpio/pioC4/value'")), 1);
        // After the failed Intialise the value file is still missing, so Listen fails too.
        QCOMPARE(sensor.Listen(), -1);
    }
    {
        // With the whole gpio folder gone the export cannot be opened, and Intialise stops there
        // without trying the direction.
        devices.remove(QStringLiteral("/sys/class/gpio"));
        LogCapture log;
        QCOMPARE(sensor.Intialise(), -1);
        QCOMPARE(log.count(QStringLiteral("Could not open export device '/sys/class/gpio/export'")), 1);
        QVERIFY(!log.contains(QStringLiteral("direction device")));
    }
    {
        devices.addGpioPin(68);
        // An empty value file fails Listen without a log line, unlike a missing one.
        devices.write(QStringLiteral("/sys/class/gpio/pioC4/value"), QByteArray());
        LogCapture log;
        QCOMPARE(sensor.Listen(), -1);
        QVERIFY(log.text().isEmpty());
    }
}

void TestButtonSensors::gpioPinOutOfRange()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(68);
    devices.setGpioValue(68, 0);
    ButtonSensorGPIO sensor;
    QCOMPARE(sensor.Configure(68), 0);
    LogCapture log;
    QCOMPARE(sensor.Configure(160), -1);
    const QString line = QStringLiteral("Invalid button identifier (160)");
    QCOMPARE(log.count(line), 1);
    // The rejection is logged once, at error level.
    QVERIFY(log.linesContaining(line).first().contains(QStringLiteral("ERROR")));
    // The earlier pin is forgotten too.
    QCOMPARE(sensor.Listen(), -1);
    QCOMPARE(sensor.Listen(), -1);
    QCOMPARE(sensor.Intialise(), -1);
    // The export file stays empty: the failed Configure left no pin to export.
    QCOMPARE(devices.read(QStringLiteral("/sys/class/gpio/export")), QByteArray());
}

void TestButtonSensors::adcLevels_data()
{
    // Readings with a button that pulls the input to 600.
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("down");
    // Down when within 99 of the configured level on either side; readings under 100 also count as
    // down, as the first two rows show.
    QTest::newRow("near ground") << 50 << true;
    QTest::newRow("99") << 99 << true;
    QTest::newRow("100 is far from the level") << 100 << false;
    QTest::newRow("100 below the level") << 500 << false;
    QTest::newRow("99 below the level") << 501 << true;
    QTest::newRow("at the level") << 600 << true;
    QTest::newRow("99 above the level") << 699 << true;
    QTest::newRow("100 above the level") << 700 << false;
    QTest::newRow("idle") << 4000 << false;
}

void TestButtonSensors::adcLevels()
{
    QFETCH(int, reading);
    QFETCH(bool, down);
    FakeDeviceRoot devices;
    devices.setAdcReading(3, reading);
    ButtonSensorADC sensor;
    // Configure takes the channel (3) and the level the button pulls the input to (600).
    QCOMPARE(sensor.Configure(3, 600), 0);
    QCOMPARE(sensor.Listen(), down ? 0 : 2);
}

void TestButtonSensors::adcPressAndRelease()
{
    FakeDeviceRoot devices;
    // Channel 3 maps to in_voltage3_raw of the first iio device.
    QCOMPARE(FakeDeviceRoot::adcFile(3), QStringLiteral("/sys/bus/iio/devices/iio:device0/in_voltage3_raw"));
    devices.setAdcReading(3, 4000);
    ButtonSensorADC sensor;
    // Before Configure there is no channel, so Listen fails.
    QCOMPARE(sensor.Listen(), -1);
    QCOMPARE(sensor.Configure(3, 600), 0);
    QCOMPARE(sensor.Intialise(), 0);
    // GetyRawADCValue returns the raw reading as it stands.
    QCOMPARE(sensor.GetyRawADCValue(), 4000);

    QCOMPARE(sensor.Listen(), 2);
    devices.setAdcReading(3, 620);
    // 620 is within 99 of 600, a press; 580 is still within, no change; 4000 is far off, the
    // release.
    QCOMPARE(sensor.Listen(), 0);
    devices.setAdcReading(3, 580);
    QCOMPARE(sensor.Listen(), 2);
    devices.setAdcReading(3, 4000);
    QCOMPARE(sensor.Listen(), 1);
    QCOMPARE(sensor.Listen(), 2);
}

void TestButtonSensors::adcReadFailures()
{
    FakeDeviceRoot devices;
    const QString file = FakeDeviceRoot::adcFile(1);
    ButtonSensorADC sensor;
    QCOMPARE(sensor.Configure(1, 600), 0);
    {
        LogCapture log;
        // With no file, Intialise fails and logs both the open failure and the general message;
        // Listen then logs that it could not get the data.
        QCOMPARE(sensor.Intialise(), -1);
        QCOMPARE(log.count(QStringLiteral("Could not open device '%1'").arg(file)), 1);
        QCOMPARE(log.count(QStringLiteral("Unable to initialise/ read the Temperature Sensor device")), 1);
        QCOMPARE(sensor.Listen(), -1);
        QCOMPARE(log.count(QStringLiteral("Could not get ADC device data '%1'").arg(file)), 1);
    }
    {
        devices.write(file, QByteArray());
        LogCapture log;
        QCOMPARE(sensor.Listen(), -1);
        // An empty file fails with a message of its own.
        QCOMPARE(log.count(QStringLiteral("Zero bytes read")), 1);
    }
    {
        // A read that fails is no reading at all, not a press.
        devices.makeUnreadable(file);
        LogCapture log;
        // Neither the raw read nor Listen yields a value; over these three calls the data message
        // is logged twice.
        QCOMPARE(sensor.GetyRawADCValue(), -1);
        QCOMPARE(sensor.Listen(), -1);
        QCOMPARE(sensor.Listen(), -1);
        QCOMPARE(log.count(QStringLiteral("Could not get ADC device data '%1'").arg(file)), 2);
    }
}

void TestButtonSensors::eachSensorRefusesTheOtherConfigure()
{
    ButtonSensorGPIO gpio;
    ButtonSensorADC adc;
    // The GPIO sensor takes only the one-argument Configure and the ADC sensor only the
    // two-argument one; the other form returns -1.
    QCOMPARE(gpio.Configure(1, 600), -1);
    QCOMPARE(adc.Configure(68), -1);
}

TAVRINO_TEST_GUILESS_MAIN(TestButtonSensors)
#include "tst_buttonsensors.moc"
