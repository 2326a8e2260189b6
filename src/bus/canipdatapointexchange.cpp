/*
 * Builds CANIP datapoint requests and judges the answers a peer sends back, from either a blocking
 * call or a QDBusPendingCall that completes later in the event loop. Every judgement decodes the
 * answer with CANIPHeader, which throws CANIPHeaderError on malformed bytes, and compares its
 * function with the expected acknowledgement. The blocking checks log and return a bool, using a
 * caller-owned flag that limits undecodable-answer warnings to one per run. The asynchronous path
 * turns the outcome into an exception_ptr for the call-back. UnansweredCalls keeps a similar run
 * flag for calls that got no answer at all, shared by pointer among pending calls.
 */
#include "bus/canipdatapointexchange.h"

#include "bus/canipheader.h"
#include "bus/canipheadererror.h"
#include "foundation/logger.h"

#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

const char *const kExchangeInvalidReply = "DBus reply was invalid.";
const char *const kNotAcknowledged = "Read was not acknowledged.";

// Wraps the text in a runtime_error held as an exception_ptr, the form the asynchronous call-backs
// receive.
std::exception_ptr failure(const std::string &text)
{
    return std::make_exception_ptr(std::runtime_error(text));
}

std::string headerFailure(const CANIPHeaderError &error)
{
    return QStringLiteral("Constructing 'CANIPHeader' failed due to '%1'")
        .arg(QString::fromLatin1(error.what()))
        .toStdString();
}

// The outcome of a finished call: null and the bytes after the header when
// the answer carries the expected function.
std::exception_ptr outcome(QDBusPendingCallWatcher *finished, CanIp2Function acknowledgement, QByteArray *data)
{
    // An error reply is not valid and ends here, before any attempt to decode a header.
    const QDBusPendingReply<QByteArray> reply = *finished;
    if (!reply.isValid())
        return failure(kExchangeInvalidReply);
    return CANIPDatapointExchange::answerOutcome(reply.value(), acknowledgement, data);
}

// The first answer of a run that does not decode is logged; later ones of
// the same run are not.
void noteUndecodable(const char *sourceUnit, const char *call, const QByteArray &answer,
                     const CANIPHeaderError &error, bool &undecodableRun)
{
    // std::exchange sets the flag and yields its old value, so only the call that finds it false
    // logs.
    if (std::exchange(undecodableRun, true))
        return;
    Logger::logfDefault(sourceUnit, call, __LINE__, LogLevel::Warning,
                        "Reply of %d bytes does not decode (%s); further such replies are not logged until one "
                        "decodes",
                        int(answer.size()), error.what());
}

// Hands the finished call to `answered` from the event loop, once, after
// noting its outcome in `unanswered` (when given); the watcher holds nothing
// else and goes after it.
void watch(const QDBusPendingCall &call, const char *name, std::shared_ptr<UnansweredCalls> unanswered,
           std::function<void(QDBusPendingCallWatcher *)> answered)
{
    // The watcher has no parent object; it is removed by the deleteLater after its finished
    // emission.
    auto *watcher = new QDBusPendingCallWatcher(call);
    // The watcher is both sender and context, so the connection ends with it. Qt::QueuedConnection
    // defers the handler to the event loop instead of running it inside the emission.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [name, answered = std::move(answered), unanswered = std::move(unanswered)](QDBusPendingCallWatcher *finished) {
            // Without an UnansweredCalls the outcome is not tracked, but the call-back still runs.
            if (unanswered)
                unanswered->note(name, finished->error());
            answered(finished);
            finished->deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace

QByteArray CANIPDatapointExchange::request(uint8_t line, CanIp2Function function, uint8_t qosLevel, uint8_t node,
                                           uint16_t index, uint8_t subIndex, const QByteArray &data)
{
    // Version 2.0 datapoint header for the given address; the trailing header fields are all
    // passed as zero.
    const CANIPHeader header(2, 0, line, CANIP_MESSAGE_DATAPOINT, function, qosLevel, node, index, subIndex, 0, 0, 0,
                             0, 0, 0);
    try {
        // A header that cannot be serialised yields an empty request, so callers must treat an
        // empty array as failure.
        return header.toByteArray() + data;
    } catch (const CANIPHeaderError &) {
        return QByteArray();
    }
}

bool CANIPDatapointExchange::takeReadAnswer(const char *sourceUnit, QByteArray *value, bool &undecodableRun)
{
    try {
        const CANIPHeader header(*value);
        // Any answer that decodes ends the undecodable run, a NACK included.
        undecodableRun = false;
        if (header.function != CANIP_FUNCTION_READ_RESP) {
            Logger::logfDefault(sourceUnit, "getCanData", __LINE__, LogLevel::Error, "ZUV returned NACK");
            return false;
        }
        // Drops the header's bytes. For example, with a 12-byte header a 14-byte answer keeps its
        // last 2 bytes as the value.
        value->remove(0, header.byteSize);
        return true;
    } catch (const CANIPHeaderError &error) {
        noteUndecodable(sourceUnit, "getCanData", *value, error, undecodableRun);
        // A malformed answer is cleared, so none of its bytes reach the caller as data.
        value->clear();
        return false;
    }
}

bool CANIPDatapointExchange::isWriteAcknowledged(const char *sourceUnit, const QByteArray &answer,
                                                 bool &undecodableRun)
{
    try {
        const CANIPHeader header(answer);
        undecodableRun = false;
        if (header.function == CANIP_FUNCTION_WRITE_RESP)
            return true;
        // The answer decoded but carries another function. This is logged every time, unlike
        // undecodable answers.
        Logger::logfDefault(sourceUnit, "setCanData", __LINE__, LogLevel::Warning,
                            "Reply valid, but no write ack (0x05). got 0x%x in stead", unsigned(header.function));
        return false;
    } catch (const CANIPHeaderError &error) {
        noteUndecodable(sourceUnit, "setCanData", answer, error, undecodableRun);
        return false;
    }
}

std::exception_ptr CANIPDatapointExchange::answerOutcome(const QByteArray &answer, CanIp2Function acknowledgement,
                                                         QByteArray *data)
{
    try {
        const CANIPHeader header(answer);
        // Decoding comes first, so a malformed answer reports the header error rather than a
        // missing acknowledgement.
        if (header.function != acknowledgement)
            return failure(kNotAcknowledged);
        // A null `data` lets a write skip copying the bytes after the header.
        if (data)
            *data = answer.mid(header.byteSize);
        return nullptr;
    } catch (const CANIPHeaderError &error) {
        return failure(headerFailure(error));
    }
}

void CANIPDatapointExchange::watchRead(const QDBusPendingCall &call, BusReadCallback callback,
                                       std::shared_ptr<UnansweredCalls> unanswered)
{
    watch(call, "getCanData", std::move(unanswered),
          [callback = std::move(callback)](QDBusPendingCallWatcher *finished) {
              QByteArray value;
              const std::exception_ptr error = outcome(finished, CANIP_FUNCTION_READ_RESP, &value);
              // On failure the call-back gets an empty value, never part of the answer.
              callback(error, error ? QByteArray() : value);
          });
}

void CANIPDatapointExchange::watchWrite(const QDBusPendingCall &call, BusWriteCallback callback,
                                        std::shared_ptr<UnansweredCalls> unanswered)
{
    watch(call, "setCanData", std::move(unanswered), [callback = std::move(callback)](QDBusPendingCallWatcher *finished) {
        // A write's call-back gets only the outcome; a null exception_ptr means the write was
        // acknowledged.
        callback(outcome(finished, CANIP_FUNCTION_WRITE_RESP, nullptr));
    });
}

UnansweredCalls::UnansweredCalls(const char *sourceUnit, const char *peer)
    : m_sourceUnit(sourceUnit)
    , m_peer(peer)
{
}

bool UnansweredCalls::isUnanswered(const QDBusError &error)
{
    // These types mean the peer never replied, was not on the bus, or the connection went away. An
    // error the peer itself sent counts as an answer.
    switch (error.type()) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::NoNetwork:
        return true;
    default:
        // The bus daemon's answer for a name that has no owner now.
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

bool UnansweredCalls::note(const char *call, const QDBusError &error)
{
    // An answer of any kind, error replies included, closes the run, so the next silence is logged
    // again.
    if (!isUnanswered(error)) {
        m_inRun = false;
        return false;
    }
    // Only the change from answered to unanswered logs. For example, three timeouts in a row give
    // one line, and a reply followed by a timeout gives another.
    if (!std::exchange(m_inRun, true))
        Logger::logfDefault(m_sourceUnit, call, __LINE__, LogLevel::Error,
                            "%s did not answer (%s); further unanswered calls are not logged until it answers again",
                            m_peer, error.message().toLatin1().constData());
    return true;
}

void UnansweredCalls::noteLogged(const QDBusError &error)
{
    // Sets the run state without logging: an unanswered error opens or keeps the run, and anything
    // else closes it.
    m_inRun = isUnanswered(error);
}
