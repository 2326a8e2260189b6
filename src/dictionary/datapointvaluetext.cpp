/*
 * Turns numeric datapoint values into display text. formatDataPointValue picks the decimals and
 * handles the duration and temperature units. getUnitText asks the ObjectDictionaryHelper
 * singleton for the unit as shown, and the WithUnit functions join the two. The raw overload
 * scales by the gain first.
 */
#include "dictionary/datapointvaluetext.h"

#include "dictionary/objectdictionaryhelper.h"

#include <cmath>

namespace {

const QString kHoursMinutes = QStringLiteral("HoursMinutes");

int decimalsFor(double increment)
{
    // A step of 0 or less (a dictionary entry without gain has 0) would never
    // end the search below, or end it only at hundreds of decimals.
    if (!(increment > 0.0))
        return 0;
    // Example: an increment of 0.05 gives a limit of 0.055, and the step goes 0.1, then 0.01,
    // ending at two decimals. The 10% margin absorbs rounding: 0.1 × 0.1 is slightly above 0.01,
    // which alone would ask for three decimals.
    const double limit = increment * 1.1;
    int decimals = 0;
    double step = 1.0;
    if (1.0 > limit) {
        do {
            step *= 0.1;
            ++decimals;
        } while (step > limit);
    }
    return decimals;
}

QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatDataPointValue(double value, double increment, const QString &unit, int decimals)
{
    if (decimals < 0)
        decimals = decimalsFor(increment);
    if (unit == kHoursMinutes) {
        // The value counts tens of minutes.
        const double tenths = std::trunc(value * 10.0);
        // Values outside the qint64 range, and NaN, become 0 rather than being cast.
        const qint64 totalMinutes = std::fabs(tenths) < 9.0e18 ? static_cast<qint64>(tenths) : 0;
        const qint64 hours = static_cast<qint64>(std::floor(static_cast<double>(totalMinutes) / 60.0));
        const qint64 minutes = totalMinutes - hours * 60;
        return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes);
    }
    if (unit == QStringLiteral("°C"))
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', decimals);
}

QString valueWithUnit(const QString &valueText, const QString &unitText)
{
    return unitText.isEmpty() ? valueText : valueText + QLatin1Char(' ') + unitText;
}

QString getUnitText(const QString &unit, bool forValue)
{
    if (forValue && (unit == kHoursMinutes || unit.isEmpty()))
        return QString();
    return ObjectDictionaryHelper::getInstance()->getUnitText(unit);
}

QString formatDataPointValueWithUnit(double value, double increment, const QString &unit, int decimals, bool withUnit)
{
    const QString valueText = formatDataPointValue(value, increment, unit, decimals);
    const QString unitText = getUnitText(unit, true);
    return withUnit ? valueWithUnit(valueText, unitText) : valueText;
}

QString formatDataPointValueWithUnit(qint64 raw, double gain, const QString &unit, int decimals, bool withUnit)
{
    return formatDataPointValueWithUnit(static_cast<double>(raw) * gain, gain, unit, decimals, withUnit);
}
