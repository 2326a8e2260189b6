/*
 * Wraps one status record in an HMI event. The constructor and eventType both take the type from
 * registeredEventType over the static s_type, and clone copies the record along with the event.
 */
#include "datapoints/trendingstringchangeevent.h"

int TrendingStringChangeEvent::s_type = 0;

TrendingStringChangeEvent::TrendingStringChangeEvent(const HmiTrendingString &trendingString)
    : HMIEvent(registeredEventType(s_type))
    , m_trendingString(trendingString)
{}

int TrendingStringChangeEvent::eventType()
{
    return registeredEventType(s_type);
}

HMIEvent *TrendingStringChangeEvent::clone() const
{
    return new TrendingStringChangeEvent(*this);
}

QString TrendingStringChangeEvent::toString() const
{
    return QStringLiteral("HMIEvent, type=TrendingStringChangeEvent");
}
