#include "system/applianceeventlistener.h"

ApplianceEventListener::ApplianceEventListener(INodeProvider *nodeProvider, IMetaDataPoint *eventLog)
    : QObject(nullptr)
    , m_nodeProvider(nodeProvider)
    , m_eventLog(eventLog)
{}

ApplianceEventListener::~ApplianceEventListener() = default;
