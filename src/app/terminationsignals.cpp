/*
 * Relays SIGINT and SIGTERM into the event loop through a self-pipe. The handler writes one byte
 * per signal, and the socket notifier that deliver() puts on the read end emits
 * terminationRequested for each byte read.
 */
#include "app/terminationsignals.h"

#include "foundation/logger.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the handlers, which may only make async-signal-safe calls.
volatile sig_atomic_t writeEnd = -1;

extern "C" void noteTerminationSignal(int signalNumber)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    if (writeEnd >= 0) {
        const ssize_t written = ::write(writeEnd, &number, 1);
        (void)written;
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // Non-blocking, so readSignal's loop stops once the pipe is empty, and a full pipe drops a
    // signal instead of stalling the handler.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        LOGF(LogLevel::Error, "No pipe for the termination signals: they end the program at once");
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    // Set before the handlers go in, so a signal that comes right after sigaction finds the pipe.
    writeEnd = m_pipe[1];

    struct sigaction action = {};
    action.sa_handler = noteTerminationSignal;
    sigemptyset(&action.sa_mask);
    // The first signal of a kind is handled, the next one ends the program.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, &m_previousInterrupt);
    ::sigaction(SIGTERM, &action, &m_previousTerminate);
}

TerminationSignals::~TerminationSignals()
{
    if (m_pipe[1] < 0)
        return;
    ::sigaction(SIGINT, &m_previousInterrupt, nullptr);
    ::sigaction(SIGTERM, &m_previousTerminate, nullptr);
    // Cleared only after the previous handlers are back, so no handler writes to the pipe once it
    // is closed below.
    writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void TerminationSignals::deliver()
{
    if (m_pipe[0] < 0 || m_notifier)
        return;
    // What was written before is read on the notifier's first pass.
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    while (::read(m_pipe[0], &number, 1) == 1)
        emit terminationRequested(int(number));
}
