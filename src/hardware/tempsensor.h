#pragma once

#include <string>

// The temperature sensor on an IIO analogue input: the raw reading falls
// with the temperature and is converted through a table of the readings at
// 0, 5, ... 65 °C, interpolated between its points and cut down to
// hundredths. Readings outside the table are refused, never extrapolated.
class TempSensor
{
public:
    struct Readings
    {
        double temperature = 0.0;
        unsigned int raw = 0;
    };

    static constexpr int HighestReading = 2994;
    static constexpr int LowestReading = 841;

    // The raw file, such as AdcInput::RawPath(channel).
    explicit TempSensor(const std::string &devicePath);

    // -1 when the file cannot be opened or read.
    int getyRawADCValue();
    int initialise();
    // 0.0 for a reading outside the table.
    double getTempInDegC();
    // Reads the device for each of the two.
    int getReadings(Readings &readings);

private:
    std::string mDevicePath;
};
