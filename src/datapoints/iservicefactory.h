#pragma once

class IGasCalibrationService;
class IWaterPressureService;

// The per-node services a screen asks for by kind; owned by the node.
class IServiceFactory
{
public:
    virtual ~IServiceFactory() = default;

    virtual IWaterPressureService *getWaterPressureService() = 0;
    virtual IGasCalibrationService *getGasCalibrationService() = 0;
};
