#pragma once

#include "system/appliancevralevent.h"

// Process data of the VRAL combustion control, with the configuration numbers.
class ApplianceVRALProcessDataEvent : public ApplianceVRALEvent
{
public:
    // The node is not owned and may be null.
    ApplianceVRALProcessDataEvent(INode *node, int eventType, int cn1, int cn2);
    static int eventType();

    int getEventType() const { return m_eventType; }
    int getCN1() const { return m_cn1; }
    int getCN2() const { return m_cn2; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    int m_eventType;
    int m_cn1;
    int m_cn2;
};
