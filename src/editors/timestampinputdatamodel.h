#pragma once

#include "editors/datapointinputdatamodel.h"
#include "foundation/kvodate.h"

#include <QDateTime>
#include <QVariant>

class IMetaDataPointTimestamp;

// The editor of one timestamp datapoint (a holiday's start or end) on
// "SetTimestampScreen": five barrels for year, month, day, hour and minute.
// The page opens on `timestamp`, the datapoint's value, or the present local
// time when the value is not set; the confirmed barrels are written at once
// by setNewTimestamp and the page leaves with confirmAndExit. Back on the
// first barrel and menu write nothing.
//
// A missing datapoint or one of another kind leaves `timestamp` invalid and
// nothing is written; nothing is logged for it. Subclasses may declare their
// own invokable setNewTimestamp taking the same map: the page calls it by
// name.
class TimestampInputDataModel : public DatapointInputDataModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime timestamp READ timestamp WRITE setTimestamp NOTIFY timestampChanged)

public:
    // The first year of the page's year barrel; setNewTimestamp counts from it.
    static constexpr int FirstYear = 2010;

    // The datapoint is not owned.
    TimestampInputDataModel(IMetaDataPointTimestamp *dataPoint, const QString &title, const QString &description);
    ~TimestampInputDataModel() override;

    QDateTime timestamp() const { return m_timestamp; }

    // Writes the barrels' positions, a map of "year" (from 2010), "month"
    // and "day" (from 0), "hour" and "minute"; a missing or non-numeric key
    // counts 0. A day beyond its month's end becomes the month's last day.
    Q_INVOKABLE void setNewTimestamp(const QVariant &modelObject);

    // The barrels' positions as a date and time with 0 seconds, the day
    // clamped to its month's last day.
    static KVODate wheelPositions(const QVariant &modelObject);

public slots:
    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;
    void setTimestamp(const QDateTime &timestamp);

signals:
    void timestampChanged(const QDateTime &timestamp);

private:
    IMetaDataPointTimestamp *m_timestampDataPoint;
    QDateTime m_timestamp;
};
