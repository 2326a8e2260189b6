/*
 * Builds the Tessavan gas-type selection event from the record's kind and selected gas type, and
 * gives its copy and its log text.
 */
#include "system/appliancetessavangastypeselectionevent.h"

// One type value shared by every instance and by eventType, through registeredEventType.
int ApplianceTessavanGasTypeSelectionEvent::s_type = 0;

ApplianceTessavanGasTypeSelectionEvent::ApplianceTessavanGasTypeSelectionEvent(INode *node, int eventType, int gasTypeSelection)
    : ApplianceTessavanEvent(registeredEventType(s_type), node)
    , m_eventType(eventType)
    , m_gasTypeSelection(gasTypeSelection)
{}

int ApplianceTessavanGasTypeSelectionEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *ApplianceTessavanGasTypeSelectionEvent::clone() const
{
    // The copy points to the same node; the node itself is not copied.
    return new ApplianceTessavanGasTypeSelectionEvent(*this);
}

QString ApplianceTessavanGasTypeSelectionEvent::toString() const
{
    // Both values print as plain decimal integers.
    return QStringLiteral("HMIEvent, type=ApplianceTessavanGasTypeSelectionEvent, TessavanGasTypeSelectionEventType=%1, gasTypeSelection=%2")
        .arg(m_eventType)
        .arg(m_gasTypeSelection);
}
