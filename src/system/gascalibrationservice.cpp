/*
 * Reports and drives gas calibration for one node through its datapoint pool, its service-tool
 * command channel and its status-record monitor, none of which it owns. The two availability
 * checks read enumeration datapoints on each call, and start and stop each send a single command.
 */
#include "system/gascalibrationservice.h"

#include "datapoints/hmitrendingstring.h"
#include "datapoints/idatapointpool.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "datapoints/itrendingstringmonitor.h"

namespace {

constexpr uint16_t CalibrationAvailable = 0x4238;
constexpr int CalibrationAvailableSubIndex = 1;
constexpr uint8_t CalibrationOffered = 2;
constexpr uint16_t CalibrationEnabled = 0x2274;
constexpr uint8_t CalibrationCommand = 0x30;
constexpr uint8_t StartCalibration = 1;
constexpr uint8_t StopCalibration = 0;

} // namespace

GasCalibrationService::GasCalibrationService(IDatapointPool *pool, IServiceToolCommandHandler *commandHandler,
                                             ITrendingStringMonitor *monitor)
    : QObject(nullptr)
    , m_pool(pool)
    , m_commandHandler(commandHandler)
    , m_monitor(monitor)
{}

GasCalibrationService::~GasCalibrationService() = default;

bool GasCalibrationService::isCalibrationActive()
{
    return m_monitor && m_monitor->getTrendingString().calibrationActive;
}

bool GasCalibrationService::isCalibrationAvailable()
{
    if (!m_pool)
        return false;
    auto *enumeration =
        dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(CalibrationAvailable, CalibrationAvailableSubIndex));
    if (!enumeration)
        return false;
    bool ok = false;
    const uint8_t value = enumeration->getValue(&ok, 0);
    // Only a successful read of value 2 counts as offered. A failed read, any other value, or a
    // missing or non-enumeration datapoint all give false.
    return ok && value == CalibrationOffered;
}

bool GasCalibrationService::isCalibrationEnabled()
{
    if (!m_pool)
        return true;
    // The node's pool takes -1 as sub-index 0.
    auto *enumeration = dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(CalibrationEnabled, -1));
    if (!enumeration)
        return true;
    bool ok = false;
    const uint8_t value = enumeration->getValue(&ok, 0);
    // Defaults to enabled: a missing pool, a missing datapoint or a failed read gives true, and
    // only a read value of 0 gives false.
    return !(ok && value == 0);
}

bool GasCalibrationService::startCalibration()
{
    // Start and stop both use command 0x30 and differ only in the argument, 1 or 0. Without a
    // handler the result is false and nothing is sent.
    return m_commandHandler && m_commandHandler->sendCommand(CalibrationCommand, StartCalibration, nullptr);
}

bool GasCalibrationService::stopCalibration()
{
    return m_commandHandler && m_commandHandler->sendCommand(CalibrationCommand, StopCalibration, nullptr);
}
