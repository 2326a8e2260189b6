#pragma once

#include "system/appliancevralevent.h"

// A gas-type selection step of the VRAL combustion control, with the selected gas type.
class ApplianceVRALGasTypeSelectionEvent : public ApplianceVRALEvent
{
public:
    // The node is not owned and may be null.
    ApplianceVRALGasTypeSelectionEvent(INode *node, int eventType, int gasTypeSelection);
    static int eventType();

    int getEventType() const { return m_eventType; }
    int getGasTypeSelection() const { return m_gasTypeSelection; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    int m_eventType;
    int m_gasTypeSelection;
};
