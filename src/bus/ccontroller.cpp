#include "bus/ccontroller.h"

#include "bus/caniprouterproduceradaptor.h"
#include "foundation/logger.h"

CController::CController()
    : QObject(nullptr)
{
    m_producerAdaptor = new CANIPRouterProducerAdaptor(this);
}

CController::~CController() = default;

void CController::GetCANIPRegistration(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                       QList<int> &rObjectFilter, QStringList &rEventFilter, QString &rQosQueueName)
{
    LogStream(LogLevel::Notice) << "CController::GetCANIPRegistration called (legacy method)";
    rFunctionFilter = GetCANIPRegistration(rNodeFilter, rObjectFilter, rEventFilter, rQosQueueName);
}

void CController::GetCANIPRegistrationWithPriority(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                                   QList<int> &rObjectFilter, QStringList &rEventFilter,
                                                   QString &rQosQueueName, int &rPriority)
{
    rFunctionFilter =
        GetCANIPRegistrationWithPriority(rNodeFilter, rObjectFilter, rEventFilter, rQosQueueName, rPriority);
}

QList<int> CController::GetCANIPRegistration(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                             QStringList &rEventFilter, QString &rQosQueueName)
{
    rNodeFilter = m_nodeFilter;
    rObjectFilter = m_objectFilter;
    rEventFilter = m_eventFilter;
    rQosQueueName = m_qosQueueName;
    return m_functionFilter;
}

QList<int> CController::GetCANIPRegistrationWithPriority(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                                         QStringList &rEventFilter, QString &rQosQueueName,
                                                         int &rPriority)
{
    rPriority = m_priority;
    return GetCANIPRegistration(rNodeFilter, rObjectFilter, rEventFilter, rQosQueueName);
}

QByteArray CController::OnProcessEvent(const QString &event, const QByteArray &payload)
{
    return HandleEvent(event, payload);
}

QByteArray CController::OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth,
                                       const QByteArray &payload)
{
    return HandleCANIP(sender, handle, auth, payload);
}
