#pragma once

#include "standinservice.h"

#include <QList>
#include <QString>
#include <QStringList>

// The sibling bus plug-in "nl.kvo.qx.plugins.ZuvPlugin": its producer
// interface, served through ZuvPluginProducerAdaptor. CANIP requests are
// answered from the stand-in's datapoints; it wants no messages of the
// router (an empty filter) and answers events with nothing.
class ZuvPluginStandIn : public StandInService
{
    Q_OBJECT
public:
    using StandInService::StandInService;

    QList<int> GetCANIPRegistration(QList<int> &nodeFilter, QList<int> &objectFilter, QStringList &eventFilter,
                                    QString &qosQueueName);
    QList<int> GetCANIPRegistrationWithPriority(QList<int> &nodeFilter, QList<int> &objectFilter,
                                                QStringList &eventFilter, QString &qosQueueName, int &priority);
    QByteArray OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth, const QByteArray &payload);
    QByteArray OnProcessEvent(const QString &event, const QByteArray &payload);
};
