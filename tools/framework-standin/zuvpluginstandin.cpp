/*
 * Serves the ZuvPlugin producer methods, passing each call through take first. The registration
 * calls clear every out-parameter and return an empty list, so nothing is subscribed;
 * OnProcessCANIP obeys take's answer before falling back to answerCanip; OnProcessEvent returns
 * fault bytes or an empty array.
 */
#include "zuvpluginstandin.h"

QList<int> ZuvPluginStandIn::GetCANIPRegistration(QList<int> &nodeFilter, QList<int> &objectFilter,
                                                  QStringList &eventFilter, QString &qosQueueName)
{
    take(QStringLiteral("GetCANIPRegistration"), {});
    nodeFilter.clear();
    objectFilter.clear();
    eventFilter.clear();
    qosQueueName.clear();
    return QList<int>();
}

QList<int> ZuvPluginStandIn::GetCANIPRegistrationWithPriority(QList<int> &nodeFilter, QList<int> &objectFilter,
                                                              QStringList &eventFilter, QString &qosQueueName,
                                                              int &priority)
{
    take(QStringLiteral("GetCANIPRegistrationWithPriority"), {});
    nodeFilter.clear();
    objectFilter.clear();
    eventFilter.clear();
    qosQueueName.clear();
    priority = 0;
    return QList<int>();
}

QByteArray ZuvPluginStandIn::OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth,
                                            const QByteArray &payload)
{
    QByteArray bytes;
    // Handle and payload are recorded as hex text, so the call log holds only strings.
    switch (take(QStringLiteral("OnProcessCANIP"), {sender, hex(handle), QString::number(auth), hex(payload)},
                 &bytes)) {
    case Answer::Answered:
        return QByteArray();
    case Answer::Bytes:
        return bytes;
    case Answer::Normal:
        break;
    }
    return answerCanip(payload);
}

QByteArray ZuvPluginStandIn::OnProcessEvent(const QString &event, const QByteArray &payload)
{
    QByteArray bytes;
    // take writes bytes only for a Bytes fault, so without one the answer stays an empty array.
    take(QStringLiteral("OnProcessEvent"), {event, hex(payload)}, &bytes);
    return bytes;
}
