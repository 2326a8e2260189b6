#include "fakebusquery.h"

#include <QTimer>

#include <stdexcept>

void FakeBusQuery::setValue(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value)
{
    m_values.insert(Address {line, node, index, subIndex}, value);
}

QByteArray FakeBusQuery::value(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex) const
{
    return m_values.value(Address {line, node, index, subIndex});
}

bool FakeBusQuery::hasValue(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex) const
{
    return m_values.contains(Address {line, node, index, subIndex});
}

void FakeBusQuery::removeValue(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex)
{
    m_values.remove(Address {line, node, index, subIndex});
}

void FakeBusQuery::failReadsOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, bool fail)
{
    const Address a {line, node, index, subIndex};
    m_failedReads.removeAll(a);
    if (fail)
        m_failedReads.append(a);
}

void FakeBusQuery::failWritesOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, bool fail)
{
    const Address a {line, node, index, subIndex};
    m_failedWrites.removeAll(a);
    if (fail)
        m_failedWrites.append(a);
}

void FakeBusQuery::failNextReadsOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int count)
{
    m_nextFailedReads.insert(Address {line, node, index, subIndex}, count);
}

void FakeBusQuery::failNextWritesOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int count)
{
    m_nextFailedWrites.insert(Address {line, node, index, subIndex}, count);
}

namespace {
bool takeScriptedFailure(QMap<FakeBusQuery::Address, int> &scripted, const FakeBusQuery::Address &a)
{
    auto it = scripted.find(a);
    if (it == scripted.end() || it.value() <= 0)
        return false;
    --it.value();
    return true;
}
} // namespace

bool FakeBusQuery::readFails(const Address &a)
{
    return takeScriptedFailure(m_nextFailedReads, a) || failAllReads || m_failedReads.contains(a);
}

bool FakeBusQuery::writeFails(const Address &a)
{
    return takeScriptedFailure(m_nextFailedWrites, a) || failAllWrites || m_failedWrites.contains(a);
}

void FakeBusQuery::clearRecords()
{
    writes.clear();
    reads.clear();
    syncReadCount = asyncReadCount = syncWriteCount = asyncWriteCount = 0;
}

bool FakeBusQuery::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    const Address a {line, node, index, subIndex};
    ++syncReadCount;
    reads.append(a);
    if (readFails(a) || !m_values.contains(a)) {
        if (value)
            value->clear();
        return false;
    }
    if (value)
        *value = m_values.value(a);
    return true;
}

bool FakeBusQuery::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    const Address a {line, node, index, subIndex};
    ++syncWriteCount;
    writes.append(Write {a, value});
    if (writeFails(a))
        return false;
    m_values.insert(a, value);
    return true;
}

void FakeBusQuery::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, BusReadCallback callback)
{
    const Address a {line, node, index, subIndex};
    ++asyncReadCount;
    reads.append(a);
    const bool fails = readFails(a) || !m_values.contains(a);
    const QByteArray value = fails ? QByteArray() : m_values.value(a);
    QTimer::singleShot(0, [callback, fails, value] {
        if (fails)
            callback(std::make_exception_ptr(std::runtime_error("Fake bus read failed")), QByteArray());
        else
            callback(nullptr, value);
    });
}

void FakeBusQuery::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value,
                              BusWriteCallback callback)
{
    const Address a {line, node, index, subIndex};
    ++asyncWriteCount;
    writes.append(Write {a, value});
    const bool fails = writeFails(a);
    if (!fails)
        m_values.insert(a, value);
    QTimer::singleShot(0, [callback, fails] {
        if (fails)
            callback(std::make_exception_ptr(std::runtime_error("Fake bus write failed")));
        else
            callback(nullptr);
    });
}

uint8_t FakeBusQuery::getOwnNodeId(uint8_t)
{
    return ownNodeId;
}
