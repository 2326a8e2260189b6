#pragma once

#include "foundation/itimer.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The application's side of the peripherals that are not inputs: it fades the
// screen to black after the standby interval (settings entry 46, seconds)
// without a key press or attention request, brings it back on the next one,
// carries the maximum display brightness (entry 11, percent) and relays the
// click-sound setting and the red LED's phase, and lights the error LED by
// the priority of the installation's current error. It speaks to the device
// threads only through its signals, which the thread controller connects,
// and announces the screen state as DisplayBrightnessEvents: 0 faded out,
// 2 reactivated, 3 key input on again. GUI thread only.
class VX7PeripheralController : public QObject
{
    Q_OBJECT

public:
    // The current error as an error-priority event carries it; code 255 is
    // no error (also for an event without an entry).
    struct ErrorPriority
    {
        int errorCode = 255;
        int errorPriority = 255;
    };
    // Reads an error-priority event, which is defined above this layer;
    // empty for every other event.
    using ErrorPriorityReader = std::function<std::optional<ErrorPriority>(const QEvent &)>;

    // The process-wide controller, made on first use.
    static VX7PeripheralController &instance();

    // Tests make their own with fake timers; the program uses instance().
    explicit VX7PeripheralController(TimerFactory timers = TimerFactory());
    ~VX7PeripheralController() override;

    bool isAsleep() const { return m_asleep; }
    uint32_t standbyInterval() const { return m_standbyInterval; }

    // Stores the percent as entry 11 and hands it to the display thread;
    // false when it could not be stored (it applies until the restart all
    // the same).
    bool setMaxBrightnessPercentage(unsigned short percent);
    // Entry 11; 0 when it is empty or no number.
    static int getMaxBrightnessPercentage();
    // The brightnesses the settings offer.
    static constexpr int LowestBrightnessPercent = 20;
    static constexpr int HighestBrightnessPercent = 100;
    // Entry 11 when it holds one of the brightnesses the settings offer;
    // otherwise (nothing stored yet, say) full brightness.
    static int usableMaxBrightnessPercentage();

    // The standby interval of a value of entry 46: 1 to 3600 seconds, else
    // 300000 ms.
    static uint32_t standbyIntervalOf(const QString &setting);

    // Handed in by the main process; without one, errors leave the LED alone.
    void setErrorPriorityReader(ErrorPriorityReader reader);

    // 0 and 1 no error, 2 warning, 3 blocking, 4 locking; any other mode
    // does nothing.
    void setErrorLedMode(int mode);

    // Key presses, attention requests and the current error, from the HMI
    // event hub.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void SetLedLockingMode();
    void SetLedBlockingMode();
    void SetLedWarningMode();
    void SetLedNoErrorMode();
    void redLedStateChange(bool state);
    void SetMaxBrightness(unsigned short percentValue);
    void FadeToBlack();
    void ReactivateScreen();
    void clickerSettingChanged();

public slots:
    void StandbyTimeout();
    void WakeUpAndEnableKeyPresses();

private:
    void reactivateScreen();
    void fadeToBlack();
    void showErrorPriority(const ErrorPriority &error);

    bool m_asleep = false;
    std::unique_ptr<ITimer> m_standbyTimer;
    uint32_t m_standbyInterval = 0;
    ErrorPriorityReader m_errorPriorityReader;
};
