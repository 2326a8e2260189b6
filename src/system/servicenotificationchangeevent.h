#pragma once

#include "foundation/hmievent.h"

#include <cstdint>

class INode;

// Posted when a producer's status record raises or clears its service flag.
class ServiceNotificationChangeEvent : public HMIEvent
{
public:
    // The node is not owned.
    ServiceNotificationChangeEvent(INode *node, uint8_t state);
    static int eventType();

    INode *getNode() const { return m_node; }
    // 1 while the producer asks for service, else 0.
    uint8_t getCurrentState() const { return m_state; }
    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    INode *m_node;
    uint8_t m_state;
};
