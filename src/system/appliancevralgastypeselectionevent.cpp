/*
 * Builds the VRAL gas-type selection event from the record's kind and selected gas type, and gives
 * its copy and its log text.
 */
#include "system/appliancevralgastypeselectionevent.h"

// One type value shared by every instance and by eventType, through registeredEventType.
int ApplianceVRALGasTypeSelectionEvent::s_type = 0;

ApplianceVRALGasTypeSelectionEvent::ApplianceVRALGasTypeSelectionEvent(INode *node, int eventType, int gasTypeSelection)
    : ApplianceVRALEvent(registeredEventType(s_type), node)
    , m_eventType(eventType)
    , m_gasTypeSelection(gasTypeSelection)
{}

int ApplianceVRALGasTypeSelectionEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ApplianceVRALGasTypeSelectionEvent::clone() const
{
    // The copy points to the same node; the node itself is not copied.
    return new ApplianceVRALGasTypeSelectionEvent(*this);
}

QString ApplianceVRALGasTypeSelectionEvent::toString() const
{
    // Both values print as plain decimal integers.
    return QStringLiteral("HMIEvent, type=ApplianceVRALGasTypeSelctionEvent, VRALGasTypeSelectionEventType=%1, gasTypeSelection=%2")
        .arg(m_eventType)
        .arg(m_gasTypeSelection);
}
