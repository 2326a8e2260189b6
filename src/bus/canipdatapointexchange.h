#pragma once

#include "bus/canip2function.h"
#include "bus/ibusquery.h"

#include <QByteArray>

#include <cstdint>
#include <exception>
#include <memory>

class QDBusError;
class QDBusPendingCall;

// The calls of a bus access that its peer did not answer at all (not on the
// bus, gone, or silent past the time-out): the first of a run is logged
// (ERROR, with the D-Bus error), the rest of the run is not; any answer,
// an error reply too, ends the run. Asynchronous completions share it, so a
// stopped peer is reported at the first call that fails, whichever form.
class UnansweredCalls
{
public:
    UnansweredCalls(const char *sourceUnit, const char *peer);
    // Notes the outcome of a call; true when it was not answered.
    bool note(const char *call, const QDBusError &error);
    // The caller logged the failure itself: it opens a run all the same.
    void noteLogged(const QDBusError &error);
    static bool isUnanswered(const QDBusError &error);

private:
    const char *m_sourceUnit;
    const char *m_peer;
    bool m_inRun = false;
};

// What the bus accesses through the framework's router and through the
// sibling bus plug-in share. Each read or write is one CANIP request: a
// version 2.0 datapoint header, followed by a write's bytes. The answer is a
// CANIP message whose function tells whether the request was acknowledged (1
// for a read, 5 for a write); a read's value follows the header.
//
// Log lines name the caller's source unit and "getCanData" or "setCanData".
class CANIPDatapointExchange
{
public:
    static QByteArray request(uint8_t line, CanIp2Function function, uint8_t qosLevel, uint8_t node, uint16_t index,
                              uint8_t subIndex, const QByteArray &data = QByteArray());

    // Blocking read: `value` holds the whole answer and keeps only the
    // datapoint's bytes when it was acknowledged. A malformed answer empties
    // it; any other function is logged and left in place.
    static bool takeReadAnswer(const char *sourceUnit, QByteArray *value, bool &undecodableRun);
    // Blocking write: true when the answer acknowledges it.
    static bool isWriteAcknowledged(const char *sourceUnit, const QByteArray &answer, bool &undecodableRun);
    // `undecodableRun` belongs to the caller's bus access: an answer whose
    // header does not decode is logged (WARNING, with the call and the
    // answer's length) only when it starts a run of such answers; an answer
    // that decodes ends the run. A peer answering garbage then leaves one
    // line per run rather than one per request.

    // What an asynchronous call-back gets for an answer that arrived: null
    // when it carries the acknowledgement (then `data`, when given, gets the
    // bytes after the header), otherwise the failure to hand on.
    static std::exception_ptr answerOutcome(const QByteArray &answer, CanIp2Function acknowledgement,
                                            QByteArray *data);

    // Asynchronous forms: the call-back gets the outcome of the call from the
    // event loop, through a watcher that holds nothing but the call-back, so
    // that it still arrives when the bus access is gone.
    // With `unanswered`, the call's outcome is noted there as well.
    static void watchRead(const QDBusPendingCall &call, BusReadCallback callback,
                          std::shared_ptr<UnansweredCalls> unanswered = nullptr);
    static void watchWrite(const QDBusPendingCall &call, BusWriteCallback callback,
                           std::shared_ptr<UnansweredCalls> unanswered = nullptr);
};
