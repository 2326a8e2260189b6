#pragma once

#include "editors/datapointinputdatamodel.h"

class IMetaDataPointNumeric;
class IMetaDataPointTimestamp;

// The two editors of "TimeOfDayScreen", an hour barrel (0 to 23) and a
// minute barrel in tens of minutes. The page opens on `hour` and `minute`;
// the confirmed time is written at once by setNewTimeOfDay and the page
// leaves with confirmAndExit. Back on the hour barrel and menu write nothing.
// A missing datapoint, one of another kind or a failed read opens at 00:00,
// and then nothing is written.
class TimeOfDayInputBase : public DatapointInputDataModel
{
    Q_OBJECT
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY hourChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY minuteChanged)

public:
    // The latest time the barrels show.
    static constexpr int LastHour = 23;
    static constexpr int LastMinute = 50;

    int hour() const { return m_hour; }
    int minute() const { return m_minute; }

    Q_INVOKABLE virtual void setNewTimeOfDay(int hour, int minute) = 0;

signals:
    void hourChanged(int hour);
    void minuteChanged(int minute);

public slots:
    void setHour(int hour);
    void setMinute(int minute);

protected:
    TimeOfDayInputBase(IMetaDataPoint *dataPoint, const QString &title, const QString &description);
    ~TimeOfDayInputBase() override;

private:
    int m_hour = 0;
    int m_minute = 0;
};

// A numeric datapoint of unit "HoursMinutes": a time of day or a duration in
// tens of minutes. A value of 24 hours or more opens at 23:50, a negative
// one at 00:00.
class TimeOfDayDataModel : public TimeOfDayInputBase
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    TimeOfDayDataModel(IMetaDataPointNumeric *dataPoint, const QString &title, const QString &description);
    ~TimeOfDayDataModel() override;

    // Writes the time in whole tens of minutes (2:25 writes 14).
    Q_INVOKABLE void setNewTimeOfDay(int hour, int minute) override;

    void onEntry() override;

private:
    IMetaDataPointNumeric *m_numeric;
};

// A timestamp datapoint (the end of a temporary change or of a boost) shown
// as the time left until it: whole hours and minutes, the minutes above 50
// taken up to the next hour, at most 23:50; a moment passed or not set opens
// at 00:00. The chosen time is written as the moment it ends, from now and
// one minute more, so the time left read back right after is never below it.
class TimeOfDayTimeStampDataModel : public TimeOfDayInputBase
{
    Q_OBJECT
public:
    // The datapoint is not owned.
    TimeOfDayTimeStampDataModel(IMetaDataPointTimestamp *dataPoint, const QString &title,
                                const QString &description);
    ~TimeOfDayTimeStampDataModel() override;

    Q_INVOKABLE void setNewTimeOfDay(int hour, int minute) override;

    void onEntry() override;

private:
    IMetaDataPointTimestamp *m_timestamp;
};
