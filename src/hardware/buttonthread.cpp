/*
 * Turns each button slot's raw Down and Up events into reported presses, polling every 10 ms. Each
 * pass reads the wall clock once, then moves each slot's PressRecord through a state machine. Most
 * reports are emitted on the pass after the state that decides them is set. Held buttons are
 * compared across slots to find a two-button combination, kept in m_partner until it is reported.
 */
#include "hardware/buttonthread.h"

#include "foundation/logger.h"
#include "hardware/buttonsensorbase.h"

namespace {

// How often the loop reads the buttons: well below the shortest rule (125 ms).
const unsigned int buttonPassMs = 10;

} // namespace

ButtonThread::ButtonThread(WatchDogMonitor *monitor, const DeviceClocks &clocks)
    : WatchDogThreadHelper(monitor, clocks)
{
    // Every stamp starts at construction time, so the first elapsed checks measure from there.
    const WallTime now = this->clocks().wall();
    for (PressRecord &record : m_buttons)
        record.stamp = now;
    LOGF(LogLevel::Warning, "Real Hardware for the Buttons is not enabled");
}

void ButtonThread::SetButton(int slot, ButtonSensorBase *sensor, int buttonId)
{
    // A slot outside 0 to 4 is ignored without any message.
    if (slot < 0 || slot >= SlotCount)
        return;
    m_buttons[slot].sensor = sensor;
    m_buttons[slot].buttonId = buttonId;
}

const char *ButtonThread::ButtonName(int buttonId)
{
    switch (buttonId) {
    case 0: return "Unknown";
    case 1: return "Up";
    case 2: return "Down";
    case 3: return "Select";
    case 4: return "Home/Back";
    case 5: return "Menu";
    default: return "??";
    }
}

void ButtonThread::run()
{
    // Each 10 ms pass of the watched loop runs one UpdateButtonPressData.
    runWatchedLoop(ThreadNameOf(Q_FUNC_INFO), buttonPassMs, [this] { UpdateButtonPressData(); });
}

void ButtonThread::UpdateButtonPressData()
{
    // All five slots of a pass share one wall-clock reading.
    const WallTime now = clocks().wall();
    for (int slot = 0; slot < SlotCount; ++slot)
        updateSlot(slot, now);
}

bool ButtonThread::elapsedMoreThan(const WallTime &stamp, const WallTime &now, int64_t msec)
{
    // For example, stamp 100 s 900 ms and now 101 s 950 ms give 1050 ms, which is more than 1000.
    // If the clock stepped back, the result is false, and it stays false until time catches up.
    return stamp.seconds <= now.seconds && DeviceClocks::elapsedMs(stamp, now) > msec;
}

void ButtonThread::restart(PressRecord &record, const WallTime &now)
{
    record.state = Idle;
    record.stamp = now;
}

void ButtonThread::updateSlot(int slot, const WallTime &now)
{
    PressRecord &record = m_buttons[slot];
    // Listen() runs once per pass in every state, so an event read in a reporting state is not
    // seen again. A slot without a sensor only ever sees NoEvent.
    const int event = record.sensor ? record.sensor->Listen() : ButtonSensorBase::NoEvent;

    switch (record.state) {
    case Idle:
        if (event == ButtonSensorBase::Down) {
            record.state = Held;
            record.stamp = now;
        }
        break;
    case Held:
        if (event == ButtonSensorBase::Up) {
            record.state = ReleasedOnce;
            record.stamp = now;
            break;
        }
        // The first other slot found Held becomes the partner. This slot returns before the
        // long-press check, while the partner stays Held and is reported with it on this slot's
        // next pass.
        for (int other = 0; other < SlotCount; ++other) {
            if (other != slot && m_buttons[other].state == Held) {
                m_partner = other;
                record.state = HeldTogether;
                return;
            }
        }
        // The stamp is the time of the Down, so the hold must last more than 1000 ms.
        if (elapsedMoreThan(record.stamp, now, 1000))
            record.state = LongPress;
        break;
    case ReleasedOnce:
        if (event == ButtonSensorBase::Down) {
            record.state = PressedAgain;
            record.stamp = now;
        } else if (elapsedMoreThan(record.stamp, now, 125)) {
            record.state = ShortPress;
        }
        break;
    case PressedAgain:
        if (event == ButtonSensorBase::Up) {
            record.state = DoublePress;
            record.stamp = now;
        } else if (elapsedMoreThan(record.stamp, now, 150)) {
            record.state = ShortPress;
        }
        break;
    case ShortPress:
        // Press types sent: 1 short, 2 double, 3 long; the count is always 0.
        emit buttonPressed(record.buttonId, 1, 0u);
        emit DeviceInteraction();
        restart(record, now);
        break;
    case DoublePress:
        emit buttonPressed(record.buttonId, 2, 0u);
        emit DeviceInteraction();
        restart(record, now);
        break;
    case LongPress:
        emit buttonPressed(record.buttonId, 3, 0u);
        emit DeviceInteraction();
        // The stamp is not renewed, so the 5000 ms very-long check still counts from the first
        // Down.
        if (event == ButtonSensorBase::Up)
            restart(record, now);
        else
            record.state = HeldAfterLongPress;
        break;
    case HeldTogether:
        m_combination.clear();
        m_combination.append(record.buttonId);
        // The partner is bounds-checked before use; both slots restart, and the partner is cleared
        // for the next pair.
        if (m_partner >= 0 && m_partner < SlotCount)
            m_combination.append(m_buttons[m_partner].buttonId);
        emit buttonPressed(m_combination);
        emit DeviceInteraction();
        restart(record, now);
        if (m_partner >= 0 && m_partner < SlotCount)
            restart(m_buttons[m_partner], now);
        m_partner = -1;
        break;
    case HeldAfterLongPress:
        if (event == ButtonSensorBase::Up)
            restart(record, now);
        else if (elapsedMoreThan(record.stamp, now, 5000))
            record.state = VeryLongPress;
        break;
    case VeryLongPress:
        emit buttonVeryLongPressed(record.buttonId);
        emit DeviceInteraction();
        restart(record, now);
        break;
    default:
        // An unknown state is put back to Idle and logged with the button's name.
        restart(record, now);
        LOGF(LogLevel::Error, "default on %s", ButtonName(record.buttonId));
        break;
    }
}
