#pragma once

class IMetaDataPointTimestamp;

// A hot-water unit that can heat its water now, for a while.
class IDHWBoost
{
public:
    virtual bool isBoostAvailable() = 0;
    virtual void startBoost(int minutes) = 0;
    virtual ~IDHWBoost() = default;
    // Writes the local time the given minutes from now to the datapoint.
    virtual void setBoostEndTime(IMetaDataPointTimestamp *endTime, int minutes);
};
