#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The plug-in framework's stand-in (tools/framework-standin) run as a process
// of its own on the test session bus, steered through its control interface.
// It owns framework bus names, so tests that start it must not run at the
// same time (their CTest RESOURCE_LOCK says so).
class FrameworkStandInPeer
{
public:
    explicit FrameworkStandInPeer(const QString &program);
    ~FrameworkStandInPeer();

    // Starts it with the arguments and waits until its services are on the
    // bus; false when it did not get there.
    bool start(const QStringList &arguments = {});
    // Ends it and waits until its bus names are gone.
    bool stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // Calls a method of the control interface; false on an error reply.
    bool control(const QString &method, const QVariantList &arguments = {});
    // The calls the stand-in's services got, as "Method(argument, ...)".
    QStringList calls();

    static bool isRegistered(const QString &service);
    // Waits until the service is (or is no longer) on the bus.
    static bool waitFor(const QString &service, bool registered, int timeoutMs = 10000);

private:
    QString m_program;
    QProcess m_process;
};
