#pragma once

#include "standinservice.h"

// "nl.kvo.qx.framework.CANIPRouter", served through CANIPRouterAdaptor, which
// calls these slots by name. CANIP requests are answered from the stand-in's
// datapoints; events and deliveries are only recorded.
class RouterStandIn : public StandInService
{
    Q_OBJECT
public:
    using StandInService::StandInService;

public slots:
    void DeliverCANIP(const QString &PluginName, const QByteArray &Handle, const QByteArray &Payload);
    void BroadcastEvent(const QString &EventName, const QByteArray &Payload);
    QByteArray ProcessCANIP(const QByteArray &Handle, int Authentication, const QByteArray &Payload);
    bool IsCANIPAvailable(const QByteArray &Payload);
    // An empty result unless bytes were switched on for it.
    QByteArray ProcessEvent(const QString &EventName, const QByteArray &Payload);
    bool IsEventAvailable(const QString &EventName);

signals:
    void QOSLevelChanged(uchar QOSLevel, uchar NodeId);
    void CANIPRegistrationChanged();
};
