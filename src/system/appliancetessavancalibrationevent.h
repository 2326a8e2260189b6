#pragma once

#include "system/appliancetessavanevent.h"

// A step or result of a gas calibration of a Tessavan appliance; the gas
// calibration wizard follows the calibration through these.
class ApplianceTessavanCalibrationEvent : public ApplianceTessavanEvent
{
public:
    // The node is not owned and may be null.
    ApplianceTessavanCalibrationEvent(INode *node, int eventType, double actualPower);
    static int eventType();

    int getCalibrationEventType() const { return m_eventType; }
    double getActualPower() const { return m_actualPower; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    int m_eventType;
    double m_actualPower;
};
