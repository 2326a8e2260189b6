#pragma once

#include "hardware/quadrature.h"
#include "hardware/watchdogthreadhelper.h"

// Reads the dial from the quadrature encoder and reports its turns as Up (1)
// and Down (2) button events with the steps as the count.
//
// No dial loop is set up on this unit: the constructor says so and the thread
// stays uninitialised; the application's key filter stands in for the dial.
class QuadratureThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    explicit QuadratureThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks());
    ~QuadratureThread() override;

signals:
    void buttonPressed(int buttonId, int pressType, unsigned int count);
    void DeviceInteraction();

protected:
    void run() override;

private:
    Quadrature m_quadrature;
};
