#pragma once

#include "system/appliancevralevent.h"

// A step or result of a full calibration of the VRAL combustion control.
class ApplianceVRALFullCalibrationEvent : public ApplianceVRALEvent
{
public:
    // The node is not owned and may be null.
    ApplianceVRALFullCalibrationEvent(INode *node, int eventType, double ionizationBaseValue, double actualPower);
    static int eventType();

    int getEventType() const { return m_eventType; }
    double getIonizationBaseValue() const { return m_ionizationBaseValue; }
    double getActualPower() const { return m_actualPower; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    int m_eventType;
    double m_ionizationBaseValue;
    double m_actualPower;
};
