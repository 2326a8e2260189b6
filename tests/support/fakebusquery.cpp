/*
 * Reads go through takeValue, which first calls the onRead hook, then prefers a scripted answer
 * over the stored map and asks readFails whether the read fails. Writes are recorded first and
 * stored only when writeFails lets them through. Both the synchronous and the asynchronous forms
 * count and record every access before answering. The asynchronous forms decide the outcome at
 * once and hand it to DeferredAnswer with a fixed error text. reset clears all configuration and
 * then the records, through clearRecords.
 */
#include "fakebusquery.h"

#include "bus/deferredanswer.h"

void FakeBusQuery::setValue(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, const QByteArray &value)
{
    m_values.insert(Address {line, node, index, subIndex}, value);
}

QByteArray FakeBusQuery::value(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex) const
{
    return m_values.value(Address {line, node, index, subIndex});
}

void FakeBusQuery::failReadsOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, bool fail)
{
    const Address a {line, node, index, subIndex};
    // Removing before appending keeps each address in the list at most once, so a single call with
    // fail = false undoes any number of earlier calls with fail = true.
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
    // insert replaces an earlier count for the address rather than adding to it; a count of zero
    // or less scripts no failure at all.
    m_nextFailedReads.insert(Address {line, node, index, subIndex}, count);
}

void FakeBusQuery::failNextWritesOf(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, int count)
{
    m_nextFailedWrites.insert(Address {line, node, index, subIndex}, count);
}

namespace {
// Fails and decrements while the address has a positive count left. With a count of 2, two calls
// fail and every later call passes, the entry staying at 0.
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
    // The scripted failure is tried first, so its count is used up even when failAllReads or a
    // lasting failure would have failed the read anyway.
    return takeScriptedFailure(m_nextFailedReads, a) || failAllReads || m_failedReads.contains(a);
}

bool FakeBusQuery::writeFails(const Address &a)
{
    return takeScriptedFailure(m_nextFailedWrites, a) || failAllWrites || m_failedWrites.contains(a);
}
void FakeBusQuery::scriptReads(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex,
                               const QList<QByteArray> &answers)
{
    const Address a {line, node, index, subIndex};
    // An empty list removes the script, because takeValue reads first() of any script it finds.
    if (answers.isEmpty())
        m_scripts.remove(a);
    else
        m_scripts.insert(a, answers);
}

bool FakeBusQuery::takeValue(const Address &a, QByteArray *value)
{
    if (onRead)
        onRead(a);
    auto script = m_scripts.find(a);
    if (script != m_scripts.end()) {
        *value = script->size() > 1 ? script->takeFirst() : script->first();
        return !readFails(a);
    }
    // Without a script, an address never stored fails just like a failing one.
    if (readFails(a) || !m_values.contains(a))
        return false;
    *value = m_values.value(a);
    return true;
}

void FakeBusQuery::clearRecords()
{
    writes.clear();
    reads.clear();
    syncReadCount = asyncReadCount = syncWriteCount = asyncWriteCount = 0;
}

void FakeBusQuery::reset()
{
    m_values.clear();
    failAllReads = failAllWrites = false;
    m_failedReads.clear();
    m_failedWrites.clear();
    m_nextFailedReads.clear();
    m_nextFailedWrites.clear();
    m_scripts.clear();
    onRead = nullptr;
    ownNodeId = 0;
    ownNodeIdAnswers.clear();
    ownNodeIdCount = 0;
    clearRecords();
}

bool FakeBusQuery::getCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray *value)
{
    const Address a {line, node, index, subIndex};
    ++syncReadCount;
    reads.append(a);
    QByteArray answer;
    const bool ok = takeValue(a, &answer);
    // A null value pointer is allowed; on failure the caller gets an empty array, not the answer
    // that was taken.
    if (value)
        *value = ok ? answer : QByteArray();
    return ok;
}

bool FakeBusQuery::setCanData(uint8_t line, uint8_t node, uint16_t index, uint8_t subIndex, QByteArray value)
{
    const Address a {line, node, index, subIndex};
    ++syncWriteCount;
    writes.append(Write {a, value});
    // The write is recorded and counted even when it fails; a failed write leaves the stored value
    // as it was.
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
    QByteArray value;
    const bool ok = takeValue(a, &value);
    // Everything is settled at call time, including the onRead hook and the failure counts; only
    // the call-back runs later.
    DeferredAnswer::read(std::move(callback), ok, value, "Fake bus read failed");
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
    DeferredAnswer::write(std::move(callback), !fails, "Fake bus write failed");
}

uint8_t FakeBusQuery::getOwnNodeId(uint8_t)
{
    ++ownNodeIdCount;
    // Each call takes one queued answer; once the list is empty, ownNodeId answers. The line
    // argument is not used.
    return ownNodeIdAnswers.isEmpty() ? ownNodeId : ownNodeIdAnswers.takeFirst();
}
