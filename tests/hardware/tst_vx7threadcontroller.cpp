#include "hardware/vx7threadcontroller.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestVX7ThreadController : public QObject
{
    Q_OBJECT

private slots:
    void slotsRelayToTheApplication();
    void buttonListsCrossThreads();
};

void TestVX7ThreadController::slotsRelayToTheApplication()
{
    VX7ThreadController controller(nullptr);
    QSignalSpy pressed(&controller, qOverload<int, int, unsigned int>(&VX7ThreadController::handleButtonPressed));
    QSignalSpy together(&controller, qOverload<QVector<int>>(&VX7ThreadController::handleButtonPressed));
    QSignalSpy veryLong(&controller, &VX7ThreadController::handleButtonVeryLongPressed);
    QSignalSpy encoderLost(&controller, &VX7ThreadController::handleMagEncoderChrashed);

    controller.buttonPressed(2, 3, 30u);
    controller.buttonPressed(QVector<int>{5, 4});
    controller.buttonVeryLongPressed(3);
    controller.MagEncoderChrashed();

    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first(), (QVariantList{2, 3, 30u}));
    QCOMPARE(together.count(), 1);
    QCOMPARE(together.first().first().value<QVector<int>>(), (QVector<int>{5, 4}));
    QCOMPARE(veryLong.count(), 1);
    QCOMPARE(veryLong.first().first().toInt(), 3);
    QCOMPARE(encoderLost.count(), 1);
}

// Input threads emit from their own thread; the list arrives queued.
void TestVX7ThreadController::buttonListsCrossThreads()
{
    VX7ThreadController controller(nullptr);
    QVector<int> received;
    connect(&controller, qOverload<QVector<int>>(&VX7ThreadController::handleButtonPressed), this,
            [&received](QVector<int> buttons) { received = buttons; });
    QThread *input = QThread::create([&controller] { controller.buttonPressed(QVector<int>{5, 3}); });
    input->start();
    QVERIFY(input->wait(5000));
    delete input;
    QTRY_COMPARE(received, (QVector<int>{5, 3}));
}

QTEST_GUILESS_MAIN(TestVX7ThreadController)
#include "tst_vx7threadcontroller.moc"
