#pragma once

#include "foundation/ilocaltimeprovider.h"

#include <QObject>

#include <memory>

class IMetaDataPointTimestamp;
class SubscriptionPeriodicToken;

// Local time as a bus device's time-stamp datapoint tells it: the last valid
// value received, kept up to date by a periodic subscription. Knows no
// daylight saving.
class PL5SystemTimeProvider : public QObject, public ILocalTimeProvider
{
    Q_OBJECT
public:
    // The source is not owned and must outlive the provider; without one
    // the time stays invalid.
    explicit PL5SystemTimeProvider(IMetaDataPointTimestamp *source, QObject *parent = nullptr);
    ~PL5SystemTimeProvider() override;

    // Invalid until the first valid value has arrived.
    QDateTime currentDateTime() override;
    bool isDaylightSavingActive() override;
    bool hasDaylightSaving() override;
    bool isDaylightTime(const QDateTime &dateTime) override;

public slots:
    // Takes the value last received; an invalid one leaves the time as it was.
    void updateTimeOfDay();

private:
    QDateTime m_timeOfDay;
    IMetaDataPointTimestamp *m_source;
    std::shared_ptr<SubscriptionPeriodicToken> m_subscription;
};
