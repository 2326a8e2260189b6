#pragma once

// Gas calibration of one node's burner, run by the appliance and started,
// stopped and watched from here. The node owns it.
class IGasCalibrationService
{
public:
    virtual ~IGasCalibrationService() = default;
};
