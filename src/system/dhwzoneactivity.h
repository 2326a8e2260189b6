#pragma once

#include "system/zoneactivity.h"

// The activity of a hot-water zone: any flow set point above 0 is a demand.
class DHWZoneActivity : public ZoneActivity
{
public:
    using ZoneActivity::ZoneActivity;

    bool hasDemand() override;
    int32_t getDemandState() override;
};
