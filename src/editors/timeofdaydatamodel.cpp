/*
 * Fills the hour and minute barrels from a datapoint when the page opens, and writes a chosen time
 * back. The base class only stores hour and minute and signals a change only when the value really
 * changes. The numeric model reads a count of tens of minutes; the timestamp model reads an end
 * moment and shows the time left until it. Each onEntry runs the base onEntry first and
 * publishProperties last, also on the early return for a missing datapoint. setNewTimeOfDay writes
 * straight to the datapoint and leaves the stored hour and minute alone.
 */
#include "editors/timeofdaydatamodel.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"
#include "foundation/logger.h"

#include <cmath>

namespace {

constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 3600;
constexpr int MinutesPerHour = 60;
constexpr int MinutesPerStep = 10;
// 24 × 60 = 1440 minutes; a value at or above this opens at 23:50.
constexpr int MinutesPerDay = 24 * MinutesPerHour;

} // namespace

TimeOfDayInputBase::TimeOfDayInputBase(IMetaDataPoint *dataPoint, const QString &title, const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
{}

TimeOfDayInputBase::~TimeOfDayInputBase() = default;

void TimeOfDayInputBase::setHour(int hour)
{
    if (hour == m_hour)
        return;
    m_hour = hour;
    emit hourChanged(m_hour);
}

void TimeOfDayInputBase::setMinute(int minute)
{
    if (minute == m_minute)
        return;
    m_minute = minute;
    emit minuteChanged(m_minute);
}

TimeOfDayDataModel::TimeOfDayDataModel(IMetaDataPointNumeric *dataPoint, const QString &title,
                                       const QString &description)
    : TimeOfDayInputBase(dataPoint, title, description)
    , m_numeric(dataPoint)
{}

TimeOfDayDataModel::~TimeOfDayDataModel() = default;

void TimeOfDayDataModel::onEntry()
{
    DatapointInputDataModel::onEntry();
    if (!m_numeric) {
        LOGF(LogLevel::Error, "Invalid MetaDataPoint, not of numeric type");
        publishProperties();
        return;
    }
    bool ok = false;
    const double tens = m_numeric->getValue(&ok, IMetaDataPoint::ReadFromDevice);
    int hour = 0;
    int minute = 0;
    if (ok && std::isfinite(tens)) {
        // The value counts tens of minutes, so 14.0 gives 140 minutes, shown as 2:20; 144.0 gives
        // 1440 and opens at 23:50; −3.0 gives −30, which is not above 0 and leaves 00:00.
        const double total = std::trunc(tens * MinutesPerStep);
        // Beyond the barrels: their nearest end.
        if (total >= MinutesPerDay) {
            hour = LastHour;
            minute = LastMinute;
        } else if (total > 0) {
            hour = int(total) / MinutesPerHour;
            // The minute is whatever remains of the total, so a fractional value such as 14.5 (145
            // minutes) opens at 2:25, not on a ten.
            minute = int(total) - MinutesPerHour * hour;
        }
    }
    setHour(hour);
    setMinute(minute);
    publishProperties();
}

void TimeOfDayDataModel::setNewTimeOfDay(int hour, int minute)
{
    if (m_numeric)
        m_numeric->setValue(double((hour * MinutesPerHour + minute) / MinutesPerStep));
}

TimeOfDayTimeStampDataModel::TimeOfDayTimeStampDataModel(IMetaDataPointTimestamp *dataPoint, const QString &title,
                                                         const QString &description)
    : TimeOfDayInputBase(dataPoint, title, description)
    , m_timestamp(dataPoint)
{}

TimeOfDayTimeStampDataModel::~TimeOfDayTimeStampDataModel() = default;

void TimeOfDayTimeStampDataModel::onEntry()
{
    DatapointInputDataModel::onEntry();
    if (!m_timestamp) {
        // The numeric editor's text, for this editor too.
        LOGF(LogLevel::Error, "Invalid MetaDataPoint, not of numeric type");
        publishProperties();
        return;
    }
    const QDateTime now = LocalTimeProvider::instance().currentDateTime();
    bool ok = false;
    const KVODate end = m_timestamp->getValue(&ok, IMetaDataPoint::ReadFromDevice);
    int hour = 0;
    int minute = 0;
    // Built before the read's result is checked; a failed read or impossible fields are caught by
    // the ok and isValid test below.
    const QDateTime endTime(QDate(end.year, end.month, end.day), QTime(end.hour, end.minute), Qt::LocalTime);
    if (ok && now.isValid() && endTime.isValid()) {
        // Negative when the end has already passed, which leaves 00:00.
        const qint64 left = now.secsTo(endTime);
        // More than 23:50 ahead (a day or more included) shows the latest
        // time the barrels have.
        if (left > (LastHour * SecondsPerHour + LastMinute * SecondsPerMinute)) {
            hour = LastHour;
            minute = LastMinute;
        } else if (left > 0) {
            // 5000 s left gives hour 1 and (5000 − 3600) / 60 = 23 minutes; 14100 s gives 3:55,
            // taken up to 4:00. Below the 85800 s bound the carry never reaches hour 24.
            hour = int(left / SecondsPerHour);
            minute = int((left - SecondsPerHour * hour) / SecondsPerMinute);
            if (minute > LastMinute) {
                ++hour;
                minute = 0;
            }
        }
    }
    setMinute(minute);
    setHour(hour);
    publishProperties();
}

void TimeOfDayTimeStampDataModel::setNewTimeOfDay(int hour, int minute)
{
    const QDateTime now = LocalTimeProvider::instance().currentDateTime();
    // At 10:00:40, a choice of 1:30 ends at 11:31:40. With the seconds set to 0 that becomes
    // 11:31:00, which reads back as 1:30:20 left and is shown as 1:30.
    const QDateTime end = now.addSecs(hour * SecondsPerHour + minute * SecondsPerMinute + SecondsPerMinute);
    KVODate value(end);
    value.second = 0;
    // The end time is computed even without a datapoint, but then nothing is written.
    if (m_timestamp)
        m_timestamp->setValue(value);
}
