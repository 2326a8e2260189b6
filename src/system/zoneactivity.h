#pragma once

#include "system/consumeractivity.h"

// The activity of a zone (central heating or hot water): its datapoints and
// the rules both zone kinds share. The kinds add the demand rules.
class ZoneActivity : public ConsumerActivity
{
public:
    using ConsumerActivity::ConsumerActivity;

    bool isOpenThermControlled() override;
    // The switch point's activity in double quotes while the program is
    // followed, else the text of the current zone activity.
    QString getCurrentActivityName() override;
    int32_t getHeatingMode() override;
    // The zone's set point in force, or the one its current activity uses.
    QString getCurrentSetPointText() override;
    uint16_t getHolidayStartId() override { return 0x3421; }
    uint16_t getHolidayEndId() override { return 0x3422; }
    uint16_t getShortTempChangeEndId() override { return 0x3423; }
    uint16_t getModeId() override { return 0x341F; }
    uint16_t getCurrentModeId() override { return 0x5410; }
    uint16_t getCurrentActivityId() override { return 0x5413; }
    int32_t getCurrentActivity() override;
    bool hasSecondDemandFlag() override;
};
