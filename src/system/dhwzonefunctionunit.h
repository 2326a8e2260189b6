#pragma once

#include "system/dhwzoneactivity.h"
#include "system/idhwboost.h"
#include "system/idhwfunctionunit.h"
#include "system/zonefunctionunit.h"

// A hot-water zone. It never cools; zones of types 7, 11 and 12 can boost.
class DHWZoneFunctionUnit : public ZoneFunctionUnit, public IDHWBoost, public IDHWFunctionUnit
{
    Q_OBJECT
public:
    DHWZoneFunctionUnit(INode *node, SystemDiscoveryZone zone);
    ~DHWZoneFunctionUnit() override;

    IConsumerActivity *getConsumerActivity() override;
    bool isCoolingSupported() override { return false; }
    bool isBoostAvailable() override;
    bool isBoostCapable() override;
    // Sets the zone's short temperature change to end the minutes from now.
    void startBoost(int minutes) override;

private:
    DHWZoneActivity m_activity;
};
