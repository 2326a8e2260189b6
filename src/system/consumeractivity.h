#pragma once

#include "system/iconsumeractivity.h"

#include <cstdint>

class IMetaDataPoint;
class ISubindexedDatapointPool;
class ITimeProgram;

// What every consumer activity shares: the mode and current mode, holiday
// and short temperature change, the program in force and when the current
// activity ends. The kinds name their datapoints and add their own rules.
// Nothing is cached.
class ConsumerActivity : public IConsumerActivity
{
public:
    // Neither pointer is owned; both belong to the function unit that owns
    // the activity and outlives it.
    ConsumerActivity(ISubindexedDatapointPool *pool, ITimeProgram *timeProgram);

    ITimeProgramSwitchPoint *getCurrentSwitchPoint() override;
    ITimeProgramSwitchPoint *getNextSwitchPoint() override;
    QDateTime getHolidayStart() override;
    QDateTime getHolidayEnd() override;
    bool isHolidayRunning() override;
    bool isHolidayScheduled() override;
    QDateTime getShortTempChangeEnd() override;
    bool isShortTempChangeActive() override;
    QString getModeText() override;
    int32_t getMode() override;
    QString getCurrentModeText() override;
    int32_t getCurrentMode() override;
    QString getHeatingModeText() override;
    uint8_t getCurrentProgram() override;
    QString getCurrentProgramName() override;
    IWeekTimeProgram *getCurrentWeekTimeProgram() override;
    // The holiday end while a holiday runs, the end of a short temperature
    // change, or the next switch point of the program followed.
    QDateTime getActivityEndTime() override;
    QString getActivityEndTimeString() override;

protected:
    // The pool's datapoint of that kind; a negative sub-index stands for the
    // unit's own one. Null when missing or of another kind.
    template <class Kind> Kind *dataPoint(uint16_t objectIndex, int subIndex = -1) const
    {
        return dynamic_cast<Kind *>(metaDataPoint(objectIndex, subIndex));
    }
    // The value of an enumeration when it reads; -1 otherwise.
    int32_t enumValueOrMinusOne(uint16_t objectIndex, int subIndex = -1) const;
    // The text of an enumeration's current value; empty when it does not read.
    QString enumValueText(uint16_t objectIndex) const;
    // A timestamp as local date-time; invalid when missing, not read or not set.
    QDateTime timestamp(uint16_t objectIndex) const;
    // The display text of a numeric datapoint, empty when it is missing.
    QString numericText(uint16_t objectIndex, int subIndex = -1) const;
    // The demand rule of hot water: 5, or 6 with the second flag.
    int32_t hotWaterDemandState();

    ISubindexedDatapointPool *m_pool;
    ITimeProgram *m_timeProgram;

private:
    IMetaDataPoint *metaDataPoint(uint16_t objectIndex, int subIndex) const;
};
