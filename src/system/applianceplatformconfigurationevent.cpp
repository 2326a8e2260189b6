/*
 * Builds the platform configuration event with its two configuration numbers, and gives its copy
 * and its log text.
 */
#include "system/applianceplatformconfigurationevent.h"

// One type value shared by every instance and by eventType, both going through
// registeredEventType.
int AppliancePlatformConfigurationEvent::s_type = 0;

AppliancePlatformConfigurationEvent::AppliancePlatformConfigurationEvent(INode *node, uint8_t cn1, uint8_t cn2)
    : ApplianceEvent(registeredEventType(s_type), EventClass, node)
    , m_cn1(cn1)
    , m_cn2(cn2)
{}

int AppliancePlatformConfigurationEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *AppliancePlatformConfigurationEvent::clone() const
{
    // The copy points to the same node; the node itself is not copied.
    return new AppliancePlatformConfigurationEvent(*this);
}

QString AppliancePlatformConfigurationEvent::toString() const
{
    // The numbers are cast to int so they print as decimal numbers.
    return QStringLiteral("HMIEvent, type=AppliancePlatformConfigurationEvent, CN1=%1, CN2=%2")
        .arg(int(m_cn1))
        .arg(int(m_cn2));
}
