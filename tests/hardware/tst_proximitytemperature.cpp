/*
 * Checks ProximityThread's sample filter by feeding samples straight into ProximityStep. It also
 * checks the thread's flags when there is no hardware, ProximitySensor's failures against a fake
 * /dev/i2c-1, and TempSensor's conversion of raw ADC readings to degrees. Every filter comes from
 * the helper below. The temperature tests write a reading to fake ADC channel 3 and read it back
 * through the raw path AdcInput gives for that channel.
 */
#include "fakedeviceroot.h"
#include "hardware/adcinput.h"
#include "hardware/proximitysensor.h"
#include "hardware/proximitythread.h"
#include "hardware/tempsensor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

using Samples = QList<int>;
using Values = QList<double>;

namespace {

// The filter with the parameters that matter here; the two that take no
// part are 0.
std::unique_ptr<ProximityThread> filter(double naturalMaximum, double singleSampleThreshold, double varianceFactor,
                                        double sdFilterAlpha, double skewFilterAlpha, double skewFilterThreshold,
                                        double triggerThreshold, double triggerMaxSampleCount)
{
    // The fourth and eighth constructor arguments are the two fixed at 0.
    return std::make_unique<ProximityThread>(nullptr, naturalMaximum, singleSampleThreshold, varianceFactor, 0.0,
                                             sdFilterAlpha, skewFilterAlpha, skewFilterThreshold, 0.0,
                                             triggerThreshold, triggerMaxSampleCount);
}

// Both the fake ADC reading and the sensor's file path are derived from this one channel, so they
// always match.
const int channel = 3;

} // namespace

class TestProximityTemperature : public QObject
{
    Q_OBJECT

private slots:
    void acceptedSamples_data();
    void acceptedSamples();
    void alertRisesAndFalls();
    void proximityThreadWithoutHardware();
    void proximitySensorWithoutRegisters();
    void temperatures_data();
    void temperatures();
    void temperatureReadFailures_data();
    void temperatureReadFailures();
    void bothReadings();
};

// Each row feeds samples through the filter and lists the value accepted after each one.
void TestProximityTemperature::acceptedSamples_data()
{
    QTest::addColumn<double>("naturalMaximum");
    QTest::addColumn<double>("singleSampleThreshold");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<Values>("accepted");
    // With a maximum of 1000, the first sample of 5000 is accepted as 1000. After 500 has been
    // accepted, the next 5000 is replaced by that 500.
    QTest::newRow("above the maximum before any within it")
        << 1000.0 << 1e6 << Samples{5000, 500, 5000} << Values{1000, 500, 500};
    // With a threshold of 100, 250 is 150 above 100 and is replaced by 100. 180 is only 80 above
    // and is kept, 50 is a fall, and 200 is again replaced, by 50.
    QTest::newRow("a single jump up is replaced")
        << 1e6 << 100.0 << Samples{100, 250, 180, 50, 200} << Values{100, 100, 180, 50, 50};
    // The first sample sets the level a jump is measured from.
    QTest::newRow("a first sample far above 0") << 1e6 << 100.0 << Samples{1000, 1010} << Values{0, 1010};
}

void TestProximityTemperature::acceptedSamples()
{
    QFETCH(double, naturalMaximum);
    QFETCH(double, singleSampleThreshold);
    QFETCH(Samples, samples);
    // The other filter parameters are fixed at values under which only the maximum and the jump
    // threshold change these rows.
    std::unique_ptr<ProximityThread> thread = filter(naturalMaximum, singleSampleThreshold, 1, 0.5, 0.5, 1, 2, 3);
    Values accepted;
    for (int sample : samples) {
        thread->ProximityStep(sample);
        accepted << thread->acceptedSample();
    }
    QTEST(accepted, "accepted");
}

void TestProximityTemperature::alertRisesAndFalls()
{
    // Trigger threshold 2, at most 3 quiet samples; the deviation follows at
    // half speed and a sample counts when it stands more than half of it
    // above the mean.
    std::unique_ptr<ProximityThread> thread = filter(1e6, 100, 0.5, 0.5, 1, 1, 2, 3);
    Samples results;
    // ProximityStep returns 2 while the alert is down and 1 while it is up, as the expected list
    // shows.
    for (int sample : {100, 100, 100, 100, 100, 160, 160, 160, 100, 100, 100, 100, 100})
        results << thread->ProximityStep(sample);
    // The alert rises with the third count and falls with the fourth quiet
    // sample after it.
    QCOMPARE(results, (Samples{2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2}));
    // Five quiet samples at the end leave the filter untriggered.
    QVERIFY(!thread->isTriggered());
}

void TestProximityTemperature::proximityThreadWithoutHardware()
{
    LogCapture log;
    std::unique_ptr<ProximityThread> thread = filter(1000, 100, 1, 0.5, 0.5, 1, 2, 3);
    // Without hardware the thread warns at construction but still keeps its two flags.
    QVERIFY(log.linesContaining("Real Hardware for the Proximity is not enabled").value(0).contains("WARNING"));
    QVERIFY(!thread->areMeasurementsEnabled());
    QVERIFY(!thread->isProcessingEnabled());
    thread->EnableProximityMeasurements();
    thread->StartProcessingProximityReadings();
    QVERIFY(thread->areMeasurementsEnabled());
    QVERIFY(thread->isProcessingEnabled());
    thread->DisableProximityMeasurements();
    thread->StopProcessingProximityReadings();
    QVERIFY(!thread->areMeasurementsEnabled());
    QVERIFY(!thread->isProcessingEnabled());
    thread->start();
    // With no hardware the run ends on its own, so the wait returns.
    QVERIFY(thread->wait(5000));
}

void TestProximityTemperature::proximitySensorWithoutRegisters()
{
    FakeDeviceRoot devices;
    LogCapture log;
    {
        ProximitySensor sensor;
        QCOMPARE(sensor.Intialise(), -1);
        QVERIFY(log.linesContaining("[ERROR: Could not open /dev/i2c-1]").value(0).contains("ERROR"));
    }
    // An empty file in the fake tree is enough for the open to succeed.
    devices.write("/dev/i2c-1", QByteArray());
    ProximitySensor sensor;
    QCOMPARE(sensor.Intialise(), 0);
    // A second Intialise on the same sensor fails and logs that its descriptor is already open.
    QCOMPARE(sensor.Intialise(), -1);
    QCOMPARE(log.linesContaining("ERROR: mFd (").size(), 1);
    QVERIFY(log.linesContaining("ERROR: mFd (").first().contains(") already open]"));
    // On a plain file the parameter write cannot complete: it returns -1 and logs the fill of
    // PARAM_WR.
    QCOMPARE(sensor.Si114xParamSet(0x01, 0x21), -1);
    QVERIFY(log.contains("[ERROR: Fill PARAM_WR register = 0xFFFFFFFF]"));
}

void TestProximityTemperature::temperatures_data()
{
    // Higher raw readings mean colder: 2994 is 0 °C, 2000 is 26.25 °C and 841 is 65 °C. The
    // readings just outside that span, 840 and 2995, are out of range and give 0.0.
    QTest::addColumn<int>("reading");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("2994") << 2994 << 0.0 << true;
    QTest::newRow("2816") << 2816 << 5.0 << true;
    QTest::newRow("2540, cut to hundredths") << 2540 << 12.27 << true;
    QTest::newRow("2000") << 2000 << 26.25 << true;
    QTest::newRow("948") << 948 << 60.0 << true;
    QTest::newRow("841") << 841 << 65.0 << true;
    QTest::newRow("840") << 840 << 0.0 << false;
    QTest::newRow("2995") << 2995 << 0.0 << false;
}

void TestProximityTemperature::temperatures()
{
    QFETCH(int, reading);
    QFETCH(bool, inRange);
    FakeDeviceRoot devices;
    devices.setAdcReading(channel, reading);
    TempSensor sensor(AdcInput::RawPath(channel));
    // The log starts after the raw read, so the two out-of-range lines come from initialise and
    // getTempInDegC together.
    LogCapture log;
    QCOMPARE(sensor.getyRawADCValue(), reading);
    QCOMPARE(sensor.initialise(), inRange ? 0 : -1);
    QTEST(sensor.getTempInDegC(), "degrees");
    QCOMPARE(log.count("[ADC reading is out of range]"), inRange ? 0 : 2);
}

void TestProximityTemperature::temperatureReadFailures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("error");
    QTest::newRow("no file") << QByteArray() << "[Could not open device ]";
    QTest::newRow("empty") << QByteArray("") << "[Zero bytes read]";
    QTest::newRow("unreadable") << QByteArray("unreadable") << QString();
}

void TestProximityTemperature::temperatureReadFailures()
{
    QFETCH(QByteArray, contents);
    FakeDeviceRoot devices;
    // A null array writes nothing, while "unreadable" is a marker row that makes the file
    // unreadable instead of writing it.
    if (contents == "unreadable")
        devices.makeUnreadable(FakeDeviceRoot::adcFile(channel));
    else if (!contents.isNull())
        devices.write(FakeDeviceRoot::adcFile(channel), contents);
    TempSensor sensor(AdcInput::RawPath(channel));
    LogCapture log;
    // A failed read reports -1 as the raw value.
    QCOMPARE(sensor.getyRawADCValue(), -1);
    QCOMPARE(sensor.initialise(), -1);
    QVERIFY(log.contains("[Unable to initialise/ read the Temperature Sensor device]"));
    QFETCH(QString, error);
    // The unreadable row has no error text of its own to count.
    if (!error.isEmpty())
        QCOMPARE(log.count(error), 2);
    // A failed read is no reading of 0.
    QCOMPARE(sensor.getTempInDegC(), 0.0);
    QVERIFY(log.contains("[ADC reading is out of range]"));
}

void TestProximityTemperature::bothReadings()
{
    FakeDeviceRoot devices;
    devices.setAdcReading(channel, 2000);
    TempSensor sensor(AdcInput::RawPath(channel));
    TempSensor::Readings readings;
    // One call fills both the raw value and the temperature; 2000 gives 26.25, as in the
    // temperatures table.
    QCOMPARE(sensor.getReadings(readings), 0);
    QCOMPARE(readings.raw, 2000u);
    QCOMPARE(readings.temperature, 26.25);
}

TAVRINO_TEST_GUILESS_MAIN(TestProximityTemperature)
#include "tst_proximitytemperature.moc"
