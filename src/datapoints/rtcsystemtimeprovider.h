#pragma once

#include "foundation/ilocaltimeprovider.h"

#include <functional>

class IMetaDataPointEnum;

// Whether daylight saving falls on the wall-clock reading t by the European
// rule: after the start (last Sunday of March) and before the end (last Sunday
// of October), both exclusive. Both switch at 02:00; shifted moves the start to
// 01:00 and the end to 03:00. Valid for 1900 to 2099.
bool isEUDaylightSavingTime(const QDateTime &t, bool shifted);

// For a system clock that keeps standard time all year: applies the European
// daylight-saving rule itself while the installation's daylight-saving
// setting is on.
class RTCSystemTimeProvider : public ILocalTimeProvider
{
public:
    // Reads the installation's daylight-saving setting now: true only when
    // it could be read and is on.
    using DaylightSavingSetting = std::function<bool()>;

    // Without a clock, the system clock.
    explicit RTCSystemTimeProvider(DaylightSavingSetting dstSetting, SystemClock clock = SystemClock());
    // The setting is the appliance's daylight-saving enumeration datapoint
    // (not owned), read from the bus on every query; on is any value above 0.
    explicit RTCSystemTimeProvider(IMetaDataPointEnum *dstSetting, SystemClock clock = SystemClock());

    QDateTime currentDateTime() override;
    bool isDaylightSavingActive() override;
    bool hasDaylightSaving() override;
    bool isDaylightTime(const QDateTime &dateTime) override;

private:
    QDateTime systemDateTime() const;

    DaylightSavingSetting m_dstSetting;
    SystemClock m_clock;
};
