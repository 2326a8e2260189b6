/*
 * Forwards each D-Bus call of the CanHandler interface to the adaptor's parent object by name
 * through QMetaObject::invokeMethod, and returns whatever the parent produced. Each method presets
 * its result to 0, false or empty. When the parent has no matching invokable member, the caller
 * gets that preset value. The constructor turns on signal relaying and registers the structure
 * types before any call can arrive.
 */
#include "bus/canhandleradaptor.h"

#include <QMetaObject>

CanHandlerAdaptor::CanHandlerAdaptor(QObject *parent)
    : QDBusAbstractAdaptor(parent)
{
    // Relays each parent signal whose signature matches one declared by the adaptor, so D-Bus
    // listeners receive the parent's emissions without extra connections.
    setAutoRelaySignals(true);
    // Registration must come before the list types are used in Q_ARG and Q_RETURN_ARG, because
    // those resolve types by their registered names.
    registerCanHandlerTypes();
}

CanHandlerAdaptor::~CanHandlerAdaptor() = default;

int CanHandlerAdaptor::GetCanByte(int lineid, int nodeid, int objectid, int subid)
{
    int data = 0;
    // Arguments are matched by name and type, in order. If they differ from the parent's member,
    // invokeMethod makes no call and data stays 0.
    QMetaObject::invokeMethod(parent(), "GetCanByte", Q_RETURN_ARG(int, data), Q_ARG(int, lineid),
                              Q_ARG(int, nodeid), Q_ARG(int, objectid), Q_ARG(int, subid));
    return data;
}

QByteArray CanHandlerAdaptor::GetCanData(int lineid, int nodeid, int objectid, int subid)
{
    QByteArray data;
    QMetaObject::invokeMethod(parent(), "GetCanData", Q_RETURN_ARG(QByteArray, data), Q_ARG(int, lineid),
                              Q_ARG(int, nodeid), Q_ARG(int, objectid), Q_ARG(int, subid));
    return data;
}

QByteArray CanHandlerAdaptor::GetCanOctet(int lineid, int nodeid, int objectid, int subid, int length)
{
    QByteArray data;
    QMetaObject::invokeMethod(parent(), "GetCanOctet", Q_RETURN_ARG(QByteArray, data), Q_ARG(int, lineid),
                              Q_ARG(int, nodeid), Q_ARG(int, objectid), Q_ARG(int, subid), Q_ARG(int, length));
    return data;
}

QByteArray CanHandlerAdaptor::GetKnownNodes(int lineid, bool withoutownnodeid)
{
    QByteArray nodeids;
    QMetaObject::invokeMethod(parent(), "GetKnownNodes", Q_RETURN_ARG(QByteArray, nodeids), Q_ARG(int, lineid),
                              Q_ARG(bool, withoutownnodeid));
    return nodeids;
}

int CanHandlerAdaptor::GetOwnNodeId(int lineid)
{
    int nodeid = 0;
    QMetaObject::invokeMethod(parent(), "GetOwnNodeId", Q_RETURN_ARG(int, nodeid), Q_ARG(int, lineid));
    return nodeid;
}

bool CanHandlerAdaptor::IsCanOperational(int lineid)
{
    bool status = false;
    QMetaObject::invokeMethod(parent(), "IsCanOperational", Q_RETURN_ARG(bool, status), Q_ARG(int, lineid));
    return status;
}

int CanHandlerAdaptor::SetCanData(int lineid, int nodeid, int objectid, int subid, const QByteArray &data)
{
    int numbytes = 0;
    QMetaObject::invokeMethod(parent(), "SetCanData", Q_RETURN_ARG(int, numbytes), Q_ARG(int, lineid),
                              Q_ARG(int, nodeid), Q_ARG(int, objectid), Q_ARG(int, subid), Q_ARG(QByteArray, data));
    return numbytes;
}

QList<GetMultipleCanDataReturnData> CanHandlerAdaptor::GetMultipleCanData(const QList<GetMultipleCanDataCommand> &Info,
                                                                          uchar AccessLevel)
{
    QList<GetMultipleCanDataReturnData> result;
    // The type name written here must match the registered name
    // QList<GetMultipleCanDataReturnData> exactly for the lookup to succeed.
    QMetaObject::invokeMethod(parent(), "GetMultipleCanData", Q_RETURN_ARG(QList<GetMultipleCanDataReturnData>, result),
                              Q_ARG(QList<GetMultipleCanDataCommand>, Info), Q_ARG(uchar, AccessLevel));
    return result;
}

QList<int> CanHandlerAdaptor::SetMultipleCanData(const QList<SetMultipleCanDataCommand> &Info, uchar AccessLevel)
{
    QList<int> result;
    QMetaObject::invokeMethod(parent(), "SetMultipleCanData", Q_RETURN_ARG(QList<int>, result),
                              Q_ARG(QList<SetMultipleCanDataCommand>, Info), Q_ARG(uchar, AccessLevel));
    return result;
}
