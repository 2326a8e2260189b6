#pragma once

// The water pressure of one node's installation and its limits. The node owns
// it.
class IWaterPressureService
{
public:
    virtual ~IWaterPressureService() = default;
};
