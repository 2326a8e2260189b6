#include "datapoints/pl5systemtimeprovider.h"

#include "bus/subscriptionperiodictoken.h"
#include "datapoints/imetadatapointtimestamp.h"

namespace {
// In the unit of the datapoints' periodic subscriptions.
constexpr uint32_t SubscriptionPeriod = 20;
} // namespace

PL5SystemTimeProvider::PL5SystemTimeProvider(IMetaDataPointTimestamp *source, QObject *parent)
    : QObject(parent)
    , m_source(source)
{
    if (!m_source)
        return;
    // The signal is declared by the datapoint's implementation, not by the
    // interface.
    if (QObject *object = dynamic_cast<QObject *>(source))
        connect(object, SIGNAL(valueUpdated()), this, SLOT(updateTimeOfDay()));
    m_subscription = m_source->subscribePeriodic(SubscriptionPeriod);
    m_source->requestValueAsync();
}

PL5SystemTimeProvider::~PL5SystemTimeProvider()
{
    m_subscription.reset();
}

QDateTime PL5SystemTimeProvider::currentDateTime()
{
    return m_timeOfDay;
}

bool PL5SystemTimeProvider::isDaylightSavingActive()
{
    return false;
}

bool PL5SystemTimeProvider::hasDaylightSaving()
{
    return false;
}

bool PL5SystemTimeProvider::isDaylightTime(const QDateTime &dateTime)
{
    Q_UNUSED(dateTime)
    return false;
}

void PL5SystemTimeProvider::updateTimeOfDay()
{
    if (!m_source)
        return;
    bool ok = false;
    const KVODate value = m_source->getValue(&ok, 1);
    if (!ok)
        return;
    // Fields no calendar holds are no time either.
    const QDateTime timeOfDay = value.toQDateTime();
    if (timeOfDay.isValid())
        m_timeOfDay = timeOfDay;
}
