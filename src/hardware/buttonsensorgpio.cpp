/*
 * Drives an active-low sysfs GPIO button. Configure fills the export, direction and value paths
 * for a pin. Intialise exports the pin and sets it as an input. Listen compares each value read
 * with the last one.
 */
#include "hardware/buttonsensorgpio.h"

#include "foundation/logger.h"
#include "hardware/sysfsgpio.h"

ButtonSensorGPIO::ButtonSensorGPIO()
{
    // Starts unconfigured, pin -1, so Intialise and Listen refuse until Configure succeeds.
    reset();
}

void ButtonSensorGPIO::reset()
{
    mExportPath = SysfsGpio::ExportPath;
    mDirectionPath.clear();
    mValuePath.clear();
    mPin = -1;
}

int ButtonSensorGPIO::Configure(int pin)
{
    // A negative pin names no port either.
    if (SysfsGpio::PinDirectory(pin).empty()) {
        LOGF(LogLevel::Error, "Invalid button identifier (%d)", pin);
        // A refused pin also drops any earlier configuration.
        reset();
        return -1;
    }
    mDirectionPath = SysfsGpio::DirectionPath(pin);
    mValuePath = SysfsGpio::ValuePath(pin);
    mPin = pin;
    return 0;
}

int ButtonSensorGPIO::Configure(int, int)
{
    return -1;
}

int ButtonSensorGPIO::Intialise()
{
    if (mPin < 0)
        return -1;
    int result = 0;
    if (!SysfsGpio::WriteLine(mExportPath, std::to_string(mPin))) {
        LOGF(LogLevel::Error, "Could not open export device '%s'", mExportPath.c_str());
        result = -1;
    } else if (!SysfsGpio::WriteLine(mDirectionPath, "in")) {
        LOGF(LogLevel::Error, "Could not open direction device '%s'", mDirectionPath.c_str());
        result = -1;
    }
    // Called whatever the outcome, so the present level becomes mLastValue; its answer is not
    // used.
    Listen();
    return result;
}

int ButtonSensorGPIO::Listen()
{
    if (mPin < 0)
        return NoEvent;
    int value = 0;
    switch (SysfsGpio::ReadNumber(mValuePath, value)) {
    case SysfsGpio::ReadResult::CannotOpen:
        LOGF(LogLevel::Error, "Could not open button value device '%s'", mValuePath.c_str());
        return NoEvent;
    case SysfsGpio::ReadResult::NothingRead:
        return NoEvent;
    case SysfsGpio::ReadResult::Value:
        break;
    }
    // mLastValue starts at 1, the idle level, so a released button at the first read answers
    // NoChange.
    if (value == mLastValue)
        return NoChange;
    mLastValue = value;
    // Active low: 0 means pressed.
    return value != 0 ? Up : Down;
}
