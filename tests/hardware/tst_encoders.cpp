/*
 * Checks the magnetic encoder, the quadrature counter and their threads against fake devices, fake
 * clocks and a temporary settings folder. MagEncoder turns two sensor readings into an angle using
 * a calibration of offsets, spans and a phase difference. Movement reports whole-degree changes
 * from the last angle and wraps differences beyond 90 degrees by 180. ScriptedEncoder replaces the
 * sensor read, so the movement, wrap and recovery rules can be checked on angles the test sets.
 * Quadrature reads a hex count from its device file and reports the change since the last read,
 * and the thread tests check hardware warnings, monitor registration and the reset thread's GPIO
 * pulse.
 */
#include "fakedeviceclocks.h"
#include "fakedeviceroot.h"
#include "foundation/jsonsettingsstore.h"
#include "hardware/magencoder.h"
#include "hardware/magencoderresetthread.h"
#include "hardware/magencoderthread.h"
#include "hardware/quadrature.h"
#include "hardware/quadraturethread.h"
#include "hardware/watchdogmonitor.h"
#include "logcapture.h"
#include "testmain.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// An encoder whose sensors show the angle the test sets.
class ScriptedEncoder : public MagEncoder
{
public:
    // Returns the set angle in place of a sensor reading, so Movement works on the test's values.
    double PresentAngle() override { return angle; }
    double angle = 0.0;
};

} // namespace

using Angles = QList<double>;
using Movements = QList<int>;

class TestEncoders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void quadratureCounts();
    void quadratureWithoutDevice();
    void movements_data();
    void movements();
    void recoveryAfterAFailure();
    void initialiseOpensBothSensors_data();
    void initialiseOpensBothSensors();
    void calibrationIsCentred();
    void noCalibrationGivesNoMovement();
    void encoderThread();
    void quadratureThreadWithoutHardware();
    void resetThreadWithoutOutputEndsAtOnce();
    void resetDuringAResetGivesNoSecondCycle();

private:
    // Serves as the settings folder for the whole case, so the stored calibration is read from an
    // empty store.
    QTemporaryDir m_settings;
};

void TestEncoders::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Every test in the case reads and writes settings in this temporary folder; cleanupTestCase
    // undoes the redirection.
    JsonSettingsStore::setApplicationFolderForTesting(m_settings.path());
}

void TestEncoders::cleanupTestCase()
{
    JsonSettingsStore::setApplicationFolderForTesting(QString());
}

void TestEncoders::quadratureCounts()
{
    FakeDeviceRoot devices;
    // The first read reports the whole count from a start of 0, 0x1a; later reads report the
    // difference, 0x1f - 0x1a = 5, then 0.
    devices.write("/dev/quade", "1a");
    Quadrature quadrature;
    QCOMPARE(quadrature.Intialise(), 0);
    QCOMPARE(quadrature.ReadMovement(), 0x1au);
    devices.write("/dev/quade", "1f");
    QCOMPARE(quadrature.ReadMovement(), 5u);
    QCOMPARE(quadrature.ReadMovement(), 0u);
    // A step down wraps.
    devices.write("/dev/quade", "1e\n");
    QCOMPARE(quadrature.ReadMovement(), 0xffffffffu);
    // A reading that gives nothing is no movement, and the count stays.
    devices.write("/dev/quade", "");
    QCOMPARE(quadrature.ReadMovement(), 0u);
    devices.write("/dev/quade", "20");
    // The difference is measured from the count kept across the empty read: 0x20 - 0x1e = 2.
    QCOMPARE(quadrature.ReadMovement(), 2u);
}

void TestEncoders::quadratureWithoutDevice()
{
    FakeDeviceRoot devices;
    Quadrature quadrature;
    LogCapture log;
    // Without the device, Intialise gives -1 with an error line, and reads report 0.
    QCOMPARE(quadrature.Intialise(), -1);
    QVERIFY(log.linesContaining("[Unable to open fd for /dev/quade ]").value(0).contains("ERROR"));
    QCOMPARE(quadrature.ReadMovement(), 0u);
}

void TestEncoders::movements_data()
{
    // Angles in turn from a last angle of 0, and the movement of each.
    QTest::addColumn<Angles>("angles");
    QTest::addColumn<Movements>("movements");
    QTest::addColumn<double>("lastAngle");
    // Trace: from 179 to 2 the difference is -177, below -90, so 180 is added to give 3; from 0 to
    // 91 it is 91, above 90, so 180 is taken off to give -89; exactly 90 is not wrapped.
    QTest::newRow("2 after 179 wraps up") << Angles{179, 2} << Movements{-1, 3} << 2.0;
    QTest::newRow("179 after 2 wraps down") << Angles{2, 179} << Movements{2, -3} << 179.0;
    // A difference that cuts to 0 leaves the last angle where it was, so 11.2 is measured from 10
    // and gives 1.
    QTest::newRow("half a degree keeps the last angle") << Angles{10, 10.5} << Movements{10, 0} << 10.0;
    QTest::newRow("slow turns add up") << Angles{10, 10.5, 11.2} << Movements{10, 0, 1} << 11.2;
    QTest::newRow("whole degrees, cut toward zero") << Angles{10, 7.4} << Movements{10, -2} << 7.4;
    QTest::newRow("90 is no wrap") << Angles{0.5, 90} << Movements{0, 90} << 90.0;
    QTest::newRow("91 wraps") << Angles{91} << Movements{-89} << 91.0;
}

void TestEncoders::movements()
{
    QFETCH(Angles, angles);
    ScriptedEncoder encoder;
    Movements movements;
    for (double angle : angles) {
        encoder.angle = angle;
        movements << encoder.Movement();
    }
    QTEST(movements, "movements");
    QTEST(encoder.LastAngle(), "lastAngle");
}

void TestEncoders::recoveryAfterAFailure()
{
    ScriptedEncoder encoder;
    // A new encoder is in normal operation; MarkFailed sets it failed with a recovery count of 0.
    QVERIFY(encoder.IsNormalOperation());
    encoder.MarkFailed();
    QVERIFY(encoder.IsFailed());
    QCOMPARE(encoder.RecoveryCount(), 0);

    // Movements are dropped, but the angle is followed.
    encoder.angle = 40;
    QCOMPARE(encoder.Movement(), 0);
    QCOMPARE(encoder.LastAngle(), 40.0);

    LogCapture log;
    // Each call during recovery counts one step and logs one warning naming the steps left; these
    // RecoverySteps - 1 calls give 299 warnings without reaching normal operation.
    for (int step = 1; step < MagEncoder::RecoverySteps; ++step) {
        encoder.EncoderNormalOperation();
        QVERIFY(!encoder.IsFailed());
        QVERIFY(!encoder.IsNormalOperation());
    }
    QCOMPARE(log.count("WARNING"), 299);
    QVERIFY(log.contains("[Normal operation, recovery in 1]"));
    QVERIFY(log.contains("[Normal operation, recovery in 299]"));
    encoder.angle = 50;
    // While it is still recovering, movement is dropped, but the last angle follows to 50.
    QCOMPARE(encoder.Movement(), 0);

    // The final step restores normal operation and sets the recovery count to 300 without a
    // warning; further calls change nothing, and the next movement, 50 to 55, is 5.
    encoder.EncoderNormalOperation();
    QVERIFY(encoder.IsNormalOperation());
    QCOMPARE(encoder.RecoveryCount(), 300);
    encoder.EncoderNormalOperation();
    QCOMPARE(encoder.RecoveryCount(), 300);
    QCOMPARE(log.count("WARNING"), 299);
    encoder.angle = 55;
    QCOMPARE(encoder.Movement(), 5);
}

void TestEncoders::initialiseOpensBothSensors_data()
{
    QTest::addColumn<bool>("deviceThere");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("fieldRange");
    // Each row gives a range code and the field range text it selects; a code outside the first
    // three, such as 7, gives 18.75mT.
    QTest::newRow("50mT") << true << 0 << "50mT";
    QTest::newRow("25mT") << true << 1 << "25mT";
    QTest::newRow("12.5mT") << true << 2 << "12.5mT";
    QTest::newRow("other") << true << 7 << "18.75mT";
    QTest::newRow("no device") << false << 0 << "50mT";
}

void TestEncoders::initialiseOpensBothSensors()
{
    QFETCH(bool, deviceThere);
    QFETCH(int, range);
    FakeDeviceRoot devices;
    if (deviceThere)
        devices.write("/dev/i2c-1", QByteArray());
    MagEncoder encoder;
    LogCapture log;
    // Without the device, both sensor opens fail, each logged as a warning, and the encoder is
    // left failed with recovery count 0; with it, the encoder is in normal operation with recovery
    // count 300.
    QCOMPARE(encoder.Initialise(range, 5), deviceThere ? 0 : -1);
    QTEST(QString::fromStdString(encoder.FieldRange()), "fieldRange");
    QCOMPARE(encoder.IsFailed(), !deviceThere);
    QCOMPARE(encoder.IsNormalOperation(), deviceThere);
    QCOMPARE(encoder.RecoveryCount(), deviceThere ? 300 : 0);
    QCOMPARE(log.linesContaining("[ERROR opening to mADRLowFd(/dev/i2c-1)]").size(), deviceThere ? 0 : 1);
    QCOMPARE(log.linesContaining("[ERROR opening to mADRHighFd(/dev/i2c-1)]").size(), deviceThere ? 0 : 1);
    QCOMPARE(log.count("WARNING"), deviceThere ? 0 : 2);
}

void TestEncoders::calibrationIsCentred()
{
    // Offsets are midpoints, (1000 + 200) / 2 = 600 and (501 + 0) / 2 = 250 with the half cut off;
    // spans are max - min, 800 and 501.
    MagEncoder::Calibration calibration;
    calibration.highMax = 1000;
    calibration.highMin = 200;
    calibration.lowMax = 501;
    calibration.lowMin = 0;
    calibration.phaseDifference = 90;
    MagEncoder encoder(calibration);
    QCOMPARE(encoder.HighOffset(), 600);
    QCOMPARE(encoder.HighSpan(), 800);
    QCOMPARE(encoder.LowOffset(), 250);
    QCOMPARE(encoder.LowSpan(), 501);
    QCOMPARE(encoder.PhaseDifference(), 90.0);
    // Equal distances from the offsets at 90 degrees apart: 45 past the middle.
    QVERIFY(std::abs(encoder.Angle(350, 700) - 135.0) < 1e-6);
    QVERIFY(std::abs(encoder.Angle(150, 500) - 135.0) < 1e-6);
    // Both distances negated give the same 135 degrees, while distances of opposite sign give 45.
    QVERIFY(std::abs(encoder.Angle(150, 700) - 45.0) < 1e-6);
}

void TestEncoders::noCalibrationGivesNoMovement()
{
    // Nothing is stored (the calibration's settings are not kept): the high
    // sensor's value (0) equals its offset (0), and the angle's formula would
    // divide by 0.
    MagEncoder::Calibration stored = MagEncoder::StoredCalibration();
    QCOMPARE(stored.highMax, 0);
    QCOMPARE(stored.highMin, 0);
    QCOMPARE(stored.phaseDifference, 0.0);
    MagEncoder encoder;
    // A NaN angle gives no movement and leaves the last angle at 0, both before and after a
    // successful Initialise.
    QVERIFY(std::isnan(encoder.PresentAngle()));
    QCOMPARE(encoder.Movement(), 0);
    QCOMPARE(encoder.LastAngle(), 0.0);

    FakeDeviceRoot devices;
    devices.write("/dev/i2c-1", QByteArray());
    QCOMPARE(encoder.Initialise(), 0);
    QCOMPARE(encoder.Movement(), 0);
    QCOMPARE(encoder.LastAngle(), 0.0);
}

void TestEncoders::encoderThread()
{
    FakeDeviceRoot devices;
    FakeDeviceClocks clocks;
    WatchDogMonitor monitor(nullptr);
    LogCapture log;
    MagEncoderThread thread(&monitor, clocks.clocks());
    // Construction warns for the encoder and for its button thread, yet the thread counts as
    // initialised.
    QVERIFY(log.linesContaining("Real Hardware for the Mag Encoder is not enabled").value(0).contains("WARNING"));
    // Its inner button thread has no hardware either.
    QVERIFY(log.contains("[Real Hardware for the Buttons is not enabled]"));
    QVERIFY(thread.isInitialised());

    // Without /dev/i2c-1, initializeSensor logs an error and the sensor is not ready; once the
    // file exists, a second call makes it ready.
    thread.initializeSensor();
    QVERIFY(!thread.isSensorReady());
    QVERIFY(log.linesContaining("[Could not intialise the Mag Encoder driver]").value(0).contains("ERROR"));
    devices.write("/dev/i2c-1", QByteArray());
    thread.initializeSensor();
    QVERIFY(thread.isSensorReady());

    // Watched while it runs.
    thread.start();
    QTRY_COMPARE(monitor.threadCount(), 1);
    thread.RequestToStopThread();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
}

void TestEncoders::quadratureThreadWithoutHardware()
{
    WatchDogMonitor monitor(nullptr);
    LogCapture log;
    QuadratureThread thread(&monitor);
    QVERIFY(log.linesContaining("Real Hardware for the Quadrature is not enabled").value(0).contains("WARNING"));
    // Without hardware, the run ends on its own and never registers with the monitor.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(monitor.threadCount(), 0);
}

void TestEncoders::resetThreadWithoutOutputEndsAtOnce()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(127);
    LogCapture log;
    MagEncoderResetThread thread;
    // No output was initialised; the request flag is set, the run ends at once with the flag still
    // set, the value file holds "1\n" and nothing is logged.
    thread.resetMagEncoder();
    thread.start();
    QVERIFY(thread.wait(5000));
    QVERIFY(thread.isResetRequested());
    QCOMPARE(devices.read("/sys/class/gpio/pioD31/value"), QByteArray("1\n"));
    QVERIFY(log.text().isEmpty());
}

void TestEncoders::resetDuringAResetGivesNoSecondCycle()
{
    FakeDeviceRoot devices;
    devices.addGpioPin(127);
    QSemaphore resting;
    QSemaphore resume;
    QAtomicInt passes;
    QAtomicInt otherSleeps;
    DeviceClocks clocks;
    // A 10000 ms sleep signals resting and blocks until resume, holding the thread inside a reset
    // cycle; 10 ms sleeps count loop passes, and any other length is counted separately and must
    // stay 0. The 1 ms real sleep keeps the loop from spinning.
    clocks.sleep = [&](unsigned int msec) {
        if (msec == 10000) {
            resting.release();
            resume.acquire();
        } else {
            (msec == 10 ? passes : otherSleeps).fetchAndAddOrdered(1);
            QThread::msleep(1);
        }
    };
    MagEncoderResetThread thread(clocks);
    QCOMPARE(thread.InitialiseOutput(), 0);
    LogCapture log;
    thread.start();
    // The running loop picks up the request, warns, writes 1 then 0, and enters the 10000 ms rest.
    thread.resetMagEncoder();

    QVERIFY(resting.tryAcquire(1, 5000));
    QVERIFY(log.linesContaining("[Magencoder Reset is requested]").value(0).contains("WARNING"));
    QCOMPARE(devices.read("/sys/class/gpio/pioD31/value"), QByteArray("1\n0\n"));
    // A second request made during the rest must not start another cycle once it resumes.
    thread.resetMagEncoder();
    resume.release();

    QTRY_VERIFY(!thread.isResetRequested());
    const int after = passes.loadAcquire();
    // More than five further passes give the loop time to start a second cycle; no rest, no new
    // write and no second request log follow.
    QTRY_VERIFY(passes.loadAcquire() > after + 5);
    QVERIFY(!resting.tryAcquire());
    QCOMPARE(devices.read("/sys/class/gpio/pioD31/value"), QByteArray("1\n0\n"));
    QCOMPARE(otherSleeps.loadAcquire(), 0);
    QCOMPARE(log.count("[Magencoder Reset is requested]"), 1);
    QVERIFY(log.linesContaining("[Magencoder Reset is finished]").value(0).contains("WARNING"));

    thread.RequestToStopThread();
    QVERIFY(thread.wait(5000));
}

TAVRINO_TEST_GUILESS_MAIN(TestEncoders)
#include "tst_encoders.moc"
