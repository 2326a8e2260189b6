#pragma once

#include "system/chzoneactivity.h"
#include "system/zonefunctionunit.h"

// A central-heating zone. It can cool when its group has the cooling
// program's days.
class CHZoneFunctionUnit : public ZoneFunctionUnit
{
    Q_OBJECT
public:
    CHZoneFunctionUnit(INode *node, SystemDiscoveryZone zone);
    ~CHZoneFunctionUnit() override;

    IConsumerActivity *getConsumerActivity() override;
    bool isCoolingSupported() override;

private:
    CHZoneActivity m_activity;
};
