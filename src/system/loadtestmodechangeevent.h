#pragma once

#include "foundation/hmievent.h"

#include <cstdint>

class INode;

// Posted when a producer's status record reports another load-test mode.
class LoadTestModeChangeEvent : public HMIEvent
{
public:
    // The node is not owned.
    LoadTestModeChangeEvent(INode *node, uint8_t mode);
    static int eventType();

    INode *getNode() const { return m_node; }
    // The mode the status record reports (0 for none).
    uint8_t getLoadTestMode() const { return m_mode; }
    HMIEvent *clone() const override;
    QString toString() const override;

private:
    static int s_type;
    INode *m_node;
    uint8_t m_mode;
};
