/*
 * Drives one LED through a sysfs GPIO output. Configure records the pin and its device paths,
 * Intialise exports the pin through SysfsGpio and leaves the LED off, and TurnOn and TurnOff write
 * 1 or 0 only after both steps worked. A refused Configure resets the LED to having no pin, so a
 * later Intialise returns -1 at once.
 */
#include "hardware/leds.h"

#include "foundation/logger.h"

Leds::Leds()
{
    reset();
}

void Leds::reset()
{
    // The export path is kept only for the error message of a failed export.
    mExportPath = SysfsGpio::ExportPath;
    mDirectionPath.clear();
    mValuePath.clear();
    mPin = -1;
    // A new pin needs Intialise before it lights.
    mConfigured = false;
}

int Leds::Configure(int pin)
{
    // A negative pin names no port either.
    if (SysfsGpio::PinDirectory(pin).empty()) {
        LOGF(LogLevel::Error, "Invalid led identifier (%d)", pin);
        reset();
        return -1;
    }
    // Naming a pin undoes an earlier Intialise, so switching is refused until Intialise runs for
    // this pin.
    mConfigured = false;
    mDirectionPath = SysfsGpio::DirectionPath(pin);
    mValuePath = SysfsGpio::ValuePath(pin);
    mPin = pin;
    return 0;
}

int Leds::Intialise()
{
    if (mPin < 0)
        return -1;
    // SetUpOutput reports the step that failed, so each case logs the path of that step.
    switch (SysfsGpio::SetUpOutput(mPin, mValue)) {
    case SysfsGpio::OutputStep::Export:
        LOGF(LogLevel::Error, "Could not open export device '%s'", mExportPath.c_str());
        return -1;
    case SysfsGpio::OutputStep::Direction:
        LOGF(LogLevel::Error, "Could not open direction device '%s'", mDirectionPath.c_str());
        return -1;
    case SysfsGpio::OutputStep::Value:
        LOGF(LogLevel::Error, "Could not open value device '%s'", mValuePath.c_str());
        return -1;
    case SysfsGpio::OutputStep::Done:
        break;
    }
    // This must come before TurnOff, or isUsable would refuse the switch and warn.
    mConfigured = true;
    TurnOff();
    return 0;
}

void Leds::TurnOn()
{
    if (isUsable("on"))
        mValue.Write(1);
}

void Leds::TurnOff()
{
    if (isUsable("off"))
        mValue.Write(0);
}

bool Leds::isUsable(const char *switching)
{
    if (mConfigured && mValue.IsOpen())
        return true;
    // mWarned is never cleared, not even by reset, so the warning appears at most once for each
    // Leds object.
    if (!mWarned)
        LOGF(LogLevel::Warning, "Cannot turn %s - Led not configured", switching);
    mWarned = true;
    return false;
}
