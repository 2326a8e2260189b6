#pragma once

#include "system/igascalibrationservice.h"

#include <QObject>

class IDatapointPool;
class IServiceToolCommandHandler;
class ITrendingStringMonitor;

// Gas calibration of one node, made while the node initialises, with the
// node's status-record monitor when the node has one. Availability and the
// enabled state are read from the device at every call; the running state
// comes from the monitor's last record.
class GasCalibrationService : public QObject, public IGasCalibrationService
{
    Q_OBJECT
public:
    // None is owned; each may be null.
    GasCalibrationService(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                          ITrendingStringMonitor *monitor);
    ~GasCalibrationService() override;

    IDatapointPool *getDatapointPool() const { return m_pool; }
    IServiceToolCommandHandler *getServiceToolCommandHandler() const { return m_commandHandler; }
    ITrendingStringMonitor *getTrendingStringMonitor() const { return m_monitor; }

    bool isCalibrationActive() override;
    bool isCalibrationAvailable() override;
    bool isCalibrationEnabled() override;
    bool startCalibration() override;
    bool stopCalibration() override;

private:
    IDatapointPool *m_pool;
    IServiceToolCommandHandler *m_commandHandler;
    ITrendingStringMonitor *m_monitor;
};
