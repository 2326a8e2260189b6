#pragma once

#include "system/appliancetessavanevent.h"

// A gas-type selection step of a Tessavan appliance, with the selected gas type.
class ApplianceTessavanGasTypeSelectionEvent : public ApplianceTessavanEvent
{
public:
    // The node is not owned and may be null.
    ApplianceTessavanGasTypeSelectionEvent(INode *node, int eventType, int gasTypeSelection);
    static int eventType();

    int getGasTypeSelectionEventType() const { return m_eventType; }
    int getGasTypeSelection() const { return m_gasTypeSelection; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    int m_eventType;
    int m_gasTypeSelection;
};
