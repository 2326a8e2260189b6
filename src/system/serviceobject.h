#pragma once

#include "datapoints/hmitrendingstring.h"
#include "system/iserviceobject.h"

#include <QObject>

class INode;
class IServiceToolCommandHandler;
class ISubindexedDatapointPool;
class ITrendingStringMonitor;

// The service notification of a producer. Its flag follows the status record
// through the node's monitor; each change is posted as a
// ServiceNotificationChangeEvent.
class ServiceObject : public QObject, public IServiceObject
{
    Q_OBJECT
public:
    static constexpr uint8_t ResetCommand = 0x31;
    static constexpr uint8_t ResetSubCommand = 9;

    // None of the pointers is owned. Without a monitor the flag stays clear.
    ServiceObject(INode *node, ISubindexedDatapointPool *pool, IServiceToolCommandHandler *commands,
                  ITrendingStringMonitor *monitor);
    ~ServiceObject() override;

    bool resetServiceNotification() override;
    int32_t getServiceStatus() override;
    int32_t getServiceNotificationState() override;

public slots:
    void handleTrendingStringChange(HmiTrendingString trendingString);

private:
    INode *m_node;
    ISubindexedDatapointPool *m_pool;
    IServiceToolCommandHandler *m_commands;
    uint8_t m_serviceFlag = 0;
};
