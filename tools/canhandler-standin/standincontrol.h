#pragma once

#include <QObject>

class CanHandlerStandIn;

// The stand-in's own control interface, for tests and manual runs: fills in
// datapoints and switches faults while the stand-in runs.
class StandInControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "nl.kvo.tavrino.CanHandlerStandIn")
public:
    static constexpr const char *kObjectPath = "/nl/kvo/tavrino/CanHandlerStandIn";

    explicit StandInControl(CanHandlerStandIn *standIn, QObject *parent = nullptr);

public slots:
    bool SetValue(int line, int node, int index, int subIndex, const QByteArray &value);
    // An empty name gives the stand-in's default error name.
    void SetError(const QString &method, const QString &name, const QString &message);
    void SetNoReply(const QString &method);
    void SetOwnNodeId(int nodeId);
    void SetWrittenBytes(int count);
    // Back to answering normally: no faults, own node id and byte counts from the backend.
    void ClearFaults();
    void EmitCanHandlerReset();

private:
    CanHandlerStandIn *m_standIn;
};
