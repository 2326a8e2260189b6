/*
 * Connects one function unit's three heating-curve parameters with the page that edits them.
 * onEntry reads slope, maximum and base through readParameter. readParameter looks up each
 * datapoint with parameter and passes its value and limits to the matching setters by member
 * pointer, and publishProperties runs after all three. The page's choices come back through the
 * setCurrent methods, which write to the device through write. A null unit makes every lookup
 * null, so nothing is read or written and the defaults stay.
 */
#include "editors/heatingcurvedatamodel.h"

#include "app/screentitle.h"
#include "app/storeandsignal.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointnumeric.h"
#include "editors/changenumber.h"

#include <cmath>

namespace {

// The sub-index that stands for the unit's own.
constexpr int OwnSubIndex = -1;

} // namespace

HeatingCurveDataModel::HeatingCurveDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    periodicUpdateEnabled = false;
    // A null unit still gets a title, built from an empty name.
    const QString unitName = functionUnit ? functionUnit->getName() : QString();
    setTitle(unitScreenTitle(unitName, qtTrId("HEATING_CURVE_TITLE")));
    setDescription(qtTrId("HEATING_CURVE_DESCRIPTION"));
}

HeatingCurveDataModel::~HeatingCurveDataModel() = default;

IMetaDataPointNumeric *HeatingCurveDataModel::parameter(uint16_t index) const
{
    if (!m_functionUnit)
        return nullptr;
    // dynamic_cast turns a datapoint of another kind into null, so callers treat it like a missing
    // one.
    return dynamic_cast<IMetaDataPointNumeric *>(m_functionUnit->getMetaDataPoint(index, OwnSubIndex));
}

bool HeatingCurveDataModel::readParameter(uint16_t index, bool whole, void (HeatingCurveDataModel::*value)(double),
                                          void (HeatingCurveDataModel::*maximum)(double),
                                          void (HeatingCurveDataModel::*minimum)(double))
{
    IMetaDataPointNumeric *dataPoint = parameter(index);
    // Without a datapoint none of the three setters runs, so those properties keep their defaults
    // or the values last read.
    if (!dataPoint)
        return false;
    // A failed read gives 0.
    const double read = dataPoint->getValue(nullptr, IMetaDataPoint::ReadFromDevice);
    (this->*value)(whole ? std::round(read) : read);
    (this->*maximum)(dataPoint->getMaxValue());
    (this->*minimum)(dataPoint->getMinValue());
    return true;
}

void HeatingCurveDataModel::onEntry()
{
    // Each parameter is read on its own and the results are not checked, so one missing parameter
    // does not stop the others.
    readParameter(SlopeIndex, false, &HeatingCurveDataModel::setSlope, &HeatingCurveDataModel::setSlopeMax,
                  &HeatingCurveDataModel::setSlopeMin);
    // Both temperatures are rounded to whole degrees: a read of 54.6 stores 55.
    readParameter(MaxTempIndex, true, &HeatingCurveDataModel::setMaxTemp, &HeatingCurveDataModel::setMaxTempMax,
                  &HeatingCurveDataModel::setMaxTempMin);
    readParameter(MinTempIndex, true, &HeatingCurveDataModel::setMinTemp, &HeatingCurveDataModel::setMinTempMax,
                  &HeatingCurveDataModel::setMinTempMin);
    publishProperties();
}

void HeatingCurveDataModel::write(uint16_t index, double value)
{
    // A missing or non-numeric datapoint makes the write do nothing.
    if (IMetaDataPointNumeric *dataPoint = parameter(index))
        dataPoint->setValue(value);
}

void HeatingCurveDataModel::setCurrentSlope(double slope)
{
    // For example, 1.25 × 10 = 12.5 rounds to 13, so 1.3 is written; −0.25 gives −0.3.
    write(SlopeIndex, std::round(slope * 10.0) / 10.0);
}

void HeatingCurveDataModel::setCurrentMaxTemp(double maxTemp)
{
    write(MaxTempIndex, maxTemp);
}

void HeatingCurveDataModel::setCurrentMinTemp(double minTemp)
{
    write(MinTempIndex, minTemp);
}

bool HeatingCurveDataModel::isRelatedToNode(INode *node)
{
    return isUnitOfNode(m_functionUnit, node);
}

bool HeatingCurveDataModel::isRelatedToFunctionUnit(IFunctionUnit *functionUnit)
{
    // A null argument never matches, even when the model's own unit is null.
    return functionUnit && functionUnit == m_functionUnit;
}

void HeatingCurveDataModel::setSlope(double value)
{
    // Each of the nine setters goes through storeAndSignal with sameNumber as the comparison.
    storeAndSignal(this, m_slope, value, &HeatingCurveDataModel::slopeChanged, sameNumber);
}
void HeatingCurveDataModel::setSlopeMax(double value)
{
    storeAndSignal(this, m_slopeMax, value, &HeatingCurveDataModel::slopeMaxChanged, sameNumber);
}
void HeatingCurveDataModel::setSlopeMin(double value)
{
    storeAndSignal(this, m_slopeMin, value, &HeatingCurveDataModel::slopeMinChanged, sameNumber);
}
void HeatingCurveDataModel::setMaxTemp(double value)
{
    storeAndSignal(this, m_maxTemp, value, &HeatingCurveDataModel::maxTempChanged, sameNumber);
}
void HeatingCurveDataModel::setMaxTempMax(double value)
{
    storeAndSignal(this, m_maxTempMax, value, &HeatingCurveDataModel::maxTempMaxChanged, sameNumber);
}
void HeatingCurveDataModel::setMaxTempMin(double value)
{
    storeAndSignal(this, m_maxTempMin, value, &HeatingCurveDataModel::maxTempMinChanged, sameNumber);
}
void HeatingCurveDataModel::setMinTemp(double value)
{
    storeAndSignal(this, m_minTemp, value, &HeatingCurveDataModel::minTempChanged, sameNumber);
}
void HeatingCurveDataModel::setMinTempMax(double value)
{
    storeAndSignal(this, m_minTempMax, value, &HeatingCurveDataModel::minTempMaxChanged, sameNumber);
}
void HeatingCurveDataModel::setMinTempMin(double value)
{
    storeAndSignal(this, m_minTempMin, value, &HeatingCurveDataModel::minTempMinChanged, sameNumber);
}
