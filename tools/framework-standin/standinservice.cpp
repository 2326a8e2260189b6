/*
 * Shared answering logic of the D-Bus services: take records each call in m_state, then applies
 * any fault set for that method, and answerCanip computes the normal CANIP answer through m_state,
 * turning a CANIPHeaderError into an InvalidArgs error reply.
 */
#include "standinservice.h"

#include "bus/canipheadererror.h"
#include "frameworkstandin.h"

#include <QDBusError>

StandInService::StandInService(FrameworkStandIn *state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

StandInService::Answer StandInService::take(const QString &method, const QStringList &arguments, QByteArray *bytes)
{
    m_state->record(method, arguments);
    const FrameworkStandIn::Fault *fault = m_state->fault(method);
    if (!fault)
        return Answer::Normal;
    switch (fault->kind) {
    case FrameworkStandIn::Fault::Bytes:
        if (bytes)
            *bytes = fault->bytes;
        return Answer::Bytes;
    case FrameworkStandIn::Fault::NoReply:
        // Marking the reply delayed and never sending one leaves the caller unanswered; the
        // calledFromDBus check keeps direct calls from touching the D-Bus context.
        if (calledFromDBus())
            setDelayedReply(true); // and never send it
        return Answer::Answered;
    case FrameworkStandIn::Fault::ErrorReply:
        if (calledFromDBus())
            sendErrorReply(fault->name, fault->message);
        return Answer::Answered;
    }
    return Answer::Normal;
}

QByteArray StandInService::answerCanip(const QByteArray &payload)
{
    try {
        return m_state->answerCanip(payload);
    } catch (const CANIPHeaderError &error) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QString::fromLatin1(error.what()));
        return QByteArray();
    }
}
