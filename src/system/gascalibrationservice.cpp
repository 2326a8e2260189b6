#include "system/gascalibrationservice.h"

GasCalibrationService::GasCalibrationService(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                                             ITrendingStringMonitor *monitor)
    : QObject(nullptr)
    , m_pool(pool)
    , m_commandHandler(commandHandler)
    , m_monitor(monitor)
{}

GasCalibrationService::~GasCalibrationService() = default;
