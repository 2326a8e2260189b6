#pragma once

#include "system/applianceevent.h"

#include <cstdint>

// An appliance reports a new pair of configuration numbers (event class 6).
class AppliancePlatformConfigurationEvent : public ApplianceEvent
{
public:
    static constexpr int EventClass = 6;

    // The node is not owned and may be null.
    AppliancePlatformConfigurationEvent(INode *node, uint8_t cn1, uint8_t cn2);
    static int eventType();

    uint8_t getCN1() const { return m_cn1; }
    uint8_t getCN2() const { return m_cn2; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    uint8_t m_cn1;
    uint8_t m_cn2;
};
