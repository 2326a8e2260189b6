/*
 * Answers the few states a test sets from public fields and returns fixed values for the rest:
 * null switch points and programs, empty times and texts, and constant datapoint ids.
 */
#pragma once

#include "system/iconsumeractivity.h"

#include <QDateTime>
#include <QString>

// A unit's consumer activity whose answers the test sets: the mode, the
// activity's name, set point and end time texts, the holiday, OpenTherm
// control and demand state. Switch points, programs and datapoint ids are
// fixed.
class FakeConsumerActivity : public IConsumerActivity
{
public:
    // Switch points and the week program are always null, so code under test must cope with their
    // absence.
    ITimeProgramSwitchPoint *getCurrentSwitchPoint() override { return nullptr; }
    ITimeProgramSwitchPoint *getNextSwitchPoint() override { return nullptr; }
    bool isOpenThermControlled() override { return openTherm; }
    QDateTime getHolidayStart() override { return {}; }
    QDateTime getHolidayEnd() override { return {}; }
    bool isHolidayRunning() override { return holiday; }
    bool isHolidayScheduled() override { return false; }
    QDateTime getShortTempChangeEnd() override { return {}; }
    bool isShortTempChangeActive() override { return false; }
    QString getCurrentActivityName() override { return activityName; }
    QString getModeText() override { return {}; }
    int32_t getMode() override { return mode; }
    QString getCurrentModeText() override { return {}; }
    int32_t getCurrentMode() override { return mode; }
    QString getHeatingModeText() override { return {}; }
    // The heating mode stays 1 with empty text, whatever mode is set to.
    int32_t getHeatingMode() override { return 1; }
    int32_t getDemandState() override { return demand; }
    uint8_t getCurrentProgram() override { return 0; }
    QString getCurrentProgramName() override { return {}; }
    IWeekTimeProgram *getCurrentWeekTimeProgram() override { return nullptr; }
    QDateTime getActivityEndTime() override { return {}; }
    QString getActivityEndTimeString() override { return endTime; }
    QString getCurrentSetPointText() override { return setPoint; }
    // Only the holiday start, holiday end and mode ids are non-zero; every other id is 0.
    uint16_t getHolidayStartId() override { return 0x3421; }
    uint16_t getHolidayEndId() override { return 0x3422; }
    uint16_t getShortTempChangeEndId() override { return 0; }
    uint16_t getModeId() override { return 0x341F; }
    uint16_t getCurrentModeId() override { return 0; }
    uint16_t getCurrentActivityId() override { return 0; }
    int32_t getCurrentActivity() override { return 0; }
    bool hasDemand() override { return demand > 0; }
    // Demand 2 gives both hasDemand and the second flag, demand 1 only hasDemand, and 0 or a
    // negative demand neither.
    bool hasSecondDemandFlag() override { return demand % 2 == 0 && demand > 0; }

    bool openTherm = false;
    bool holiday = false;
    int32_t mode = 1;
    int32_t demand = 0;
    QString activityName = QStringLiteral("Comfort");
    QString setPoint = QStringLiteral("21.0 °C");
    QString endTime = QStringLiteral("until 22:00");
};
