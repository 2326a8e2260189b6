/*
 * Serves the CAN handler's D-Bus methods from an IBusQuery backend. Every public slot first asks
 * answerFault whether a configured fault ends the call, then range-checks the address and forwards
 * it to the backend. Failures become D-Bus error replies only when the call arrived over D-Bus;
 * direct callers just get the slot's empty or zero answer. Each successful store records its node
 * per line, which is what GetKnownNodes lists.
 */
#include "canhandlerstandin.h"

#include "bus/ibusquery.h"

#include <QDBusError>

#include <algorithm>

namespace {

// Line, node and sub-index must fit a byte and the index 16 bits, because callers cast to those
// widths and node 256 would otherwise wrap to 0.
bool validAddress(int line, int node, int index, int subIndex)
{
    return line >= 0 && line <= 0xFF && node >= 0 && node <= 0xFF && index >= 0 && index <= 0xFFFF
        && subIndex >= 0 && subIndex <= 0xFF;
}

QString describe(int line, int node, int index, int subIndex)
{
    // The index is printed as four zero-padded hex digits, so 0x12 reads "object 0x0012".
    return QStringLiteral("line %1, node %2, object 0x%3, sub-index %4")
        .arg(line)
        .arg(node)
        .arg(index, 4, 16, QLatin1Char('0'))
        .arg(subIndex);
}

} // namespace

CanHandlerStandIn::CanHandlerStandIn(IBusQuery *backend, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
{
}

bool CanHandlerStandIn::storeValue(int line, int node, int index, int subIndex, const QByteArray &value)
{
    if (!validAddress(line, node, index, subIndex))
        return false;
    if (!m_backend->setCanData(uint8_t(line), uint8_t(node), uint16_t(index), uint8_t(subIndex), value))
        return false;
    // The node counts as known only once the backend has taken the value.
    m_knownNodes[line].insert(node);
    return true;
}

void CanHandlerStandIn::setError(const QString &method, const QString &name, const QString &message)
{
    // An empty name falls back to the default error name. insert replaces any earlier fault set
    // for the same method, including a no-reply one.
    m_faults.insert(method, Fault {false, name.isEmpty() ? QString::fromLatin1(kDefaultErrorName) : name, message});
}

void CanHandlerStandIn::setNoReply(const QString &method)
{
    m_faults.insert(method, Fault {true, QString(), QString()});
}

void CanHandlerStandIn::clearFaults()
{
    m_faults.clear();
    // The override answers are dropped too, so GetOwnNodeId and SetCanData fall back to the
    // backend and the real byte count.
    m_ownNodeIdAnswer.reset();
    m_writtenBytesAnswer.reset();
}

bool CanHandlerStandIn::answerFault(const char *method)
{
    const auto it = m_faults.constFind(QLatin1String(method));
    if (it == m_faults.constEnd())
        return false;
    // A direct call has no message to answer, yet the fault still ends it with the slot's default
    // value.
    if (!calledFromDBus())
        return true;
    if (it->noReply)
        setDelayedReply(true); // and never send it
    else
        sendErrorReply(it->name, it->message);
    return true;
}

void CanHandlerStandIn::replyError(const QString &name, const QString &message)
{
    if (calledFromDBus())
        sendErrorReply(name, message);
}

bool CanHandlerStandIn::read(int line, int node, int index, int subIndex, QByteArray *value)
{
    if (!validAddress(line, node, index, subIndex)) {
        // Out-of-range addresses and missing values get different error names: InvalidArgs, or the
        // default name with .NoValue.
        replyError(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                   QStringLiteral("No such datapoint address: ") + describe(line, node, index, subIndex));
        return false;
    }
    if (!m_backend->getCanData(uint8_t(line), uint8_t(node), uint16_t(index), uint8_t(subIndex), value)) {
        replyError(QString::fromLatin1(kDefaultErrorName) + QStringLiteral(".NoValue"),
                   QStringLiteral("No value at ") + describe(line, node, index, subIndex));
        return false;
    }
    return true;
}

bool CanHandlerStandIn::write(int line, int node, int index, int subIndex, const QByteArray &value)
{
    if (!validAddress(line, node, index, subIndex)) {
        replyError(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                   QStringLiteral("No such datapoint address: ") + describe(line, node, index, subIndex));
        return false;
    }
    if (!storeValue(line, node, index, subIndex, value)) {
        replyError(QString::fromLatin1(kDefaultErrorName) + QStringLiteral(".WriteFailed"),
                   QStringLiteral("Cannot write ") + describe(line, node, index, subIndex));
        return false;
    }
    return true;
}

int CanHandlerStandIn::ownNodeId(int line)
{
    if (m_ownNodeIdAnswer)
        return *m_ownNodeIdAnswer;
    // The override wins. Otherwise only a byte-sized line reaches the backend, and any other line
    // answers 0.
    return (line >= 0 && line <= 0xFF) ? m_backend->getOwnNodeId(uint8_t(line)) : 0;
}

int CanHandlerStandIn::GetCanByte(int lineid, int nodeid, int objectid, int subid)
{
    if (answerFault("GetCanByte"))
        return 0;
    QByteArray value;
    if (!read(lineid, nodeid, objectid, subid, &value))
        return 0;
    // The first byte is returned unsigned, 0 to 255; an empty value and every failure both answer
    // 0.
    return value.isEmpty() ? 0 : uint8_t(value.at(0));
}

QByteArray CanHandlerStandIn::GetCanData(int lineid, int nodeid, int objectid, int subid)
{
    if (answerFault("GetCanData"))
        return QByteArray();
    QByteArray value;
    // On failure an error reply has already gone out, and the bytes returned are whatever value
    // holds.
    read(lineid, nodeid, objectid, subid, &value);
    return value;
}

QByteArray CanHandlerStandIn::GetCanOctet(int lineid, int nodeid, int objectid, int subid, int length)
{
    if (answerFault("GetCanOctet"))
        return QByteArray();
    QByteArray value;
    if (!read(lineid, nodeid, objectid, subid, &value))
        return QByteArray();
    // Clamping to 0 makes a negative length answer no bytes; a length past the end returns all of
    // them.
    return value.left(std::max(length, 0));
}

QByteArray CanHandlerStandIn::GetKnownNodes(int lineid, bool withoutownnodeid)
{
    if (answerFault("GetKnownNodes"))
        return QByteArray();
    QSet<int> nodes = m_knownNodes.value(lineid);
    const int own = ownNodeId(lineid);
    // The own id is removed when asked for; otherwise it is added only when it lies between 1 and
    // 254. For example, known nodes {5, 3} with own id 100 give the bytes 3, 5, 100.
    if (withoutownnodeid)
        nodes.remove(own);
    else if (own > 0 && own < 0xFF)
        nodes.insert(own);
    QList<int> sorted = nodes.values();
    std::sort(sorted.begin(), sorted.end());
    QByteArray result;
    for (int node : sorted)
        result.append(char(uint8_t(node)));
    return result;
}

int CanHandlerStandIn::GetOwnNodeId(int lineid)
{
    if (answerFault("GetOwnNodeId"))
        return 0;
    return ownNodeId(lineid);
}

bool CanHandlerStandIn::IsCanOperational(int)
{
    if (answerFault("IsCanOperational"))
        return false;
    // Always operational unless a fault is set for this method.
    return true;
}

int CanHandlerStandIn::SetCanData(int lineid, int nodeid, int objectid, int subid, const QByteArray &data)
{
    if (answerFault("SetCanData"))
        return 0;
    if (!write(lineid, nodeid, objectid, subid, data))
        return 0;
    // The override replaces the byte count only after a successful write; failures still answer 0.
    return m_writtenBytesAnswer.value_or(data.size());
}

QList<GetMultipleCanDataReturnData> CanHandlerStandIn::GetMultipleCanData(const QList<GetMultipleCanDataCommand> &Info,
                                                                          uchar)
{
    QList<GetMultipleCanDataReturnData> result;
    if (answerFault("GetMultipleCanData"))
        return result;
    // Per item: 1 and the value when it was read, 0 and no bytes otherwise.
    for (const GetMultipleCanDataCommand &item : Info) {
        QByteArray value;
        // The range check runs first, so the casts never wrap and invalid addresses never reach
        // the backend. No error reply is sent for single items.
        const bool ok = validAddress(item.getLineId(), item.getNodeId(), item.getObjectId(), item.getSubId())
            && m_backend->getCanData(uint8_t(item.getLineId()), uint8_t(item.getNodeId()),
                                     uint16_t(item.getObjectId()), uint8_t(item.getSubId()), &value);
        result.append(GetMultipleCanDataReturnData(ok ? 1 : 0, ok ? value : QByteArray()));
    }
    return result;
}

QList<int> CanHandlerStandIn::SetMultipleCanData(const QList<SetMultipleCanDataCommand> &Info, uchar)
{
    QList<int> result;
    if (answerFault("SetMultipleCanData"))
        return result;
    // Per item: the bytes written, -1 when it was not written.
    for (const SetMultipleCanDataCommand &item : Info) {
        // storeValue does its own range check and marks the node known for each stored item. An
        // empty list gets the same answer as a faulted call.
        const bool ok = storeValue(item.getLineId(), item.getNodeId(), item.getObjectId(), item.getSubId(),
                                   item.getData());
        result.append(ok ? item.getData().size() : -1);
    }
    return result;
}
