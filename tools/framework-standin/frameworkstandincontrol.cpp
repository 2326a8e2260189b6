/*
 * Turns control calls into changes of the shared FrameworkStandIn. Datapoints and sections pass
 * straight through. Each fault slot builds a Fault of one kind and stores it under the method
 * name, which replaces any fault set before for that method; ClearFaults also resets the header
 * version, and Calls and ClearCalls expose the call log.
 */
#include "frameworkstandincontrol.h"

#include "frameworkstandin.h"

FrameworkStandInControl::FrameworkStandInControl(FrameworkStandIn *state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

bool FrameworkStandInControl::SetValue(int line, int node, int index, int subIndex, const QByteArray &value)
{
    return m_state->storeValue(line, node, index, subIndex, value);
}

void FrameworkStandInControl::SetError(const QString &method, const QString &name, const QString &message)
{
    FrameworkStandIn::Fault fault;
    // For example, SetError("X", "", "m") stores the default error name with message m for X.
    fault.name = name.isEmpty() ? QString::fromLatin1(FrameworkStandIn::kDefaultErrorName) : name;
    fault.message = message;
    m_state->setFault(method, fault);
}

void FrameworkStandInControl::SetNoReply(const QString &method)
{
    FrameworkStandIn::Fault fault;
    // Only the kind counts for NoReply, so the name, message and bytes stay empty.
    fault.kind = FrameworkStandIn::Fault::NoReply;
    m_state->setFault(method, fault);
}

void FrameworkStandInControl::SetReply(const QString &method, const QByteArray &bytes)
{
    FrameworkStandIn::Fault fault;
    fault.kind = FrameworkStandIn::Fault::Bytes;
    // The bytes are stored exactly as given, unlike --reply, which takes hexadecimal text.
    fault.bytes = bytes;
    m_state->setFault(method, fault);
}

void FrameworkStandInControl::SetSection(const QString &pluginName, const QString &path, const QString &text)
{
    m_state->setSection(pluginName, path, text);
}

void FrameworkStandInControl::RemoveSection(const QString &pluginName, const QString &path)
{
    m_state->removeSection(pluginName, path);
}

void FrameworkStandInControl::SetVersion18(bool on)
{
    m_state->setVersion18(on);
}

void FrameworkStandInControl::ClearFaults()
{
    m_state->clearFaults();
}

QStringList FrameworkStandInControl::Calls()
{
    return m_state->calls();
}

void FrameworkStandInControl::ClearCalls()
{
    m_state->clearCalls();
}
