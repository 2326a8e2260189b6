#pragma once

#include "foundation/hmievent.h"

class INode;

// An event an appliance wrote into the event log of this unit's own node,
// posted on the HMI event hub. The node is the appliance that produced it
// (not owned; null when no registered node has the record's node id).
class ApplianceEvent : public HMIEvent
{
public:
    ~ApplianceEvent() override;

    // The log record's event class: 2 service event, 6 platform configuration.
    int getEventClass() const { return m_eventClass; }
    INode *getNode() const { return m_node; }

protected:
    ApplianceEvent(int type, int eventClass, INode *node);
    ApplianceEvent(const ApplianceEvent &other) = default;

private:
    int m_eventClass;
    INode *m_node;
};
