#pragma once

// The water pressure of one node's installation and its limits, in bar. Each
// answer has a fixed fall-back for a node that lacks the datapoint. The node
// owns it.
class IWaterPressureService
{
public:
    virtual ~IWaterPressureService() = default;

    // Read from the device now; 0.0, ok false, without the datapoint.
    virtual double getCurrentWaterPressure(bool *ok) = 0;
    // The range of the pressure gauge: the pressure datapoint's limits, else
    // 0.0 to 3.0.
    virtual double getGaugeMinimumValue() = 0;
    virtual double getGaugeMaximumValue() = 0;
    // Read from the device now; 0.0, ok false, without the datapoint.
    virtual double getCurrentMinimumWaterPressure(bool *ok) = 0;
    // Read from the device now; 2.0, ok false, without the datapoint.
    virtual double getOperationalWaterPressure(bool *ok) = 0;
    // The operational pressure's upper limit, else 2.5.
    virtual double getCurrentMaximumWaterPressure() = 0;
};
