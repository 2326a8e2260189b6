/*
 * Keeps one node's current error in step with its status records and reads the node's error
 * history from its datapoints. Records arrive through the monitor's signal or through
 * refreshCurrentError. updateCurrentError compares their error fields with the current error,
 * rereads the newest history entry into it on a difference, and posts an ErrorEvent that points at
 * this object's own current error. getErrorHistory reads the history count, then each entry
 * through readErrorEntry, which fills priority, code, texts and time in that order. The free
 * functions decide which errors the user is shown.
 */
#include "system/errorstate.h"

#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/inode.h"
#include "datapoints/itrendingstringmonitor.h"
#include "foundation/hmieventaggregator.h"
#include "system/errorevent.h"
#include "system/functionunitmapper.h"

#include <cmath>

namespace {

constexpr uint16_t HistoryCodes = 0x1003;   // sub 0 the count, sub i code and group
constexpr uint16_t HistoryTimes = 0x2002;   // sub i
constexpr uint16_t HistoryLogs = 0x2003;    // sub 0 written with 00 clears the history
constexpr uint16_t HistoryPriorities = 0x2004; // sub i priority and count

// Errors of group 2 the user is never shown; code 59 only on an installation
// with a system bus.
constexpr int SuppressedGroup = 2;
constexpr int SystemBusOnlyCode = 59;

// Priorities outside the displayed set are always suppressed. In group 2, codes 31, 33 and 34 are
// always suppressed, and code 59 only when the mapper knows system-bus node ids. Example: priority
// 3, group 2, code 59 with none known is shown.
bool isSuppressed(const ErrorEntry &entry)
{
    if (!isDisplayedErrorPriority(uint8_t(entry.errorPriority())))
        return true;
    if (entry.errorGroup() != SuppressedGroup)
        return false;
    const int code = entry.errorCode();
    if (code == 31 || code == 33 || code == 34)
        return true;
    return code == SystemBusOnlyCode && !FunctionUnitMapper::instance()->getXelbusNodeIds().isEmpty();
}

// A numeric reading truncated toward zero; false when it fails.
bool readInteger(IMetaDataPoint *dataPoint, qint64 *value)
{
    auto *numeric = dynamic_cast<IMetaDataPointNumeric *>(dataPoint);
    if (!numeric)
        return false;
    bool ok = false;
    const double read = numeric->getValue(&ok, 0);
    // A NaN or infinite reading is refused, since converting it to an integer is undefined.
    if (!ok || !std::isfinite(read))
        return false;
    *value = qint64(std::trunc(read));
    return true;
}

} // namespace

ErrorState::ErrorState(INode *node, ITrendingStringMonitor *monitor)
    : QObject(nullptr)
    , m_node(node)
    , m_monitor(monitor)
{
    // The monitor is an interface, so the signal is connected only when it is also a QObject;
    // otherwise updates come only from refreshCurrentError.
    if (auto *source = dynamic_cast<QObject *>(monitor)) {
        connect(source, SIGNAL(trendingStringChanged(HmiTrendingString)), this,
                SLOT(handleTrendingStringChange(HmiTrendingString)));
    }
    // The current error starts as no error but is already tied to the node, so its node is known
    // before the first record.
    m_currentError.clear();
    m_currentError.setNode(node);
}

ErrorState::~ErrorState() = default;

void ErrorState::refreshCurrentError()
{
    if (m_monitor)
        updateCurrentError(m_monitor->getTrendingString());
}

void ErrorState::handleTrendingStringChange(const HmiTrendingString &record)
{
    updateCurrentError(record);
}

void ErrorState::updateCurrentError(const HmiTrendingString &record)
{
    // A difference in priority, in byte11 against the occurrence count, or in code, group or
    // power-down flag counts as a change.
    const bool changed = record.currentErrorPriority != m_currentError.errorPriority()
                         || record.byte11 != m_currentError.occurenceCount()
                         || record.getErrorCode() != m_currentError.errorCode()
                         || record.getErrorGroup() != m_currentError.errorGroup()
                         || record.isPowerDownResetRequired() != m_currentError.powerDownResetRequired();
    // On a change the newest history entry is read. readErrorEntry first resets code and group to
    // 255, so a read that fails before the code is known leaves 255 and the entry is cleared,
    // while a later failure keeps what was read.
    if (changed && !readErrorEntry(1, m_currentError) && m_currentError.errorCode() == ErrorEntry::NoError)
        m_currentError.clear();
    // Every record is announced, error-related or not.
    HMIEventAggregator::postEvent(new ErrorEvent(&m_currentError), 0);
}

int ErrorState::readErrorHistoryCount()
{
    // Without a node or a count datapoint the history is empty.
    IMetaDataPoint *count = m_node ? m_node->getMetaDataPoint(HistoryCodes, 0) : nullptr;
    if (!count)
        return 0;
    bool ok = false;
    const QByteArray value = count->readRaw(&ok, 0);
    if (!ok || value.isEmpty())
        return 0;
    // The first byte is read as signed: 0x05 gives 5, and 0x80 gives -128, so getErrorHistory's
    // loop then does not run.
    return int8_t(value.at(0));
}

bool ErrorState::readErrorCode(int subIndex, ErrorEntry &entry)
{
    // Reached only through readErrorEntry, which has already checked the node.
    IMetaDataPoint *dataPoint = m_node->getMetaDataPoint(HistoryCodes, subIndex);
    // A structured datapoint holds code and group as elements 0 and 1; otherwise one integer packs
    // them, for example 0x0206 is code 6, group 2.
    if (auto *structure = dynamic_cast<IMetaDataPointStructure *>(dataPoint)) {
        bool ok = false;
        const KVOstruct value = structure->getValue(&ok, 0);
        if (!ok)
            return false;
        bool codeOk = false;
        bool groupOk = false;
        const int64_t code = value.valueInt(0, &codeOk);
        const int64_t group = value.valueInt(1, &groupOk);
        if (!codeOk || !groupOk)
            return false;
        entry.setErrorCode(int(code));
        entry.setErrorGroup(int(group));
        return true;
    }
    qint64 value = 0;
    if (!readInteger(dataPoint, &value))
        return false;
    entry.setErrorCode(int(value & 0xFF));
    entry.setErrorGroup(int((value >> 8) & 0xFF));
    return true;
}

bool ErrorState::readErrorEntry(int subIndex, ErrorEntry &entry)
{
    if (!m_node)
        return false;
    entry.setDeviceName(m_node->getDisplayName());
    entry.setSubIndex(subIndex);
    entry.setNode(m_node);
    // Code, group and code text are reset before reading, so a failed read never leaves the
    // previous error's values behind.
    entry.setErrorCode(ErrorEntry::NoError);
    entry.setErrorGroup(ErrorEntry::NoError);
    entry.setKvoErrorCode(QString());

    qint64 priorityAndCount = 0;
    if (!readInteger(m_node->findMandatoryMetaDataPoint(HistoryPriorities, subIndex), &priorityAndCount))
        return false;
    // Example: a priority word of 0x0306 gives priority 6 and count 3.
    entry.setErrorPriority(int(priorityAndCount & 0xFF));
    entry.setOccurenceCount(int((priorityAndCount >> 8) & 0xFF));

    if (!readErrorCode(subIndex, entry))
        return false;

    // The texts are looked up once group and code are known; the code text also needs the
    // priority.
    entry.retranslate();
    entry.setKvoErrorCode(ErrorEntry::codeText(entry.errorPriority(), entry.errorGroup(), entry.errorCode()));

    auto *time = dynamic_cast<IMetaDataPointTimestamp *>(m_node->getMetaDataPoint(HistoryTimes, subIndex));
    if (!time)
        return false;
    // A time that cannot be read shows as not set; the entry still counts.
    bool ok = false;
    entry.setTimestamp(time->getValue(&ok, 0).toQDateTime());

    // The flag comes from the node's live status monitor, so every history entry gets the present
    // flag rather than one stored with it.
    if (ITrendingStringMonitor *monitor = m_node->getTrendingStringMonitor())
        entry.setPowerDownResetRequired(monitor->isPowerDownResetRequired());
    return true;
}

QList<ErrorEntry *> ErrorState::getErrorHistory()
{
    QList<ErrorEntry *> history;
    const int count = readErrorHistoryCount();
    // Sub-index 1 is the newest. An entry that cannot be read is deleted and skipped, so the list
    // can be shorter than the count; the caller owns the rest.
    for (int subIndex = 1; subIndex <= count; ++subIndex) {
        auto *entry = new ErrorEntry;
        if (readErrorEntry(subIndex, *entry))
            history.append(entry);
        else
            delete entry;
    }
    return history;
}

bool ErrorState::resetErrorHistory()
{
    IMetaDataPoint *logs = m_node ? m_node->findMandatoryMetaDataPoint(HistoryLogs, 0) : nullptr;
    if (!logs)
        return false;
    // Writes a single zero byte to sub-index 0; the result is writeRaw's own.
    return logs->writeRaw(QByteArray(1, '\0'));
}

ErrorEntry *removeSuppressedErrors(QList<ErrorEntry *> &errors)
{
    for (auto it = errors.begin(); it != errors.end();) {
        // Entries with code 255 stay whatever their priority; erased pointers are not deleted
        // here.
        if ((*it)->errorCode() != ErrorEntry::NoError && isSuppressed(**it))
            it = errors.erase(it);
        else
            ++it;
    }
    ErrorEntry *best = nullptr;
    // Starting at 255 with a strict less-than, an entry needs a priority below 255 to be chosen,
    // and the first of equals wins.
    int bestPriority = 255;
    for (ErrorEntry *entry : qAsConst(errors)) {
        if (entry->errorPriority() < bestPriority) {
            best = entry;
            bestPriority = entry->errorPriority();
        }
    }
    return best;
}

bool isDisplayedErrorPriority(uint8_t priority)
{
    // Priorities 4 and 7 also get a class letter in codeText but are not shown.
    return priority == 0 || priority == 3 || priority == 6;
}
