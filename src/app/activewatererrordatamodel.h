/*
 * Declares the water-error popup model. It has six pressure and gauge properties, each with a
 * change signal and a setter slot. Its values come from the constructor and from the polled
 * service, and the popup's gauge reads them.
 */
#pragma once

#include "app/activeerrordatamodel.h"

// Only used through a pointer here.
class IWaterPressureService;

// The model of "WaterErrorPopup": the error popup with a water-pressure
// gauge. While it is on top the pressures follow the appliance every second.
// Without a service the gauge shows fixed limits.
class ActiveWaterErrorDataModel : public ActiveErrorDataModel
{
    Q_OBJECT
    Q_PROPERTY(double currentWaterPressure READ currentWaterPressure WRITE setCurrentWaterPressure NOTIFY
                   currentWaterPressureChanged)
    Q_PROPERTY(double currentMinimumWaterPressure READ currentMinimumWaterPressure WRITE
                   setCurrentMinimumWaterPressure NOTIFY currentMinimumWaterPressureChanged)
    Q_PROPERTY(double operationalWaterPressure READ operationalWaterPressure WRITE setOperationalWaterPressure
                   NOTIFY operationalWaterPressureChanged)
    Q_PROPERTY(double gaugeMinimumValue READ gaugeMinimumValue WRITE setGaugeMinimumValue NOTIFY
                   gaugeMinimumValueChanged)
    Q_PROPERTY(double gaugeMaximumValue READ gaugeMaximumValue WRITE setGaugeMaximumValue NOTIFY
                   gaugeMaximumValueChanged)
    Q_PROPERTY(double currentMaximumWaterPressure READ currentMaximumWaterPressure WRITE
                   setCurrentMaximumWaterPressure NOTIFY currentMaximumWaterPressureChanged)

public:
    // The service may be null; not owned.
    ActiveWaterErrorDataModel(IWaterPressureService *waterPressureService, bool forceBlinkingOff);
    // Does not delete the service, which the model does not own.
    ~ActiveWaterErrorDataModel() override;

    // Last value read from the service; 0.0 until the first successful read.
    double currentWaterPressure() const { return m_currentWaterPressure; }
    double currentMinimumWaterPressure() const { return m_currentMinimumWaterPressure; }
    double operationalWaterPressure() const { return m_operationalWaterPressure; }
    double gaugeMinimumValue() const { return m_gaugeMinimumValue; }
    double gaugeMaximumValue() const { return m_gaugeMaximumValue; }
    double currentMaximumWaterPressure() const { return m_currentMaximumWaterPressure; }

    // Reads the current, minimum and operational pressures; a failed read
    // keeps the value shown.
    void updateModelContent() override;

signals:
    void currentWaterPressureChanged(double currentWaterPressure);
    void currentMinimumWaterPressureChanged(double currentMinimumWaterPressure);
    void operationalWaterPressureChanged(double operationalWaterPressure);
    void gaugeMinimumValueChanged(double gaugeMinimumValue);
    void gaugeMaximumValueChanged(double gaugeMaximumValue);
    void currentMaximumWaterPressureChanged(double currentMaximumWaterPressure);

public slots:
    // Public slots, so the page can also write the values through the properties' WRITE accessors.
    void setCurrentWaterPressure(double currentWaterPressure);
    void setCurrentMinimumWaterPressure(double currentMinimumWaterPressure);
    void setOperationalWaterPressure(double operationalWaterPressure);
    void setGaugeMinimumValue(double gaugeMinimumValue);
    void setGaugeMaximumValue(double gaugeMaximumValue);
    void setCurrentMaximumWaterPressure(double currentMaximumWaterPressure);

private:
    // May be null; every use checks it first. Since it is not owned, it must outlive the model.
    IWaterPressureService *m_waterPressureService;
    double m_currentWaterPressure = 0.0;
    double m_currentMinimumWaterPressure = 0.0;
    // Starts at 2.0, which is shown until the service delivers an operational pressure, and stays
    // if there is no service.
    double m_operationalWaterPressure = 2.0;
    // Stays 0.0 when there is no service.
    double m_gaugeMinimumValue = 0.0;
    double m_gaugeMaximumValue = 0.0;
    double m_currentMaximumWaterPressure = 0.0;
};
