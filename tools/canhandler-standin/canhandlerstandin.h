#pragma once

#include "bus/canhandlertypes.h"

#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QSet>

#include <optional>

class IBusQuery;

// What "nl.kvo.qx.plugins.CanHandler" answers, served through CanHandlerAdaptor.
// Datapoints come from an IBusQuery backend; faults can be switched on per
// method: an error reply with a given name and message, or no reply at all
// (the caller then runs into its D-Bus time-out).
class CanHandlerStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    static constexpr const char *kDefaultErrorName = "nl.kvo.qx.plugins.CanHandler.Error";

    explicit CanHandlerStandIn(IBusQuery *backend, QObject *parent = nullptr);

    // Stores a value in the backend and counts its node as known.
    bool storeValue(int line, int node, int index, int subIndex, const QByteArray &value);

    void setError(const QString &method, const QString &name, const QString &message);
    void setNoReply(const QString &method);
    void clearFaults();
    // Answer of GetOwnNodeId in place of the backend's (any int, also invalid ones).
    void setOwnNodeIdAnswer(std::optional<int> nodeId) { m_ownNodeIdAnswer = nodeId; }
    // Byte count SetCanData answers in place of the real one.
    void setWrittenBytesAnswer(std::optional<int> count) { m_writtenBytesAnswer = count; }

public slots:
    int GetCanByte(int lineid, int nodeid, int objectid, int subid);
    QByteArray GetCanData(int lineid, int nodeid, int objectid, int subid);
    QByteArray GetCanOctet(int lineid, int nodeid, int objectid, int subid, int length);
    QByteArray GetKnownNodes(int lineid, bool withoutownnodeid);
    int GetOwnNodeId(int lineid);
    bool IsCanOperational(int lineid);
    int SetCanData(int lineid, int nodeid, int objectid, int subid, const QByteArray &data);
    QList<GetMultipleCanDataReturnData> GetMultipleCanData(const QList<GetMultipleCanDataCommand> &Info,
                                                           uchar AccessLevel);
    QList<int> SetMultipleCanData(const QList<SetMultipleCanDataCommand> &Info, uchar AccessLevel);

signals:
    void OnDeviceOperational(uchar Canline, uchar nodeID);
    void OnDeviceLost(uchar Canline, uchar nodeID);
    void ParameterChanged();
    void CanHandlerReset();

private:
    struct Fault
    {
        bool noReply = false;
        QString name;
        QString message;
    };

    // True when the method's fault has been answered and the call must end.
    bool answerFault(const char *method);
    bool read(int line, int node, int index, int subIndex, QByteArray *value);
    bool write(int line, int node, int index, int subIndex, const QByteArray &value);
    void replyError(const QString &name, const QString &message);
    int ownNodeId(int line);

    IBusQuery *m_backend;
    QHash<QString, Fault> m_faults;
    QHash<int, QSet<int>> m_knownNodes; // per line
    std::optional<int> m_ownNodeIdAnswer;
    std::optional<int> m_writtenBytesAnswer;
};
