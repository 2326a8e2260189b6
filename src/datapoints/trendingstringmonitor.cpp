/*
 * Polls the status datapoint on a repeating timer and keeps the last record read. Every query is
 * answered from that record, with one read on demand while none has been read yet.
 */
#include "datapoints/trendingstringmonitor.h"

#include "datapoints/imetadatapoint.h"

TrendingStringMonitor::TrendingStringMonitor(IMetaDataPoint *statusDataPoint)
    : QObject(nullptr)
    , m_statusDataPoint(statusDataPoint)
{
    // Registered so that the record can travel as the argument of a queued signal.
    qRegisterMetaType<HmiTrendingString>();
    connect(&m_pollTimer, &QTimer::timeout, this, &TrendingStringMonitor::pollTrendingString);
    m_pollTimer.setInterval(PollIntervalMs);
    // The first poll comes one interval, 5000 ms, after construction.
    m_pollTimer.start();
}

TrendingStringMonitor::~TrendingStringMonitor() = default;

void TrendingStringMonitor::pollTrendingString()
{
    if (!m_statusDataPoint)
        return;
    bool ok = false;
    const QByteArray bytes = m_statusDataPoint->readRaw(&ok, 0);
    if (!ok)
        return;
    const std::optional<HmiTrendingString> record = HmiTrendingString::fromBytes(bytes);
    if (!record)
        return;
    // The first successful read is compared against a default-constructed record, so a first
    // record equal to it is not announced.
    if (*record != m_lastRecord) {
        // The monitor as context: an announcement still queued when the
        // monitor goes is dropped with it.
        QTimer::singleShot(0, this, [this, changed = *record]() { emit trendingStringChanged(changed); });
    }
    m_lastRecord = *record;
    m_recordRead = true;
}

const HmiTrendingString &TrendingStringMonitor::currentRecord()
{
    // A failed read leaves m_recordRead false, so the default record is returned and the next
    // query reads again.
    if (!m_recordRead)
        pollTrendingString();
    return m_lastRecord;
}

HmiTrendingString TrendingStringMonitor::getTrendingString()
{
    return currentRecord();
}

bool TrendingStringMonitor::isServiceNotificationFlagSet()
{
    return currentRecord().isServiceNotificationPending();
}

bool TrendingStringMonitor::isWaterPressureAvailable()
{
    return currentRecord().isWaterPressureAvailable();
}

bool TrendingStringMonitor::isStatusByte3Bit1Set()
{
    return currentRecord().byte3Bits[1];
}

bool TrendingStringMonitor::isDHWOpenThermPresent()
{
    return currentRecord().isDHWOpenThermPresent();
}

bool TrendingStringMonitor::isPowerDownResetRequired()
{
    return currentRecord().isPowerDownResetRequired();
}
