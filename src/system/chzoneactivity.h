#pragma once

#include "system/zoneactivity.h"

// The activity of a central-heating zone: a demand is a flow set point above
// 5 °C, heating or cooling as the heating mode says.
class CHZoneActivity : public ZoneActivity
{
public:
    using ZoneActivity::ZoneActivity;

    bool hasDemand() override;
    int32_t getDemandState() override;
};
