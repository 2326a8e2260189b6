/*
 * Each instance and eventType() pass the one static s_type to registeredEventType to get their
 * event type. clone copies the whole event, node pointer included. toString shows the mode as a
 * number.
 */
#include "system/loadtestmodechangeevent.h"

int LoadTestModeChangeEvent::s_type = 0;

LoadTestModeChangeEvent::LoadTestModeChangeEvent(INode *node, uint8_t mode)
    : HMIEvent(registeredEventType(s_type))
    , m_node(node)
    , m_mode(mode)
{}

int LoadTestModeChangeEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *LoadTestModeChangeEvent::clone() const
{
    return new LoadTestModeChangeEvent(*this);
}

QString LoadTestModeChangeEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=LoadTestModeChangeEvent, load_test_mode=%1").arg(int(m_mode));
}
