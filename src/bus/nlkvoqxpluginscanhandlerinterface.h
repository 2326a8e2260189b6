/*
 * Declares the typed client proxy of the CAN handler plug-in. Its calls go to the interface
 * staticInterfaceName gives. The slots return pending replies instead of blocking. The signals
 * mirror those the handler emits.
 */
#pragma once

#include "bus/canhandlertypes.h"

#include <QByteArray>
#include <QDBusAbstractInterface>
#include <QDBusPendingReply>
#include <QList>

// Client proxy of the CAN handler plug-in ("nl.kvo.qx.plugins.CanHandler").
// Every method is an asynchronous call; callers wait on the pending reply when
// they need the answer at once.
class NlKvoQxPluginsCanHandlerInterface : public QDBusAbstractInterface
{
    Q_OBJECT
public:
    // Passed to the QDBusAbstractInterface base as the interface name, so every call and signal of
    // this proxy is bound to it.
    static inline const char *staticInterfaceName() { return "nl.kvo.qx.plugins.CanHandler"; }

    NlKvoQxPluginsCanHandlerInterface(const QString &service, const QString &path, const QDBusConnection &connection,
                                      QObject *parent = nullptr);
    ~NlKvoQxPluginsCanHandlerInterface() override;

public slots:
    // Declared as slots, these can also be invoked by name through Qt's meta-object system.
    QDBusPendingReply<int> GetCanByte(int lineid, int nodeid, int objectid, int subid);
    QDBusPendingReply<QByteArray> GetCanData(int lineid, int nodeid, int objectid, int subid);
    QDBusPendingReply<QByteArray> GetCanOctet(int lineid, int nodeid, int objectid, int subid, int length);
    QDBusPendingReply<QByteArray> GetKnownNodes(int lineid, bool withoutownnodeid);
    QDBusPendingReply<int> GetOwnNodeId(int lineid);
    QDBusPendingReply<bool> IsCanOperational(int lineid);
    QDBusPendingReply<int> SetCanData(int lineid, int nodeid, int objectid, int subid, const QByteArray &data);
    QDBusPendingReply<QList<GetMultipleCanDataReturnData>> GetMultipleCanData(
        const QList<GetMultipleCanDataCommand> &Info, uchar AccessLevel);
    QDBusPendingReply<QList<int>> SetMultipleCanData(const QList<SetMultipleCanDataCommand> &Info,
                                                     uchar AccessLevel);

signals:
    // QDBusAbstractInterface subscribes to the remote signal of the same name once something
    // connects to this one; the argument types must match the remote ones.
    void OnDeviceOperational(uchar Canline, uchar nodeID);
    void OnDeviceLost(uchar Canline, uchar nodeID);
    void ParameterChanged();
    void CanHandlerReset();
};
