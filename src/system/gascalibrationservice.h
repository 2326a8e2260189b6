#pragma once

#include "system/igascalibrationservice.h"

#include <QObject>

class IDatapointPool;
class IServiceToolCommandHandler;
class ITrendingStringMonitor;

// Gas calibration of one node, made while the node initialises, with the
// node's status-record monitor when the node has one. It holds what it is
// made from so far; starting, stopping and watching are not built yet.
class GasCalibrationService : public QObject, public IGasCalibrationService
{
    Q_OBJECT
public:
    // None is owned; the monitor may be null.
    GasCalibrationService(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                          ITrendingStringMonitor *monitor);
    ~GasCalibrationService() override;

    IDatapointPool *getDatapointPool() const { return m_pool; }
    IServiceToolCommandHandler *getServiceToolCommandHandler() const { return m_commandHandler; }
    ITrendingStringMonitor *getTrendingStringMonitor() const { return m_monitor; }

private:
    IDatapointPool *m_pool;
    IServiceToolCommandHandler *m_commandHandler;
    ITrendingStringMonitor *m_monitor;
};
