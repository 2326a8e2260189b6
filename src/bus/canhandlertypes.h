#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

class QDBusArgument;

// Structure types of the CAN handler plug-in's D-Bus interface. Each is
// marshalled as one D-Bus structure of its members in declaration order.

// Address of one datapoint in a multiple read: (iiii).
class GetMultipleCanDataCommand
{
public:
    GetMultipleCanDataCommand() = default;
    GetMultipleCanDataCommand(int lineId, int nodeId, int objectId, int subId);

    int getLineId() const { return m_lineId; }
    void setLineId(int lineId) { m_lineId = lineId; }
    int getNodeId() const { return m_nodeId; }
    void setNodeId(int nodeId) { m_nodeId = nodeId; }
    int getObjectId() const { return m_objectId; }
    void setObjectId(int objectId) { m_objectId = objectId; }
    int getSubId() const { return m_subId; }
    void setSubId(int subId) { m_subId = subId; }

private:
    int m_lineId = 0;
    int m_nodeId = 0;
    int m_objectId = 0;
    int m_subId = 0;
};

// One answer of a multiple read: (uay); the number travels unsigned.
class GetMultipleCanDataReturnData
{
public:
    GetMultipleCanDataReturnData() = default;
    GetMultipleCanDataReturnData(int result, const QByteArray &data);

    int getResult() const { return m_result; }
    void setResult(int result) { m_result = result; }
    QByteArray getData() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

private:
    int m_result = 0;
    QByteArray m_data;
};

// One datapoint of a multiple write: (iiiiay).
class SetMultipleCanDataCommand
{
public:
    SetMultipleCanDataCommand() = default;
    SetMultipleCanDataCommand(int lineId, int nodeId, int objectId, int subId, const QByteArray &data);

    int getLineId() const { return m_lineId; }
    void setLineId(int lineId) { m_lineId = lineId; }
    int getNodeId() const { return m_nodeId; }
    void setNodeId(int nodeId) { m_nodeId = nodeId; }
    int getObjectId() const { return m_objectId; }
    void setObjectId(int objectId) { m_objectId = objectId; }
    int getSubId() const { return m_subId; }
    void setSubId(int subId) { m_subId = subId; }
    QByteArray getData() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

private:
    int m_lineId = 0;
    int m_nodeId = 0;
    int m_objectId = 0;
    int m_subId = 0;
    QByteArray m_data;
};

QDBusArgument &operator<<(QDBusArgument &argument, const GetMultipleCanDataCommand &value);
const QDBusArgument &operator>>(const QDBusArgument &argument, GetMultipleCanDataCommand &value);
QDBusArgument &operator<<(QDBusArgument &argument, const GetMultipleCanDataReturnData &value);
const QDBusArgument &operator>>(const QDBusArgument &argument, GetMultipleCanDataReturnData &value);
QDBusArgument &operator<<(QDBusArgument &argument, const SetMultipleCanDataCommand &value);
const QDBusArgument &operator>>(const QDBusArgument &argument, SetMultipleCanDataCommand &value);

// Registers the three types and their lists with the meta-type and D-Bus type
// systems; calling it again is harmless.
void registerCanHandlerTypes();

Q_DECLARE_METATYPE(GetMultipleCanDataCommand)
Q_DECLARE_METATYPE(GetMultipleCanDataReturnData)
Q_DECLARE_METATYPE(SetMultipleCanDataCommand)
Q_DECLARE_METATYPE(QList<GetMultipleCanDataCommand>)
Q_DECLARE_METATYPE(QList<GetMultipleCanDataReturnData>)
Q_DECLARE_METATYPE(QList<SetMultipleCanDataCommand>)
