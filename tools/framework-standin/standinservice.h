#pragma once

#include <QByteArray>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

class FrameworkStandIn;

// Base of the stand-in's D-Bus services: records each call and answers it
// with the fault switched on for its method, if any.
class StandInService : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    explicit StandInService(FrameworkStandIn *state, QObject *parent = nullptr);

protected:
    enum class Answer { Normal, Answered, Bytes };

    // Records the call. Answered: an error reply went out, or none will;
    // return at once. Bytes: return `bytes` as the result.
    Answer take(const QString &method, const QStringList &arguments, QByteArray *bytes = nullptr);
    // The normal answer to a CANIP request; a malformed request header gets
    // an InvalidArgs error reply.
    QByteArray answerCanip(const QByteArray &payload);

    static QString hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }

    FrameworkStandIn *m_state;
};
