/*
 * Declares the event. The record is held by copy, defaults to a default-constructed
 * HmiTrendingString, and is returned by value.
 */
#pragma once

#include "datapoints/hmitrendingstring.h"
#include "foundation/hmievent.h"

// An HMI event carrying one status record.
class TrendingStringChangeEvent : public HMIEvent
{
public:
    explicit TrendingStringChangeEvent(const HmiTrendingString &trendingString = HmiTrendingString());

    static int eventType();

    HmiTrendingString getTrendingString() const { return m_trendingString; }

    HMIEvent *clone() const override;
    QString toString() const override;

private:
    // One value for all instances, starting at 0.
    static int s_type;

    HmiTrendingString m_trendingString;
};
