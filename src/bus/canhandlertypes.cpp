/*
 * Builds the three structure types of the CanHandler interface and converts them to and from D-Bus
 * structures. Each operator pair writes and reads the members in the same order, so that order
 * fixes the marshalled signatures (iiii), (uay) and (iiiiay). Reading fills locals and then
 * assigns a freshly built object, so none of the target's previous contents survive a read.
 * registerCanHandlerTypes must run before any of these types, or their lists, cross D-Bus or a
 * queued invokeMethod.
 */
#include "bus/canhandlertypes.h"

#include <QDBusArgument>
#include <QDBusMetaType>

GetMultipleCanDataCommand::GetMultipleCanDataCommand(int lineId, int nodeId, int objectId, int subId)
    : m_lineId(lineId)
    , m_nodeId(nodeId)
    , m_objectId(objectId)
    , m_subId(subId)
{
}

GetMultipleCanDataReturnData::GetMultipleCanDataReturnData(int result, const QByteArray &data)
    : m_result(result)
    , m_data(data)
{
}

SetMultipleCanDataCommand::SetMultipleCanDataCommand(int lineId, int nodeId, int objectId, int subId,
                                                     const QByteArray &data)
    : m_lineId(lineId)
    , m_nodeId(nodeId)
    , m_objectId(objectId)
    , m_subId(subId)
    , m_data(data)
{
}

QDBusArgument &operator<<(QDBusArgument &argument, const GetMultipleCanDataCommand &value)
{
    argument.beginStructure();
    argument << value.getLineId() << value.getNodeId() << value.getObjectId() << value.getSubId();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, GetMultipleCanDataCommand &value)
{
    int lineId = 0;
    int nodeId = 0;
    int objectId = 0;
    int subId = 0;
    argument.beginStructure();
    argument >> lineId >> nodeId >> objectId >> subId;
    argument.endStructure();
    value = GetMultipleCanDataCommand(lineId, nodeId, objectId, subId);
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const GetMultipleCanDataReturnData &value)
{
    argument.beginStructure();
    // The result is cast to uint so it travels as 'u'. For example, -1 goes out as 4294967295, and
    // the reader's cast back to int restores -1.
    argument << static_cast<uint>(value.getResult()) << value.getData();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, GetMultipleCanDataReturnData &value)
{
    uint result = 0;
    QByteArray data;
    argument.beginStructure();
    argument >> result >> data;
    argument.endStructure();
    value = GetMultipleCanDataReturnData(static_cast<int>(result), data);
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const SetMultipleCanDataCommand &value)
{
    argument.beginStructure();
    argument << value.getLineId() << value.getNodeId() << value.getObjectId() << value.getSubId() << value.getData();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SetMultipleCanDataCommand &value)
{
    int lineId = 0;
    int nodeId = 0;
    int objectId = 0;
    int subId = 0;
    QByteArray data;
    argument.beginStructure();
    argument >> lineId >> nodeId >> objectId >> subId >> data;
    argument.endStructure();
    value = SetMultipleCanDataCommand(lineId, nodeId, objectId, subId, data);
    return argument;
}

void registerCanHandlerTypes()
{
    // The named qRegisterMetaType makes each type known by the string the adaptor's Q_ARG and
    // Q_RETURN_ARG use. qDBusRegisterMetaType ties the type to the streaming operators above.
    qRegisterMetaType<GetMultipleCanDataCommand>("GetMultipleCanDataCommand");
    qDBusRegisterMetaType<GetMultipleCanDataCommand>();
    // The list forms need their own registration because the D-Bus methods take and return arrays
    // of these structures.
    qDBusRegisterMetaType<QList<GetMultipleCanDataCommand>>();
    qRegisterMetaType<GetMultipleCanDataReturnData>("GetMultipleCanDataReturnData");
    qDBusRegisterMetaType<GetMultipleCanDataReturnData>();
    qDBusRegisterMetaType<QList<GetMultipleCanDataReturnData>>();
    qRegisterMetaType<SetMultipleCanDataCommand>("SetMultipleCanDataCommand");
    qDBusRegisterMetaType<SetMultipleCanDataCommand>();
    qDBusRegisterMetaType<QList<SetMultipleCanDataCommand>>();
}
