#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

class ITimeProgramSwitchPoint;
class IWeekTimeProgram;

// What a consumer (a zone, the primary hot-water circuit) is doing now: its
// mode, the activity of its time program and until when, holiday and short
// temperature change, set point and demand. Every answer reads the
// appliance at the call; a missing datapoint or a failed read gives the
// neutral answer (-1 for the mode and activity values, 0, false, an invalid
// date-time, an empty text, null).
class IConsumerActivity
{
public:
    virtual ~IConsumerActivity() = default;

    virtual ITimeProgramSwitchPoint *getCurrentSwitchPoint() = 0;
    virtual ITimeProgramSwitchPoint *getNextSwitchPoint() = 0;
    virtual bool isOpenThermControlled() = 0;
    virtual QDateTime getHolidayStart() = 0;
    virtual QDateTime getHolidayEnd() = 0;
    virtual bool isHolidayRunning() = 0;
    virtual bool isHolidayScheduled() = 0;
    virtual QDateTime getShortTempChangeEnd() = 0;
    virtual bool isShortTempChangeActive() = 0;
    virtual QString getCurrentActivityName() = 0;
    virtual QString getModeText() = 0;
    // 0 scheduling, 1 manual, 2 antifrost (holiday), 3 short temperature
    // change (BusModeType).
    virtual int32_t getMode() = 0;
    virtual QString getCurrentModeText() = 0;
    virtual int32_t getCurrentMode() = 0;
    virtual QString getHeatingModeText() = 0;
    // 0 standby, 1 heating, 2 cooling (CurrentHeatingModeType).
    virtual int32_t getHeatingMode() = 0;
    // 0 none; 1 heating, 2 with the second flag; 3 cooling, 4 with the
    // second flag; 5 hot water, 6 with the second flag.
    virtual int32_t getDemandState() = 0;
    virtual uint8_t getCurrentProgram() = 0;
    virtual QString getCurrentProgramName() = 0;
    // Null unless the consumer follows its time program.
    virtual IWeekTimeProgram *getCurrentWeekTimeProgram() = 0;
    // When the current activity ends; invalid when it has no known end.
    virtual QDateTime getActivityEndTime() = 0;
    virtual QString getActivityEndTimeString() = 0;
    virtual QString getCurrentSetPointText() = 0;
    // Object indexes of the consumer's datapoints, for screens that address
    // them themselves.
    virtual uint16_t getHolidayStartId() = 0;
    virtual uint16_t getHolidayEndId() = 0;
    virtual uint16_t getShortTempChangeEndId() = 0;
    virtual uint16_t getModeId() = 0;
    virtual uint16_t getCurrentModeId() = 0;
    virtual uint16_t getCurrentActivityId() = 0;
    virtual int32_t getCurrentActivity() = 0;
    virtual bool hasDemand() = 0;
    virtual bool hasSecondDemandFlag() = 0;
};
