#pragma once

#include "foundation/itimer.h"
#include "hardware/displaybrightness.h"
#include "hardware/watchdogthreadhelper.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <memory>

// Drives the backlight: a level in percent of a maximum raw brightness
// (0 to 255). The slots and the fades (10 % every 10 ms) run on the GUI
// thread, with the object; the loop on the thread writes each new target to
// the device, powers the framebuffer up before the first light and down at
// black, and parks 2000 ms after the last change until the next one.
class DisplayBrightnessThread : public WatchDogThreadHelper
{
    Q_OBJECT

public:
    explicit DisplayBrightnessThread(WatchDogMonitor *monitor, const DeviceClocks &clocks = DeviceClocks(),
                                     const DisplayBrightness::Paths &paths = DisplayBrightness::Paths());
    ~DisplayBrightnessThread() override;

    // Also wakes a parked loop, so that it sees the request.
    void RequestToStopThread() override;

    // One pass of the loop; false when the loop is to end. run() repeats it.
    bool LoopPass();

    uint16_t level() const { return m_level; }
    uint16_t maximum() const { return m_maximum; }
    uint16_t target() const { return m_target; }
    bool isPaused() const { return m_paused; }
    // False while the loop powers the framebuffer up or is parked: the fade
    // steps wait meanwhile.
    bool isActive() const { return m_active; }

    // The raw value the loop wrote last, one for the whole process (0 at
    // start): the device keeps it across thread objects.
    static uint16_t lastWrittenBrightness();
    static void resetLastWrittenBrightnessForTesting();

signals:
    void returnBrightness(unsigned short brightness);
    void RequestMaxBrightnessPercentage();
    void FadeToBlackDone();
    void ReactivateScreenDone();

public slots:
    void GetMaxBrightnessAsAPercentage();
    void SetMaxBrightness(unsigned short percentOfMax);
    void FadeToBlack();
    void ReactivateScreen();
    void turnBackLightOn();
    void TurnBackLightOff();
    void pulseBrightnessOn();
    void pulseBrightnessOff();
    void FaderDeactivate();
    void FaderActivate();
    void PowersaveTimer();
    void PulseBrightNessTimer();

protected:
    void run() override;

private:
    void setBrightness(uint16_t percent, uint16_t rawMaximum);
    void stepDown();
    void stepUp();
    void unpark();

    std::unique_ptr<ITimer> m_fadeOutTimer;
    std::unique_ptr<ITimer> m_fadeInTimer;
    std::unique_ptr<ITimer> m_powerSaveTimer;
    std::unique_ptr<ITimer> m_pulseTimer;
    DisplayBrightness m_driver;
    std::atomic<bool> m_paused{true};
    uint16_t m_level = 100;
    uint16_t m_maximum = 0;
    std::atomic<uint16_t> m_target{0};
    std::atomic<bool> m_active{true};
    bool m_pulsePhase = false;
    QWaitCondition m_wakeUp;
    QMutex m_mutex;
};
