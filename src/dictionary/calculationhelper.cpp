/*
 * Keeps the user's temperature unit and unit system, loaded from and stored in the settings
 * database, and converts datapoint values between device units and shown units. Conversion runs
 * only while SessionInfo reports unit conversion on. A datapoint counts as a temperature or a
 * pressure by the unit text the object dictionary gives for it. Conversion back to device units
 * exists only for temperatures and clamps the result to the limits from the properties lookup.
 * Changes to the unit system and to the shown unit text are signalled.
 */
#include "dictionary/calculationhelper.h"

#include "dictionary/datapointdata.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/databasemanager.h"
#include "foundation/sessioninfo.h"

#include <QMetaEnum>

#include <cmath>

namespace {

const QString kCelsius = QStringLiteral("C");
const QString kFahrenheit = QStringLiteral("F");
const QString kDegree = QStringLiteral("°");

// A temperature datapoint that is always shown in degrees Celsius.
constexpr uint16_t kNeverConvertedIndex = 0x5434;

} // namespace

CalculationHelper &CalculationHelper::instance()
{
    // A function-local static, built on the first call with the default settings source.
    static CalculationHelper helper;
    return helper;
}

CalculationHelper::CalculationHelper(IDatabaseManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings ? *settings : DatabaseManager::instance())
{
    // The unit system travels in a signal that may be queued or spied on.
    qRegisterMetaType<CalculationHelper::UnitSystem>();
    loadSettings();
}

void CalculationHelper::loadSettings()
{
    // An unknown or empty stored unit leaves the default "C" in place.
    setTemperatureUnit(m_settings.getValue(DbEntry::TemperatureUnit), false);

    bool known = false;
    // The stored text is an enum key name, such as "Imperial"; an unknown key gives Metric.
    const int value = QMetaEnum::fromType<UnitSystem>().keyToValue(
        m_settings.getValue(DbEntry::UnitSystem).toLatin1().constData(), &known);
    setUnitSystem(known ? UnitSystem(value) : Metric, false);

    // Fahrenheit goes with imperial pressures.
    if (m_temperatureUnit == kFahrenheit)
        setUnitSystem(Imperial, false);
}

void CalculationHelper::setTemperatureUnit(const QString &unit, bool store)
{
    if (unit != kCelsius && unit != kFahrenheit)
        return;
    m_temperatureUnit = unit;
    // The shown text is the degree sign plus the unit, so "F" shows as "°F".
    setTemperatureUnitDisplay(kDegree + unit);
    if (store)
        m_settings.setValue(DbEntry::TemperatureUnit, unit);
}

void CalculationHelper::setUnitSystem(UnitSystem unitSystem, bool store)
{
    // An unchanged system is neither stored nor signalled.
    if (unitSystem == m_unitSystem)
        return;
    m_unitSystem = unitSystem;
    if (store)
        m_settings.setValue(DbEntry::UnitSystem,
                            QString::fromLatin1(QMetaEnum::fromType<UnitSystem>().valueToKey(unitSystem)));
    emit unitSystemChanged(unitSystem);
}

void CalculationHelper::setTemperatureUnitDisplay(const QString &text)
{
    if (text == m_temperatureUnitDisplay)
        return;
    m_temperatureUnitDisplay = text;
    emit temperatureUnitDisplayChanged(text);
}

int CalculationHelper::getTemperatureToFixedNumber() const
{
    // One decimal in Celsius (21.5) and none in Fahrenheit, which counts only while conversion is
    // on.
    return isFahrenheit() ? 0 : 1;
}

QString CalculationHelper::getPressureUnit() const
{
    switch (m_unitSystem) {
    case Metric:
        return qtTrId("PL5_BAR");
    case Imperial:
        return qtTrId("PL5_PSI");
    }
    // Reached only for a value outside the enum.
    return QString();
}

bool CalculationHelper::isUnitConversionActive()
{
    return SessionInfo::instance()->isUnitConversionActive();
}

bool CalculationHelper::isFahrenheit() const
{
    // A stored "F" counts only while the session's conversion is on.
    return isUnitConversionActive() && m_temperatureUnit == kFahrenheit;
}

bool CalculationHelper::isTemperatureDatapoint(uint16_t index, uint8_t subIndex)
{
    // Only datapoints whose dictionary unit is exactly "°C" count, and the excluded index never
    // counts.
    return index != kNeverConvertedIndex
           && ObjectDictionaryHelper::getInstance()->getUnit(index, subIndex) == QStringLiteral("°C");
}

bool CalculationHelper::isPressureDatapoint(uint16_t index, uint8_t subIndex)
{
    return ObjectDictionaryHelper::getInstance()->getUnit(index, subIndex) == QStringLiteral("bar");
}

double CalculationHelper::toDisplayTemperature(double celsius) const
{
    // 21.5 °C gives 1.8 × 21.5 + 32 = 70.7, which rounds to 71.
    return isFahrenheit() ? roundValue(celsiusToFahrenheit(celsius)) : celsius;
}

double CalculationHelper::fromDisplayTemperature(double shown) const
{
    // No rounding on the way back: 71 °F gives 21.67 °C.
    return isFahrenheit() ? fahrenheitToCelsius(shown) : shown;
}

double CalculationHelper::toDisplayTemperatureDifference(double kelvin) const
{
    // Differences scale without the offset, so 2 K shows as 3.6.
    return isFahrenheit() ? kelvin * fahrenheitFactor : kelvin;
}

double CalculationHelper::fromDisplayTemperatureDifference(double shown) const
{
    return isFahrenheit() ? shown * celsiusFactor : shown;
}

double CalculationHelper::toDisplayPressure(double bar) const
{
    return isUnitConversionActive() && m_unitSystem == Imperial ? barToPsi(bar) : bar;
}

double CalculationHelper::celsiusToFahrenheit(double celsius)
{
    return fahrenheitFactor * celsius + fahrenheitOffset;
}

double CalculationHelper::fahrenheitToCelsius(double fahrenheit)
{
    return (fahrenheit - fahrenheitOffset) * celsiusFactor;
}

double CalculationHelper::barToPsi(double bar)
{
    return psiPerBar * bar;
}

double CalculationHelper::roundValue(double value)
{
    const double whole = std::trunc(value);
    // 2.5 gives 3 and 2.4 gives 2.
    return value - whole >= 0.5 ? whole + 1.0 : whole;
}

double CalculationHelper::toDisplayValue(uint16_t index, uint8_t subIndex, double value) const
{
    // Temperature is tested first, so no datapoint gets both conversions.
    if (!isUnitConversionActive())
        return value;
    if (isTemperatureDatapoint(index, subIndex))
        return toDisplayTemperature(value);
    if (isPressureDatapoint(index, subIndex))
        return toDisplayPressure(value);
    return value;
}

double CalculationHelper::fromDisplayValue(uint16_t index, uint8_t subIndex, double value) const
{
    // Pressures and all other values pass back unchanged.
    if (!isUnitConversionActive() || !isTemperatureDatapoint(index, subIndex))
        return value;
    return clampToLimits(index, subIndex, fromDisplayTemperature(value));
}

double CalculationHelper::clampToLimits(uint16_t index, uint8_t subIndex, double value) const
{
    if (!m_propertiesLookup)
        return value;
    // The record's limits are in device units, the same units as the value converted back.
    const DataPointData properties = m_propertiesLookup(index, subIndex);
    // The maximum is applied first and the minimum last, so a value under the minimum ends at the
    // minimum even when the limits cross.
    double result = value > properties.getMax() ? properties.getMax() : value;
    if (value < properties.getMin())
        result = properties.getMin();
    return result;
}

void CalculationHelper::setPropertiesLookup(PropertiesLookup lookup)
{
    m_propertiesLookup = std::move(lookup);
}

DataPointData CalculationHelper::convertDataPointData(const DataPointData &properties) const
{
    DataPointData converted = properties;
    // Without conversion the copy is returned as it is.
    if (!isUnitConversionActive())
        return converted;
    const uint16_t index = properties.getObjectId();
    const uint8_t subIndex = properties.getSubIndex();
    if (isTemperatureDatapoint(index, subIndex)) {
        converted.setMax(toDisplayTemperature(properties.getMax()));
        converted.setMin(toDisplayTemperature(properties.getMin()));
        converted.setDefault(toDisplayTemperature(properties.getDefault()));
        // Shown Fahrenheit values are whole numbers after rounding, so the step becomes 1.
        if (isFahrenheit())
            converted.setIncrement(1.0);
    } else if (isPressureDatapoint(index, subIndex)) {
        // Pressure limits are converted, but the step stays as the device gave it.
        converted.setMax(toDisplayPressure(properties.getMax()));
        converted.setMin(toDisplayPressure(properties.getMin()));
        converted.setDefault(toDisplayPressure(properties.getDefault()));
    }
    return converted;
}
