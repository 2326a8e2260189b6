#pragma once

// Gas calibration of one node's burner, run by the appliance and started,
// stopped and watched from here. The node owns it.
class IGasCalibrationService
{
public:
    virtual ~IGasCalibrationService() = default;

    // The status record reports a calibration running.
    virtual bool isCalibrationActive() = 0;
    // The device offers gas calibration; gates the menu entry.
    virtual bool isCalibrationAvailable() = 0;
    // False only when the device says calibration is switched off.
    virtual bool isCalibrationEnabled() = 0;
    // True when the device accepted the command.
    virtual bool startCalibration() = 0;
    virtual bool stopCalibration() = 0;
};
