#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class DataPointData;
class IDatabaseManager;

// The user's unit choices (temperature in Celsius or Fahrenheit, pressure in
// a metric or imperial unit system), kept in the settings entries
// "TemperatureUnit" and "UnitSystem" and published to QML by the application as
// "CalculationHelper". It converts datapoint values, limits and steps between
// the device's units (degrees Celsius, bar) and the displayed ones, but only
// while the session's unit conversion is on; otherwise every value passes
// unchanged.
//
// Limits come from the device's properties records, through a lookup handed
// in by the layer that holds the properties cache.
class CalculationHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString temperatureUnitDisplay READ getTemperatureUnitDisplay WRITE setTemperatureUnitDisplay NOTIFY
                   temperatureUnitDisplayChanged)
    Q_PROPERTY(UnitSystem unitSystem READ getUnitSystem WRITE storeUnitSystem NOTIFY unitSystemChanged)

public:
    enum UnitSystem { Metric = 0, Imperial = 1 };
    Q_ENUM(UnitSystem)

    static constexpr double psiPerBar = 14.503773;
    static constexpr double fahrenheitFactor = 1.8;
    static constexpr double fahrenheitOffset = 32.0;
    static constexpr double celsiusFactor = 0.5555555555555556;

    // The device's properties record of (object index, sub-index) on the
    // active zone's node, in the device's units.
    using PropertiesLookup = std::function<DataPointData(uint16_t index, uint8_t subIndex)>;

    // Created on first use; lives until the process ends.
    static CalculationHelper &instance();

    // Publishes itself to the QML view and loads the stored choices. Settings
    // come from the program's settings unless others are given.
    explicit CalculationHelper(IDatabaseManager *settings = nullptr, QObject *parent = nullptr);

    void loadSettings();
    // Only "C" and "F" are taken; anything else is ignored.
    void setTemperatureUnit(const QString &unit, bool store);
    void setUnitSystem(UnitSystem unitSystem, bool store);

    QString getTemperatureUnitDisplay() const { return m_temperatureUnitDisplay; }
    // Replaces the shown text only; nothing is stored.
    void setTemperatureUnitDisplay(const QString &text);
    UnitSystem getUnitSystem() const { return m_unitSystem; }

    Q_INVOKABLE QString getTemperatureUnit() const { return m_temperatureUnit; }
    // Decimals of a shown temperature.
    Q_INVOKABLE int getTemperatureToFixedNumber() const;
    Q_INVOKABLE QString getPressureUnit() const;
    Q_INVOKABLE bool isPressureMetric() const { return m_unitSystem == Metric; }

    static bool isUnitConversionActive();
    bool isFahrenheit() const;
    static bool isTemperatureDatapoint(uint16_t index, uint8_t subIndex);
    static bool isPressureDatapoint(uint16_t index, uint8_t subIndex);

    double toDisplayTemperature(double celsius) const;
    double fromDisplayTemperature(double shown) const;
    double toDisplayTemperatureDifference(double kelvin) const;
    double fromDisplayTemperatureDifference(double shown) const;
    double toDisplayPressure(double bar) const;

    static double celsiusToFahrenheit(double celsius);
    static double fahrenheitToCelsius(double fahrenheit);
    static double barToPsi(double bar);
    // Halves round away from zero for positive numbers only; negative ones are
    // cut toward zero (-3.7 gives -3).
    static double roundValue(double value);

    double toDisplayValue(uint16_t index, uint8_t subIndex, double value) const;
    // A shown temperature back in degrees Celsius, held to the device's
    // limits; anything else unchanged. Pressures are not converted back.
    double fromDisplayValue(uint16_t index, uint8_t subIndex, double value) const;
    // The value held to the device's minimum and maximum; unchanged while no
    // lookup is set or the device reported no limits.
    double clampToLimits(uint16_t index, uint8_t subIndex, double value) const;
    // Replaces the lookup of the device's properties; an empty one clamps
    // nothing.
    void setPropertiesLookup(PropertiesLookup lookup);
    // A copy of the device's properties record with its limits, default and
    // step in the shown units.
    DataPointData convertDataPointData(const DataPointData &properties) const;

signals:
    void temperatureUnitDisplayChanged(const QString &text);
    void unitSystemChanged(CalculationHelper::UnitSystem unitSystem);

private:
    // Writing the QML property stores the choice.
    void storeUnitSystem(UnitSystem unitSystem) { setUnitSystem(unitSystem, true); }

    IDatabaseManager &m_settings;
    QString m_temperatureUnit = QStringLiteral("C");
    QString m_temperatureUnitDisplay = QStringLiteral("°C");
    UnitSystem m_unitSystem = Metric;
    PropertiesLookup m_propertiesLookup;
};
