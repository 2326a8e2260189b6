#pragma once

#include "datapoints/hmitrendingstring.h"

#include <QtPlugin>

// Watches one node's status record and announces a changed record. The
// getters answer from the last record read; before the first successful read
// they read once themselves and answer from the default record on failure.
class ITrendingStringMonitor
{
public:
    virtual ~ITrendingStringMonitor() = default;

    virtual HmiTrendingString getTrendingString() = 0;
    virtual bool isServiceNotificationFlagSet() = 0;
    virtual bool isWaterPressureAvailable() = 0;
    virtual bool isStatusByte3Bit1Set() = 0;
    virtual bool isDHWOpenThermPresent() = 0;
    virtual bool isPowerDownResetRequired() = 0;

    // Implementations declare this as a Qt signal.
    virtual void trendingStringChanged(HmiTrendingString trendingString) = 0;
};

Q_DECLARE_INTERFACE(ITrendingStringMonitor, "ITrendingStringMonitor")
