#pragma once

#include "system/consumeractivity.h"

// The activity of the primary hot-water circuit. Its demand and second flag
// are one test of its demand structure, so its demand state is 0 or 6.
class DHWPrimaryActivity : public ConsumerActivity
{
public:
    using ConsumerActivity::ConsumerActivity;

    bool isOpenThermControlled() override { return false; }
    // The text of the current hot-water activity; the program is not asked.
    QString getCurrentActivityName() override;
    int32_t getHeatingMode() override { return 0; }
    int32_t getDemandState() override;
    // The hot-water set point, unless the hot-water kind or the activity
    // says none applies.
    QString getCurrentSetPointText() override;
    uint16_t getHolidayStartId() override { return 0x365E; }
    uint16_t getHolidayEndId() override { return 0x365F; }
    uint16_t getShortTempChangeEndId() override { return 0x3660; }
    uint16_t getModeId() override { return 0x3661; }
    uint16_t getCurrentModeId() override { return 0x560E; }
    uint16_t getCurrentActivityId() override { return 0x560F; }
    int32_t getCurrentActivity() override;
    bool hasDemand() override;
    bool hasSecondDemandFlag() override;
};
