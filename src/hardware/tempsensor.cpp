/*
 * Reads the raw analogue value through AdcInput and turns it into degrees Celsius by
 * piecewise-linear interpolation over a falling table. initialise only checks that one reading
 * succeeds and lies in the table's range; getReadings reads the device twice, once for the raw
 * value and once for the temperature.
 */
#include "hardware/tempsensor.h"

#include "foundation/logger.h"
#include "hardware/adcinput.h"

#include <cmath>

namespace {

// The raw readings at 0, 5, 10, ... 65 °C.
const int table[] = {2994, 2816, 2628, 2435, 2240, 2047, 1859, 1678, 1508, 1349, 1203, 1069, 948, 841};
const int tableSteps = int(sizeof(table) / sizeof(table[0])) - 1;

bool inRange(int reading)
{
    return reading >= TempSensor::LowestReading && reading <= TempSensor::HighestReading;
}

} // namespace

TempSensor::TempSensor(const std::string &devicePath)
    : mDevicePath(devicePath)
{
}

int TempSensor::getyRawADCValue()
{
    int value = -1;
    const AdcInput::Read read = AdcInput::ReadRaw(mDevicePath, 20, value);
    if (read == AdcInput::Read::CannotOpen)
        LOGF(LogLevel::Error, "Could not open device ");
    return read == AdcInput::Read::Value ? value : -1;
}

int TempSensor::initialise()
{
    const int reading = getyRawADCValue();
    if (reading == -1) {
        LOGF(LogLevel::Error, "Unable to initialise/ read the Temperature Sensor device");
        return -1;
    }
    if (!inRange(reading)) {
        LOGF(LogLevel::Error, "ADC reading is out of range");
        return -1;
    }
    return 0;
}

double TempSensor::getTempInDegC()
{
    const int reading = getyRawADCValue();
    if (!inRange(reading)) {
        LOGF(LogLevel::Error, "ADC reading is out of range");
        return 0.0;
    }
    // Walks to the segment whose upper reading is still above the reading: for 2500, i stops at 2
    // (2628 to 2435), giving 10 + 5 * 128 / 193 = 13.316, floored to 13.31; the bound tableSteps -
    // 1 keeps i + 1 inside the table, so 841 gives 65.
    int i = 0;
    while (i < tableSteps - 1 && reading < table[i + 1])
        ++i;
    const double degrees = 5.0 * i + 5.0 * (table[i] - reading) / (table[i] - table[i + 1]);
    return std::floor(degrees * 100) / 100;
}

int TempSensor::getReadings(Readings &readings)
{
    // A failed read's -1 is stored as the largest unsigned value; getReadings returns 0 in every
    // case.
    readings.raw = unsigned(getyRawADCValue());
    readings.temperature = getTempInDegC();
    return 0;
}
