#include "datapoints/asynchronousdatapointvalue.h"

#include "bus/busqueryhandler.h"

#include <QTimer>

#include <atomic>
#include <map>
#include <tuple>

namespace {

constexpr int DefaultRetryDelayMs = 1000;

std::atomic<int> &retryDelay()
{
    static std::atomic<int> delay {DefaultRetryDelayMs};
    return delay;
}

using Key = std::tuple<uint8_t, uint8_t, uint16_t, uint8_t>;

// Entries are never removed; a dead instance's entry is replaced on the next
// request for its address.
struct Registry
{
    std::mutex mutex;
    std::map<Key, QWeakPointer<AsynchronousDataPointValue>> instances;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

QSharedPointer<AsynchronousDataPointValue> AsynchronousDataPointValue::getInstance(
    BusQueryHandler *busQueryHandler, uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex,
    QObject *parent)
{
    Q_UNUSED(parent)
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    QWeakPointer<AsynchronousDataPointValue> &entry = r.instances[Key(lineId, nodeId, objectIndex, subIndex)];
    QSharedPointer<AsynchronousDataPointValue> instance = entry.toStrongRef();
    if (!instance) {
        instance = QSharedPointer<AsynchronousDataPointValue>(
            new AsynchronousDataPointValue(busQueryHandler, lineId, nodeId, objectIndex, subIndex));
        entry = instance;
    }
    return instance;
}

void AsynchronousDataPointValue::resetForTesting()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.instances.clear();
    retryDelay() = DefaultRetryDelayMs;
}

void AsynchronousDataPointValue::setRetryDelayForTesting(int msec)
{
    retryDelay() = msec;
}

AsynchronousDataPointValue::AsynchronousDataPointValue(BusQueryHandler *busQueryHandler, uint8_t lineId,
                                                       uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex)
    : QObject(nullptr),
      m_busQueryHandler(busQueryHandler),
      m_lineId(lineId),
      m_nodeId(nodeId),
      m_objectIndex(objectIndex),
      m_subIndex(subIndex)
{
}

void AsynchronousDataPointValue::read()
{
    startRead();
}

void AsynchronousDataPointValue::write(QByteArray data)
{
    startWrite(std::move(data));
}

void AsynchronousDataPointValue::startRead()
{
    // Without a handler there is no bus to ask; the request is dropped.
    if (!m_busQueryHandler)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Reading)
            return;
        // After a retry has failed as well, further reads are refused until a
        // read succeeds; only a write can move the instance on.
        if (m_state == State::ReadRetryPending && ++m_readRetryCount > 1)
            return;
        m_state = State::Reading;
    }
    // The mutex is not held here: a bus access may complete on this thread.
    QSharedPointer<AsynchronousDataPointValue> self = sharedFromThis();
    m_busQueryHandler->getValAsync(m_lineId, m_nodeId, m_objectIndex, m_subIndex,
                                   [self](const std::exception_ptr &error, const QByteArray &data) {
                                       self->readCompleted(error, data);
                                   });
}

void AsynchronousDataPointValue::readCompleted(const std::exception_ptr &error, const QByteArray &data)
{
    if (!error) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_readRetryCount = 0;
            if (m_state == State::Reading)
                m_state = State::Idle;
        }
        emit newValue(data);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A read overtaken by a write owns no state and is not retried.
        if (m_state != State::Reading)
            return;
        m_state = State::ReadRetryPending;
    }
    // Holds no shared reference: a pending read retry dies with the instance.
    QTimer::singleShot(retryDelay().load(), this, &AsynchronousDataPointValue::retryRead);
}

void AsynchronousDataPointValue::retryRead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != State::ReadRetryPending)
            return;
    }
    startRead();
}

void AsynchronousDataPointValue::startWrite(QByteArray data)
{
    if (!m_busQueryHandler)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Writing)
            return;
        if (m_state == State::WriteRetryPending && ++m_writeRetryCount > 1)
            return;
        m_state = State::Writing;
    }
    QSharedPointer<AsynchronousDataPointValue> self = sharedFromThis();
    m_busQueryHandler->setValAsync(m_lineId, m_nodeId, m_objectIndex, m_subIndex, data,
                                   [self, data](const std::exception_ptr &error) {
                                       self->writeCompleted(error, data);
                                   });
}

void AsynchronousDataPointValue::writeCompleted(const std::exception_ptr &error, const QByteArray &data)
{
    if (!error) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writeRetryCount = 0;
            if (m_state == State::Writing)
                m_state = State::Idle;
        }
        // Listeners learn the new value without reading it back.
        emit newValue(data);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != State::Writing)
            return;
        m_state = State::WriteRetryPending;
    }
    // A pending write retry keeps the instance alive, so the value still
    // reaches the bus when every user has gone.
    QSharedPointer<AsynchronousDataPointValue> self = sharedFromThis();
    QTimer::singleShot(retryDelay().load(), this, [self, data] { self->retryWrite(data); });
}

void AsynchronousDataPointValue::retryWrite(QByteArray data)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != State::WriteRetryPending)
            return;
    }
    startWrite(std::move(data));
}
