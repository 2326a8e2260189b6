#include "frameworkstandin.h"

#include "bus/canipheader.h"
#include "bus/ibusquery.h"

FrameworkStandIn::FrameworkStandIn(IBusQuery *backend)
    : m_backend(backend)
{
}

bool FrameworkStandIn::storeValue(int line, int node, int index, int subIndex, const QByteArray &value)
{
    if (line < 0 || line > 0xFF || node < 0 || node > 0xFF || index < 0 || index > 0xFFFF || subIndex < 0
        || subIndex > 0xFF)
        return false;
    return m_backend->setCanData(uint8_t(line), uint8_t(node), uint16_t(index), uint8_t(subIndex), value);
}

const FrameworkStandIn::Fault *FrameworkStandIn::fault(const QString &method) const
{
    const auto it = m_faults.constFind(method);
    return it == m_faults.constEnd() ? nullptr : &*it;
}

void FrameworkStandIn::clearFaults()
{
    m_faults.clear();
    m_version18 = false;
}

void FrameworkStandIn::record(const QString &method, const QStringList &arguments)
{
    m_calls.append(method + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')'));
}

QByteArray FrameworkStandIn::answerCanip(const QByteArray &request)
{
    CANIPHeader header(request);
    const QByteArray data = request.mid(header.byteSize);
    QByteArray value;
    CanIp2Function answer = CANIP_FUNCTION_READ_ERROR;
    if (header.type == CANIP_MESSAGE_DATAPOINT && header.function == CANIP_FUNCTION_READ) {
        if (m_backend->getCanData(header.lineId, header.nodeId, header.objectId, header.subIndex, &value))
            answer = CANIP_FUNCTION_READ_RESP;
    } else if (header.type == CANIP_MESSAGE_DATAPOINT && header.function == CANIP_FUNCTION_WRITE) {
        if (m_backend->setCanData(header.lineId, header.nodeId, header.objectId, header.subIndex, data))
            answer = CANIP_FUNCTION_WRITE_RESP;
    }
    if (answer != CANIP_FUNCTION_READ_RESP)
        value.clear();
    header.function = answer;
    header.versionMajor = m_version18 ? 1 : 2;
    header.versionMinor = m_version18 ? 8 : 0;
    return header.toByteArray() + value;
}
