#pragma once

// The output test of one node: drives the device's actuators by hand. The
// node owns it and hands it out while the device publishes output-test
// records.
class IOutputTestObject
{
public:
    virtual ~IOutputTestObject() = default;
};
