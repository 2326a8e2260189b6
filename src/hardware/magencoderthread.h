#pragma once

#include "hardware/magencoder.h"
#include "hardware/watchdogthreadhelper.h"

#include <QVector>

#include <atomic>
#include <memory>

class ButtonThread;

// Reads the dial from the magnetic encoder and reports it with the button
// signals (Up 1 and Down 2, the degrees as the count), together with the
// events of an inner button thread that shares its signals; it reports a
// sensor that stopped answering as MagEncoderChrashed, which the thread
// controller turns into a power cycle.
//
// No dial loop is set up on this unit: the constructor says so; the thread
// counts as initialised and its loop only reports life.
class MagEncoderThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    explicit MagEncoderThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());
    ~MagEncoderThread() override;

    // Opens the encoder (field range 0); ready only when that worked.
    void initializeSensor();
    bool isSensorReady() const { return m_sensorReady; }
    MagEncoder &encoder() { return *m_encoder; }

signals:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
    void buttonPressed(QVector<int> buttonIDs);
    void buttonVeryLongPressed(int buttonID);
    void DeviceInteraction();
    void MagEncoderChrashed();

protected:
    void run() override;

private:
    std::unique_ptr<MagEncoder> m_encoder;
    std::unique_ptr<ButtonThread> m_buttons;
    std::atomic<bool> m_sensorReady{false};
};
