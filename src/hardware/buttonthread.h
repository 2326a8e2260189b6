#pragma once

#include "hardware/watchdogthreadhelper.h"

#include <QVector>

class ButtonSensorBase;

// Turns the raw down and up events of up to five push buttons into the
// button events of the unit: short (1), double (2) and long (3) presses, very
// long presses (more than 5000 ms) and two buttons held together. Button ids:
// 0 "Unknown", 1 "Up", 2 "Down", 3 "Select", 4 "Home/Back", 5 "Menu".
//
// No sensor is set up on this unit: the constructor says so and the thread
// stays uninitialised, so run() returns at once and the application's key
// filter stands in for the buttons.
class ButtonThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    static const int SlotCount = 5;

    explicit ButtonThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());

    // Puts a button on a slot (0 to 4): its sensor (not owned) and id. A
    // slot without a sensor has no events.
    void SetButton(int slot, ButtonSensorBase *sensor, int buttonId);

    // One pass of the press machine over the five slots.
    void UpdateButtonPressData();

    static const char *ButtonName(int buttonId);

signals:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
    void buttonVeryLongPressed(int buttonId);
    void buttonPressed(QVector<int> buttonIDs);
    // After every reported event.
    void DeviceInteraction();

protected:
    void run() override;

private:
    enum State {
        Idle = 0,
        Held = 1,
        ReleasedOnce = 2,
        PressedAgain = 3,
        ShortPress = 4,
        DoublePress = 5,
        LongPress = 6,
        HeldTogether = 7,
        HeldAfterLongPress = 8,
        VeryLongPress = 9,
    };

    struct PressRecord
    {
        WallTime stamp;
        ButtonSensorBase *sensor = nullptr;
        int state = Idle;
        int buttonId = 0;
    };

    void updateSlot(int slot, const WallTime &now);
    void restart(PressRecord &record, const WallTime &now);
    // Whether more than the milliseconds passed since the stamp; never when
    // the clock went back behind it.
    static bool elapsedMoreThan(const WallTime &stamp, const WallTime &now, int64_t msec);

    PressRecord m_buttons[SlotCount];
    int m_partner = -1;
    QVector<int> m_combination;
};
