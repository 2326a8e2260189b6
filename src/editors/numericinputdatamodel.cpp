/*
 * Backs the editor of one numeric datapoint. onEntry reads unit, limits, step and value, and
 * derives the decimals with precisionOf. When useBarrelScreen is false, it builds the list texts
 * with generateList and selects the entry matching the value. onBackReEntry zeroes the numbers
 * first, so that values read again which are not 0 emit their change signals once more.
 */
#include "editors/numericinputdatamodel.h"

#include "app/storeandsignal.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointnumeric.h"
#include "editors/changenumber.h"
#include "foundation/logger.h"

#include <QtMath>

#include <cmath>

namespace {

// The finest precision precisionOf reports, used for any step below 0.0001.
constexpr int MostDecimals = 5;
// Limits and step are integers of the device times the gain: a ratio or a
// list value a rounding error off its exact value counts as that value.
constexpr double RoundingTolerance = 1e-9;

} // namespace

NumericInputDataModel::NumericInputDataModel(IMetaDataPointNumeric *dataPoint, const QString &title,
                                             const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
    , m_numeric(dataPoint)
{}

NumericInputDataModel::~NumericInputDataModel() = default;

bool NumericInputDataModel::useBarrelScreen(IMetaDataPointNumeric *dataPoint)
{
    if (!dataPoint)
        return false;
    // Example: minimum 0, maximum 100, step 2 gives 50, not above 50, so the list is used; step 1
    // gives 100 and the barrels. A zero step over a positive range gives infinity, so the barrels.
    const double ratio = (dataPoint->getMaxValue() - dataPoint->getMinValue()) / dataPoint->getIncrement();
    // False for a ratio that is not a number.
    return ratio > MaximumListSteps + RoundingTolerance;
}

int NumericInputDataModel::precisionOf(double step)
{
    // smallest runs 1, 0.1, 0.01, …: a step of 0.5 fails 1 and passes 0.1, giving one decimal.
    double smallest = 1.0;
    for (int decimals = 0; decimals < MostDecimals; ++decimals) {
        if (step >= smallest)
            return decimals;
        smallest /= 10.0;
    }
    return MostDecimals;
}

int NumericInputDataModel::generateList(double currentValue, double step, int precision, double maxValue,
                                        double minValue)
{
    // With precision 1 an entry matches a current value less than 0.05 away.
    const double halfShownUnit = 0.5 * std::pow(0.1, precision);
    // With maximum 100 this is 100 + 1e-7 + 1e-9, so an entry a rounding error above 100 still
    // counts as 100.
    const double beyondMaximum = maxValue + std::abs(maxValue) * RoundingTolerance + RoundingTolerance;
    QStringList list;
    int current = -1;
    for (int i = 0;; ++i) {
        // Each entry is computed from the minimum by multiplying, so rounding errors do not add up
        // over the steps.
        const double entry = minValue + double(i) * step;
        // The minimum is always listed; no value above the maximum is.
        if (i > 0 && entry > beyondMaximum)
            break;
        if (current < 0 && std::abs(currentValue - entry) < halfShownUnit)
            current = i;
        list.append(QString::number(entry, 'f', precision));
        // The cap ends the loop for a zero or tiny step, which would never reach the maximum.
        if (list.size() >= MaximumListSize) {
            LOGF(LogLevel::Error, "Hit maximum size of num value list");
            break;
        }
        // The negation also stops on an entry that is not a number. Example: min 0, max 1, step
        // 0.3 lists 0, 0.3, 0.6 and 0.9; 0.9 passes this check, and 1.2 is then dropped by the
        // check above.
        if (!(entry < maxValue - std::abs(maxValue) * RoundingTolerance - RoundingTolerance))
            break;
    }
    setValueList(list);
    return current < 0 ? 0 : current;
}

void NumericInputDataModel::setSelectedValue(double value)
{
    if (m_numeric)
        m_numeric->setValue(value);
}

void NumericInputDataModel::indexChanged(int index)
{
    Q_UNUSED(index)
}

void NumericInputDataModel::onEntry()
{
    DatapointInputDataModel::onEntry();
    // The numeric properties then stay as they were and are published as such.
    if (!m_numeric) {
        LOGF(LogLevel::Error, "Invalid MetaDataPoint, not of numeric type");
        publishProperties();
        return;
    }
    setUnit(m_numeric->getUnit(false, false));
    const double minimum = m_numeric->getMinValue();
    const double maximum = m_numeric->getMaxValue();
    const double step = m_numeric->getIncrement();
    const int decimals = precisionOf(step);
    // One read serves the list and the value; a failed one gives 0.
    const double current = m_numeric->getValue(nullptr, IMetaDataPoint::ReadFromDevice);
    // With barrels neither the list nor the current index is touched, so any earlier list stays.
    if (!useBarrelScreen(m_numeric))
        setCurrentIndex(generateList(current, step, decimals, maximum, minimum));
    setPrecision(decimals);
    setIncrement(step);
    setValue(current);
    setMinValue(minimum);
    setMaxValue(maximum);
    publishProperties();
}

void NumericInputDataModel::onBackReEntry()
{
    setPrecision(0);
    setIncrement(0.0);
    setValue(0.0);
    setMinValue(0.0);
    setMaxValue(0.0);
    onEntry();
}

void NumericInputDataModel::setUnit(const QString &unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit unitChanged(m_unit);
}

void NumericInputDataModel::setValue(double value)
{
    storeAndSignal(this, m_value, value, &NumericInputDataModel::valueChanged, sameNumber);
}

void NumericInputDataModel::setMaxValue(double maxValue)
{
    storeAndSignal(this, m_maxValue, maxValue, &NumericInputDataModel::maxValueChanged, sameNumber);
}

void NumericInputDataModel::setMinValue(double minValue)
{
    storeAndSignal(this, m_minValue, minValue, &NumericInputDataModel::minValueChanged, sameNumber);
}

void NumericInputDataModel::setPrecision(int precision)
{
    if (precision == m_precision)
        return;
    m_precision = precision;
    emit precisionChanged(m_precision);
}

void NumericInputDataModel::setIncrement(double increment)
{
    storeAndSignal(this, m_increment, increment, &NumericInputDataModel::incrementChanged, sameNumber);
}

void NumericInputDataModel::setValueList(const QStringList &valueList)
{
    if (valueList == m_valueList)
        return;
    m_valueList = valueList;
    emit valueListChanged(m_valueList);
}
