/*
 * Builds the VRAL partial calibration event from the record's kind, ionization base value and
 * power, and gives its copy and its log text.
 */
#include "system/appliancevralpartialcalibrationevent.h"

// One type value shared by every instance and by eventType, through registeredEventType.
int ApplianceVRALPartialCalibrationEvent::s_type = 0;

ApplianceVRALPartialCalibrationEvent::ApplianceVRALPartialCalibrationEvent(INode *node, int eventType, double ionizationBaseValue, double actualPower)
    : ApplianceVRALEvent(registeredEventType(s_type), node)
    , m_eventType(eventType)
    , m_ionizationBaseValue(ionizationBaseValue)
    , m_actualPower(actualPower)
{}

int ApplianceVRALPartialCalibrationEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ApplianceVRALPartialCalibrationEvent::clone() const
{
    // The copy points to the same node; the node itself is not copied.
    return new ApplianceVRALPartialCalibrationEvent(*this);
}

QString ApplianceVRALPartialCalibrationEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=ApplianceVRALPartialCalibrationEvent, VRALPartialCalibrationEventType=%1, ionizationBaseValue=%2, actualPower=%3")
        .arg(m_eventType)
        .arg(m_ionizationBaseValue, 0, 'g', 6)
        .arg(m_actualPower, 0, 'g', 6);
}
