#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class FrameworkStandIn;

// The stand-in's own control interface, for tests and manual runs: fills in
// datapoints and configuration sections, switches faults per D-Bus method and reads the calls made.
class FrameworkStandInControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "nl.kvo.tavrino.FrameworkStandIn")
public:
    static constexpr const char *kService = "nl.kvo.tavrino.FrameworkStandIn";
    static constexpr const char *kObjectPath = "/nl/kvo/tavrino/FrameworkStandIn";

    explicit FrameworkStandInControl(FrameworkStandIn *state, QObject *parent = nullptr);

public slots:
    bool SetValue(int line, int node, int index, int subIndex, const QByteArray &value);
    // An empty name gives the stand-in's default error name.
    void SetError(const QString &method, const QString &name, const QString &message);
    void SetNoReply(const QString &method);
    // The method answers with exactly these bytes.
    void SetReply(const QString &method, const QByteArray &bytes);
    // The configuration service answers GetConfiguration of the section with
    // exactly this text.
    void SetSection(const QString &pluginName, const QString &path, const QString &text);
    void RemoveSection(const QString &pluginName, const QString &path);
    // CANIP answers in version 1.8 headers.
    void SetVersion18(bool on);
    // Back to answering normally, in version 2.0.
    void ClearFaults();
    // Every call since the start or the last ClearCalls, as
    // "Method(argument, ...)" with byte arrays in lower-case hexadecimal.
    QStringList Calls();
    void ClearCalls();

private:
    FrameworkStandIn *m_state;
};
