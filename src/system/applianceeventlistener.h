#pragma once

#include <QObject>

class IMetaDataPoint;
class INodeProvider;

// The listener of the appliance event log (datapoint 0x506C) that this unit's
// own node offers. Only the own node has one, made when the node is registered
// and its event log reads non-empty. It holds the registry and the log so far;
// polling the log is not built yet.
class ApplianceEventListener : public QObject
{
    Q_OBJECT
public:
    // The registry finds the node each record names; neither is owned.
    ApplianceEventListener(INodeProvider *nodeProvider, IMetaDataPoint *eventLog);
    ~ApplianceEventListener() override;

    INodeProvider *getNodeProvider() const { return m_nodeProvider; }
    IMetaDataPoint *getEventLog() const { return m_eventLog; }

private:
    INodeProvider *m_nodeProvider;
    IMetaDataPoint *m_eventLog;
};
