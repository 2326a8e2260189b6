#pragma once

#include <QObject>
#include <QVector>

class WatchDogFailureFunctor;

// Creates, starts and stops the unit's device threads and relays their button
// signals to the application under the names the application connects to. On a desktop computer
// the application's key filter calls the relay slots directly, in place of the
// input threads, so that a key takes the path of a hardware button.
//
// The device threads (buttons, clicker, LEDs, display brightness, encoder
// reset) and the software watchdog they report to are not part of this build
// yet: until they are, starting and stopping them and the backlight calls
// find no thread and do nothing. GUI thread only.
class VX7ThreadController : public QObject
{
    Q_OBJECT

public:
    // The failure functor keeps the outer watchdog alive; not owned, may be
    // null.
    explicit VX7ThreadController(WatchDogFailureFunctor *failureFunctor);
    ~VX7ThreadController() override;

    void startThreads();
    // Asks every running device thread to stop and returns once all have
    // ended.
    void stopThreads();
    void turnBackLightOn();
    void turnBackLightOff();

signals:
    void handleButtonPressed(int buttonId, int pressType, unsigned int count);
    void handleButtonPressed(QVector<int> buttonIDs);
    void handleButtonVeryLongPressed(int buttonID);
    void handleMagEncoderChrashed();
    void dialClick();

public slots:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
    void buttonPressed(QVector<int> buttonIDs);
    void buttonVeryLongPressed(int buttonID);
    void MagEncoderChrashed();

private:
    // Handed to the watchdog monitor once the device threads exist.
    WatchDogFailureFunctor *m_failureFunctor;
};
