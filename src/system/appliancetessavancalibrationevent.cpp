/*
 * Builds the Tessavan calibration event from the record's kind and power, and gives its copy and
 * its log text.
 */
#include "system/appliancetessavancalibrationevent.h"

// One type value shared by every instance and by eventType, through registeredEventType.
int ApplianceTessavanCalibrationEvent::s_type = 0;

ApplianceTessavanCalibrationEvent::ApplianceTessavanCalibrationEvent(INode *node, int eventType, double actualPower)
    : ApplianceTessavanEvent(registeredEventType(s_type), node)
    , m_eventType(eventType)
    , m_actualPower(actualPower)
{}

int ApplianceTessavanCalibrationEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ApplianceTessavanCalibrationEvent::clone() const
{
    // The copy points to the same node; the node itself is not copied.
    return new ApplianceTessavanCalibrationEvent(*this);
}

QString ApplianceTessavanCalibrationEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=ApplicationTessavanCalibrationEvent, TessavanCalibrationEventType=%1, actualPower=%2")
        .arg(m_eventType)
        .arg(m_actualPower, 0, 'g', 6);
}
