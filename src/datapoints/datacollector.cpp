/*
 * Keeps the two usage counters and the usage trace ring of the collector. At construction it
 * registers itself as the process-wide collector, asks the manager for both counters' stored
 * values and starts a 30-minute store timer and a one-minute press timer. Button and display
 * signals feed the counters between writes. Trace records enter the ring under its mutex from any
 * thread; screen-off empties the ring, to the log or by dropping.
 */
#include "datapoints/datacollector.h"

#include "bus/conversionenumtype.h"
#include "datapoints/canipmanager.h"
#include "datapoints/datapointmanager.h"
#include "datapoints/timeconversion.h"
#include "foundation/kvodate.h"
#include "foundation/logger.h"
#include "foundation/qttimer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QtEndian>

#include <memory>

// The collector traceHMIUsage writes to; null while none exists.
std::atomic<DataCollector *> DataCollector::s_collector{nullptr};

namespace {

DataCollector::Clock monotonicClock()
{
    // Shared, so every copy of the clock reads the same start.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

} // namespace

DataCollector::DataCollector(QObject *parent, QObject *buttonSource, QObject *displaySource, TimerFactory timers,
                             Clock clock)
    : QObject(parent)
    , m_buttonSource(buttonSource)
    , m_displaySource(displaySource)
    , m_clock(clock ? std::move(clock) : monotonicClock())
{
    // Registered before anything else, so traces can reach the ring while construction goes on.
    s_collector.store(this);

    CANIPManager *manager = CANIPManager::instance();
    connect(manager, SIGNAL(canIPByteArrayConversionReady(quint8, quint16, quint8, QByteArray)), this,
            SLOT(canIPByteArrayConversion(quint8, quint16, quint8, QByteArray)));
    // Sent only for a datapoint the appliance has; the record is not needed.
    DataPointData properties(false);
    manager->requestValueIfAvailable(CONVERSION_BYTE_ARRAY, kCounterNode, kButtonActivityObject, 0, kCounterQos,
                                     &properties);
    manager->requestValueIfAvailable(CONVERSION_BYTE_ARRAY, kCounterNode, kScreenOnObject, 0, kCounterQos, &properties);

    const TimerFactory factory = QtTimer::orDefault(std::move(timers));
    m_storeTimer = factory();
    m_minuteTimer = factory();
    // The screen counts as on from construction.
    m_screenOnSince = m_clock();

    m_storeTimer->setSingleShot(false);
    m_storeTimer->setInterval(kStoreIntervalMs);
    m_storeTimer->setCallback([this] { storeCountersPersistant(); });
    m_storeTimer->start();
    m_minuteTimer->setSingleShot(false);
    m_minuteTimer->setInterval(kMinuteMs);
    m_minuteTimer->setCallback([this] { accumulateButtonPresses(); });
    m_minuteTimer->start();

    if (buttonSource)
        connect(buttonSource, SIGNAL(buttonPressed(int, int, unsigned int)), this,
                SLOT(buttonPressed(int, int, unsigned int)));
    if (displaySource) {
        connect(displaySource, SIGNAL(ReactivateScreenDone()), this, SLOT(screenOn()));
        connect(displaySource, SIGNAL(FadeToBlackDone()), this, SLOT(screenOff()));
    }

    logHMIUsage(QStringLiteral("startup"));
}

DataCollector::~DataCollector()
{
    DataCollector *self = this;
    // Cleared only if it still points to this collector, so a newer one stays registered.
    s_collector.compare_exchange_strong(self, nullptr);
}

void DataCollector::traceHMIUsage(const QString &trace)
{
    if (DataCollector *collector = s_collector.load())
        collector->logHMIUsage(QStringLiteral("hmi.") + trace);
}

void DataCollector::buttonPressed(int, int, unsigned int)
{
    // Only marks the minute; the minute timer turns it into a count.
    m_buttonPressedThisMinute = true;
}

void DataCollector::screenOn()
{
    m_screenOnSince = m_clock();
}

void DataCollector::screenOff()
{
    // The clock keeps running: a second screen-off counts from the same start.
    m_screenOnSeconds += quint32((m_clock() - m_screenOnSince) / 1000);
    // Each screen-off also empties the trace ring.
    emitRecordedHMIUsage();
}

void DataCollector::storeCountersPersistant()
{
    CANIPManager *manager = CANIPManager::instance();
    // Written without reply, so a lost write goes unnoticed until the next one.
    manager->writeUint32(kCounterNode, kButtonActivityObject, 0, kCounterQos, m_buttonActivityCounter);
    manager->writeUint32(kCounterNode, kScreenOnObject, 0, kCounterQos, m_screenOnSeconds);
}

void DataCollector::accumulateButtonPresses()
{
    // Counts minutes with presses, not presses: five presses within one minute add 1.
    if (!m_buttonPressedThisMinute)
        return;
    ++m_buttonActivityCounter;
    m_buttonPressedThisMinute = false;
}

void DataCollector::logStateTransition(const QString &newState)
{
    logHMIUsage(QStringLiteral("state.") + newState);
}

void DataCollector::logHMIUsage(const QString &trace)
{
    TraceRecord record;
    TimeConversion::toBytes(record.timeStamp, KVODate(QDateTime::currentDateTime()));
    // State changes arrive here as "state." + name and are stored as "hmi.state." + name.
    record.text = QStringLiteral("hmi.") + trace;

    bool overflow = false;
    {
        QMutexLocker lock(&m_ringMutex);
        // Checked before the write: with 49 of the 50 slots in use, the new record drops the
        // oldest and this logs once.
        overflow = (m_writeIndex + 1) % kRingCapacity == m_readIndex;
        m_ring[size_t(m_writeIndex)] = std::move(record);
        m_writeIndex = (m_writeIndex + 1) % kRingCapacity;
        // Full: the oldest record makes room.
        if (m_writeIndex == m_readIndex)
            m_readIndex = (m_readIndex + 1) % kRingCapacity;
    }
    if (overflow)
        LOGF(LogLevel::Error, "HMI USAGE BUFFER OVERFLOW!");
}

void DataCollector::emitRecordedHMIUsage()
{
    if (!DataPointManager::instance()->isPreProductionFeaturesEnabled()) {
        QMutexLocker lock(&m_ringMutex);
        // Moving the write index back to the read index empties the ring without touching the
        // slots.
        m_writeIndex = m_readIndex;
        return;
    }
    for (;;) {
        TraceRecord record;
        {
            QMutexLocker lock(&m_ringMutex);
            // The lock is held per record only, so logging runs unlocked and other threads can add
            // records meanwhile.
            if (m_readIndex == m_writeIndex)
                return;
            record = std::move(m_ring[size_t(m_readIndex)]);
            // The emptied slot is reset, so the ring does not keep the text.
            m_ring[size_t(m_readIndex)] = TraceRecord();
            m_readIndex = (m_readIndex + 1) % kRingCapacity;
        }
        KVODate when;
        TimeConversion::fromBytes(when, record.timeStamp);
        LOGF(LogLevel::Debug, "HMI usage at %s: %s", when.toString().c_str(), record.text.toUtf8().constData());
    }
}

void DataCollector::canIPByteArrayConversion(quint8, quint16 index, quint8, const QByteArray &payload)
{
    qint32 value = 0;
    // Any other length leaves value 0, which then still replaces the matching counter.
    if (payload.size() == 4)
        value = qFromLittleEndian<qint32>(payload.constData());
    LOGF(LogLevel::Error,
         "Received initial values for DataCollector object: canIpByteArrayConversion objectID: %i value %i", int(index),
         int(value));
    // Only the object index is matched; replies for other objects are logged and change nothing.
    if (index == kButtonActivityObject)
        m_buttonActivityCounter = quint32(value);
    else if (index == kScreenOnObject)
        m_screenOnSeconds = quint32(value);
}

QStringList DataCollector::recordedHMIUsage() const
{
    QMutexLocker lock(&m_ringMutex);
    QStringList texts;
    // Walks from the read index to the write index, wrapping at 50, so an empty ring gives an
    // empty list.
    for (int i = m_readIndex; i != m_writeIndex; i = (i + 1) % kRingCapacity)
        texts << m_ring[size_t(i)].text;
    return texts;
}
