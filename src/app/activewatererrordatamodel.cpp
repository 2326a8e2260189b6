/*
 * Fills the water-pressure gauge of the error popup from an optional service. The constructor
 * reads the gauge limits and the maximum pressure once, or sets fixed minimum and maximum
 * pressures when there is no service. updateModelContent, run at updateInterval, then reads the
 * current, minimum and operational pressures. Each setter emits only on a real change, so an
 * unchanged poll sends no signals.
 */
#include "app/activewatererrordatamodel.h"

#include "system/iwaterpressureservice.h"

namespace {

// In milliseconds: once per second.
const int pressureRefreshInterval = 1000;
// What the gauge shows without a service.
const double fallbackMinimumPressure = 0.8;
const double fallbackMaximumPressure = 2.5;

} // namespace

ActiveWaterErrorDataModel::ActiveWaterErrorDataModel(IWaterPressureService *waterPressureService,
                                                     bool forceBlinkingOff)
    : ActiveErrorDataModel(forceBlinkingOff)
    , m_waterPressureService(waterPressureService)
{
    // With a service, the minimum pressure stays 0.0 until the first successful poll. Without one,
    // the gauge limits stay 0.0 and only the minimum and maximum pressures get the fallbacks.
    if (m_waterPressureService) {
        setGaugeMinimumValue(m_waterPressureService->getGaugeMinimumValue());
        setGaugeMaximumValue(m_waterPressureService->getGaugeMaximumValue());
        setCurrentMaximumWaterPressure(m_waterPressureService->getCurrentMaximumWaterPressure());
    } else {
        setCurrentMinimumWaterPressure(fallbackMinimumPressure);
        setCurrentMaximumWaterPressure(fallbackMaximumPressure);
    }
    // Sets the inherited refresh interval that paces updateModelContent.
    updateInterval = pressureRefreshInterval;
}

ActiveWaterErrorDataModel::~ActiveWaterErrorDataModel() = default;

void ActiveWaterErrorDataModel::updateModelContent()
{
    // Without a service the fallback values stay as they are.
    if (!m_waterPressureService)
        return;
    // ok is reset before each read, so an earlier success cannot make a failed read look valid if
    // the service leaves the flag alone.
    bool ok = false;
    const double current = m_waterPressureService->getCurrentWaterPressure(&ok);
    if (ok)
        setCurrentWaterPressure(current);
    ok = false;
    const double minimum = m_waterPressureService->getCurrentMinimumWaterPressure(&ok);
    if (ok)
        setCurrentMinimumWaterPressure(minimum);
    ok = false;
    const double operational = m_waterPressureService->getOperationalWaterPressure(&ok);
    if (ok)
        setOperationalWaterPressure(operational);
}

void ActiveWaterErrorDataModel::setCurrentWaterPressure(double value)
{
    // Exact comparison: any difference in the double emits.
    if (value == m_currentWaterPressure)
        return;
    m_currentWaterPressure = value;
    emit currentWaterPressureChanged(m_currentWaterPressure);
}

void ActiveWaterErrorDataModel::setCurrentMinimumWaterPressure(double value)
{
    if (value == m_currentMinimumWaterPressure)
        return;
    m_currentMinimumWaterPressure = value;
    emit currentMinimumWaterPressureChanged(m_currentMinimumWaterPressure);
}

void ActiveWaterErrorDataModel::setOperationalWaterPressure(double value)
{
    if (value == m_operationalWaterPressure)
        return;
    m_operationalWaterPressure = value;
    emit operationalWaterPressureChanged(m_operationalWaterPressure);
}

void ActiveWaterErrorDataModel::setGaugeMinimumValue(double value)
{
    if (value == m_gaugeMinimumValue)
        return;
    m_gaugeMinimumValue = value;
    emit gaugeMinimumValueChanged(m_gaugeMinimumValue);
}

void ActiveWaterErrorDataModel::setGaugeMaximumValue(double value)
{
    if (value == m_gaugeMaximumValue)
        return;
    m_gaugeMaximumValue = value;
    emit gaugeMaximumValueChanged(m_gaugeMaximumValue);
}

void ActiveWaterErrorDataModel::setCurrentMaximumWaterPressure(double value)
{
    if (value == m_currentMaximumWaterPressure)
        return;
    m_currentMaximumWaterPressure = value;
    emit currentMaximumWaterPressureChanged(m_currentMaximumWaterPressure);
}
