/*
 * Forwards each control slot to the CanHandlerStandIn given at construction. Only a raw pointer is
 * kept, so that object must outlive this one; SetValue returns whatever storeValue reports.
 */
#include "standincontrol.h"

#include "canhandlerstandin.h"

StandInControl::StandInControl(CanHandlerStandIn *standIn, QObject *parent)
    : QObject(parent)
    , m_standIn(standIn)
{
}

bool StandInControl::SetValue(int line, int node, int index, int subIndex, const QByteArray &value)
{
    return m_standIn->storeValue(line, node, index, subIndex, value);
}

void StandInControl::SetError(const QString &method, const QString &name, const QString &message)
{
    m_standIn->setError(method, name, message);
}

void StandInControl::SetNoReply(const QString &method)
{
    m_standIn->setNoReply(method);
}

void StandInControl::SetOwnNodeId(int nodeId)
{
    m_standIn->setOwnNodeIdAnswer(nodeId);
}

void StandInControl::SetWrittenBytes(int count)
{
    m_standIn->setWrittenBytesAnswer(count);
}

void StandInControl::ClearFaults()
{
    m_standIn->clearFaults();
}

void StandInControl::EmitCanHandlerReset()
{
    emit m_standIn->CanHandlerReset();
}
