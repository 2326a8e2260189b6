/*
 * Opens the barrels on a timestamp datapoint's value, or on the present local time when the value
 * is not set. It turns the page's map of barrel positions into a date to write. The day in that
 * date is clamped so that it always falls within its month.
 */
#include "editors/timestampinputdatamodel.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"

#include <QDate>
#include <QVariantMap>

namespace {

// A missing key or a value that does not convert to int counts as 0.
int field(const QVariantMap &map, const char *key)
{
    bool ok = false;
    const int value = map.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

TimestampInputDataModel::TimestampInputDataModel(IMetaDataPointTimestamp *dataPoint, const QString &title,
                                                 const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
    , m_timestampDataPoint(dataPoint)
{}

TimestampInputDataModel::~TimestampInputDataModel() = default;

void TimestampInputDataModel::onEntry()
{
    DatapointInputDataModel::onEntry();
    if (m_timestampDataPoint) {
        // An unreadable value reads as "not set".
        const KVODate value = m_timestampDataPoint->getValue(nullptr, IMetaDataPoint::ReadFromDevice);
        if (!value.isNull()) {
            setTimestamp(QDateTime(QDate(value.year, value.month, value.day),
                                   QTime(value.hour, value.minute, value.second), Qt::LocalTime));
        } else {
            const QDateTime now = LocalTimeProvider::instance().currentDateTime();
            // An invalid present time leaves the page on an invalid timestamp.
            setTimestamp(now.isValid() ? QDateTime(now.date(), now.time(), Qt::LocalTime) : QDateTime());
        }
    }
    publishProperties();
}

// Nothing is reread when the page comes back into view, and the base class's version is not
// called.
void TimestampInputDataModel::onBackReEntry() {}

void TimestampInputDataModel::onExit() {}

void TimestampInputDataModel::setNewTimestamp(const QVariant &modelObject)
{
    if (m_timestampDataPoint)
        m_timestampDataPoint->setValue(wheelPositions(modelObject));
}

KVODate TimestampInputDataModel::wheelPositions(const QVariant &modelObject)
{
    const QVariantMap map = modelObject.toMap();
    KVODate value;
    // Positions year 5, month 1, day 30 give 2015-02-31, which the clamp below turns into
    // 2015-02-28.
    value.year = field(map, "year") + FirstYear;
    value.month = field(map, "month") + 1;
    value.day = field(map, "day") + 1;
    value.hour = field(map, "hour");
    value.minute = field(map, "minute");
    value.second = 0;
    // Only a real date is handed on: the day stays within its month.
    const int daysInMonth = QDate(value.year, value.month, 1).daysInMonth();
    if (daysInMonth > 0 && value.day > daysInMonth)
        value.day = daysInMonth;
    return value;
}

void TimestampInputDataModel::setTimestamp(const QDateTime &timestamp)
{
    // Only a real change emits timestampChanged.
    if (timestamp == m_timestamp && timestamp.isValid() == m_timestamp.isValid())
        return;
    m_timestamp = timestamp;
    emit timestampChanged(m_timestamp);
}
