/*
 * Turns an answer already known into one that arrives later, once, from the calling thread's event
 * loop, as IBusQuery's asynchronous forms promise.
 */
#include "bus/deferredanswer.h"

#include <QTimer>

#include <stdexcept>
#include <string>

namespace DeferredAnswer {

void read(BusReadCallback callback, bool ok, const QByteArray &value, const char *failureText)
{
    // The failure text is copied into a std::string, so the caller's pointer need not outlive this
    // call.
    QTimer::singleShot(0, [callback = std::move(callback), ok, value, failure = std::string(failureText)] {
        if (ok)
            callback(nullptr, value);
        else
            callback(std::make_exception_ptr(std::runtime_error(failure)), QByteArray());
    });
}

void write(BusWriteCallback callback, bool ok, const char *failureText)
{
    QTimer::singleShot(0, [callback = std::move(callback), ok, failure = std::string(failureText)] {
        callback(ok ? nullptr : std::make_exception_ptr(std::runtime_error(failure)));
    });
}

} // namespace DeferredAnswer
