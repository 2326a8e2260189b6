/*
 * Holds what the services share: datapoints through an IBusQuery backend, configuration sections
 * per plug-in name and path, faults per method name, a call log and a flag that picks header
 * version 1.8 or 2.0. answerCanip parses a request with CANIPHeader, answers reads and writes from
 * the backend, and passes get-list requests to answerGetList, where a CANIPRouterMock builds the
 * reply.
 */
#include "frameworkstandin.h"

#include "bus/canipgetlistheader.h"
#include "bus/canipheader.h"
#include "bus/caniproutermock.h"
#include "bus/ibusquery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

FrameworkStandIn::FrameworkStandIn(IBusQuery *backend)
    : m_backend(backend)
{
}

bool FrameworkStandIn::storeValue(int line, int node, int index, int subIndex, const QByteArray &value)
{
    // The arguments arrive as int, so values out of range are refused rather than cut short; index
    // 70000, for example, would otherwise wrap to 4464 as uint16_t.
    if (line < 0 || line > 0xFF || node < 0 || node > 0xFF || index < 0 || index > 0xFFFF || subIndex < 0
        || subIndex > 0xFF)
        return false;
    return m_backend->setCanData(uint8_t(line), uint8_t(node), uint16_t(index), uint8_t(subIndex), value);
}

const FrameworkStandIn::Fault *FrameworkStandIn::fault(const QString &method) const
{
    const auto it = m_faults.constFind(method);
    // The pointer points into m_faults, and a later setFault or clearFaults can make it invalid,
    // so it should be used at once.
    return it == m_faults.constEnd() ? nullptr : &*it;
}

void FrameworkStandIn::clearFaults()
{
    m_faults.clear();
    // Clearing also puts headers back to version 2.0.
    m_version18 = false;
}

void FrameworkStandIn::record(const QString &method, const QStringList &arguments)
{
    // For example, record("GetConfiguration", {"a", "b"}) appends "GetConfiguration(a, b)".
    m_calls.append(method + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')'));
}

QByteArray FrameworkStandIn::answerCanip(const QByteArray &request)
{
    // A malformed request throws CANIPHeaderError from this constructor, and nothing here catches
    // it.
    CANIPHeader header(request);
    if (header.type == CANIP_MESSAGE_DATAPOINT && header.function == CANIP_FUNCTION_GETLIST)
        return answerGetList(header, request);
    // The bytes after the header are the write payload; a read does not use them.
    const QByteArray data = request.mid(header.byteSize);
    QByteArray value;
    // Starts as the error function, and only a successful backend read or write changes it, so an
    // unserved type or function is answered as a read error.
    CanIp2Function answer = CANIP_FUNCTION_READ_ERROR;
    if (header.type == CANIP_MESSAGE_DATAPOINT && header.function == CANIP_FUNCTION_READ) {
        if (m_backend->getCanData(header.lineId, header.nodeId, header.objectId, header.subIndex, &value))
            answer = CANIP_FUNCTION_READ_RESP;
    } else if (header.type == CANIP_MESSAGE_DATAPOINT && header.function == CANIP_FUNCTION_WRITE) {
        if (m_backend->setCanData(header.lineId, header.nodeId, header.objectId, header.subIndex, data))
            answer = CANIP_FUNCTION_WRITE_RESP;
    }
    // Only a read response carries data; write answers and errors are the bare header.
    if (answer != CANIP_FUNCTION_READ_RESP)
        value.clear();
    header.function = answer;
    // The version is set afresh on every answer from m_version18, 1.8 when it is set and 2.0
    // otherwise, whatever the request carried.
    header.versionMajor = m_version18 ? 1 : 2;
    header.versionMinor = m_version18 ? 8 : 0;
    return header.toByteArray() + value;
}

QByteArray FrameworkStandIn::answerGetList(const CANIPHeader &header, const QByteArray &request)
{
    // The in-process router writes the reply, from the requested datapoints
    // this stand-in holds on the request's line.
    constexpr int kItemSize = 5;
    CANIPRouterMock router;
    const QByteArray items = request.mid(header.byteSize);
    // A short trailing item ends the loop, so a count larger than the data allows is cut to the
    // whole items present; nrOfItems 3 with 12 item bytes reads two items.
    for (int index = 0; index < header.nrOfItems; ++index) {
        const QByteArray bytes = items.mid(index * kItemSize, kItemSize);
        if (bytes.size() < kItemSize)
            break;
        const CANIPGetListHeader item(bytes);
        QByteArray value;
        // Node, object and subindex come from the item, but the line comes from the request
        // header; a datapoint the backend lacks is simply not given to the router.
        if (m_backend->getCanData(header.lineId, item.nodeID, item.objectID, item.subIndex, &value))
            router.setDatapoint(item, value);
    }
    // The router gets an empty handle and authentication 0; its reply version is then overwritten
    // as in answerCanip.
    CANIPResult reply = router.ProcessCANIP(QByteArray(), 0, request);
    reply.header.versionMajor = m_version18 ? 1 : 2;
    reply.header.versionMinor = m_version18 ? 8 : 0;
    return reply.header.toByteArray() + reply.data;
}

void FrameworkStandIn::setSection(const QString &pluginName, const QString &path, const QString &text)
{
    // operator[] creates the plug-in's map on first use; a path that is already there is
    // overwritten.
    m_sections[pluginName].insert(path, text);
}

void FrameworkStandIn::removeSection(const QString &pluginName, const QString &path)
{
    // operator[] leaves an empty map behind for an unknown plug-in name; section() still finds no
    // path in it.
    m_sections[pluginName].remove(path);
}

void FrameworkStandIn::removeSections(const QString &pluginName)
{
    m_sections.remove(pluginName);
}

bool FrameworkStandIn::section(const QString &pluginName, const QString &path, QString *text) const
{
    // Two lookups, so that an unknown plug-in and an unknown path both give false and leave *text
    // untouched.
    const auto plugin = m_sections.constFind(pluginName);
    if (plugin == m_sections.constEnd())
        return false;
    const auto it = plugin->constFind(path);
    if (it == plugin->constEnd())
        return false;
    *text = *it;
    return true;
}

bool FrameworkStandIn::loadSections(const QByteArray &json)
{
    // Invalid JSON gives a null document, which is not an object, so the load fails.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return false;
    const QJsonObject plugins = document.object();
    for (auto plugin = plugins.begin(); plugin != plugins.end(); ++plugin) {
        // The load stops at the first bad entry, and the sections stored before it stay; nothing
        // is rolled back.
        if (!plugin.value().isObject())
            return false;
        const QJsonObject paths = plugin.value().toObject();
        for (auto path = paths.begin(); path != paths.end(); ++path) {
            const QJsonValue value = path.value();
            QString text;
            // For example, {"p": {"x": {"a": 1}}} stores the text {"a":1} under p and x, while
            // numbers, booleans and null are refused.
            if (value.isString())
                text = value.toString();
            else if (value.isObject())
                text = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
            else if (value.isArray())
                text = QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
            else
                return false;
            setSection(plugin.key(), path.key(), text);
        }
    }
    return true;
}
