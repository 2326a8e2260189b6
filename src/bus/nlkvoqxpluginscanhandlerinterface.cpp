/*
 * Client-side D-Bus proxy of the CAN handler. Each method packs its arguments into a QVariant list
 * in the order the remote method takes them. It then starts the call by name with
 * asyncCallWithArgumentList, which returns at once. The QDBusPendingReply it hands back converts
 * the answer into the declared type once the caller waits on it or watches it.
 */
#include "bus/nlkvoqxpluginscanhandlerinterface.h"

NlKvoQxPluginsCanHandlerInterface::NlKvoQxPluginsCanHandlerInterface(const QString &service, const QString &path,
                                                                     const QDBusConnection &connection,
                                                                     QObject *parent)
    : QDBusAbstractInterface(service, path, staticInterfaceName(), connection, parent)
{
    // Runs before any method of the proxy can be called, so whatever it registers is in place for
    // the list arguments of GetMultipleCanData and SetMultipleCanData.
    registerCanHandlerTypes();
}

NlKvoQxPluginsCanHandlerInterface::~NlKvoQxPluginsCanHandlerInterface() = default;

QDBusPendingReply<int> NlKvoQxPluginsCanHandlerInterface::GetCanByte(int lineid, int nodeid, int objectid, int subid)
{
    QList<QVariant> arguments;
    // Argument order and types must match the remote signature; each int goes out as a 32-bit
    // D-Bus integer.
    arguments << QVariant::fromValue(lineid) << QVariant::fromValue(nodeid) << QVariant::fromValue(objectid)
              << QVariant::fromValue(subid);
    // The method name must match the remote one exactly; a mismatch shows up only as an error in
    // the pending reply.
    return asyncCallWithArgumentList(QStringLiteral("GetCanByte"), arguments);
}

QDBusPendingReply<QByteArray> NlKvoQxPluginsCanHandlerInterface::GetCanData(int lineid, int nodeid, int objectid,
                                                                            int subid)
{
    QList<QVariant> arguments;
    arguments << QVariant::fromValue(lineid) << QVariant::fromValue(nodeid) << QVariant::fromValue(objectid)
              << QVariant::fromValue(subid);
    return asyncCallWithArgumentList(QStringLiteral("GetCanData"), arguments);
}

QDBusPendingReply<QByteArray> NlKvoQxPluginsCanHandlerInterface::GetCanOctet(int lineid, int nodeid, int objectid,
                                                                             int subid, int length)
{
    QList<QVariant> arguments;
    arguments << QVariant::fromValue(lineid) << QVariant::fromValue(nodeid) << QVariant::fromValue(objectid)
              << QVariant::fromValue(subid) << QVariant::fromValue(length);
    return asyncCallWithArgumentList(QStringLiteral("GetCanOctet"), arguments);
}

QDBusPendingReply<QByteArray> NlKvoQxPluginsCanHandlerInterface::GetKnownNodes(int lineid, bool withoutownnodeid)
{
    QList<QVariant> arguments;
    // The bool travels as a D-Bus boolean after the line.
    arguments << QVariant::fromValue(lineid) << QVariant::fromValue(withoutownnodeid);
    return asyncCallWithArgumentList(QStringLiteral("GetKnownNodes"), arguments);
}

QDBusPendingReply<int> NlKvoQxPluginsCanHandlerInterface::GetOwnNodeId(int lineid)
{
    QList<QVariant> arguments;
    arguments << QVariant::fromValue(lineid);
    return asyncCallWithArgumentList(QStringLiteral("GetOwnNodeId"), arguments);
}

QDBusPendingReply<bool> NlKvoQxPluginsCanHandlerInterface::IsCanOperational(int lineid)
{
    QList<QVariant> arguments;
    arguments << QVariant::fromValue(lineid);
    return asyncCallWithArgumentList(QStringLiteral("IsCanOperational"), arguments);
}

QDBusPendingReply<int> NlKvoQxPluginsCanHandlerInterface::SetCanData(int lineid, int nodeid, int objectid, int subid,
                                                                     const QByteArray &data)
{
    QList<QVariant> arguments;
    arguments << QVariant::fromValue(lineid) << QVariant::fromValue(nodeid) << QVariant::fromValue(objectid)
              << QVariant::fromValue(subid) << QVariant::fromValue(data);
    return asyncCallWithArgumentList(QStringLiteral("SetCanData"), arguments);
}

QDBusPendingReply<QList<GetMultipleCanDataReturnData>> NlKvoQxPluginsCanHandlerInterface::GetMultipleCanData(
    const QList<GetMultipleCanDataCommand> &Info, uchar AccessLevel)
{
    QList<QVariant> arguments;
    // The lists are marshalled element by element, and AccessLevel as a single D-Bus byte. Both
    // depend on the registration made in the constructor.
    arguments << QVariant::fromValue(Info) << QVariant::fromValue(AccessLevel);
    return asyncCallWithArgumentList(QStringLiteral("GetMultipleCanData"), arguments);
}

QDBusPendingReply<QList<int>> NlKvoQxPluginsCanHandlerInterface::SetMultipleCanData(
    const QList<SetMultipleCanDataCommand> &Info, uchar AccessLevel)
{
    QList<QVariant> arguments;
    // The reply is one int per element of Info.
    arguments << QVariant::fromValue(Info) << QVariant::fromValue(AccessLevel);
    return asyncCallWithArgumentList(QStringLiteral("SetMultipleCanData"), arguments);
}
