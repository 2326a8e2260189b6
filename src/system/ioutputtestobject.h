#pragma once

#include "system/ioutputtestentry.h"

#include <QList>

#include <memory>

// The output test of one node: drives the device's actuators by hand. The
// node owns it and hands it out while the device publishes output-test
// records.
class IOutputTestObject
{
public:
    virtual ~IOutputTestObject() = default;

    // Switch the device into and out of output-test mode; true when the
    // device accepted the command.
    virtual bool startOutputTest() = 0;
    virtual bool stopOutputTest() = 0;
    // The actuators the device lists now, built afresh at every call. The
    // entries are shared: those of an earlier list stay valid while a caller
    // holds them.
    virtual QList<std::shared_ptr<IOutputTestEntry>> entries() = 0;
};
