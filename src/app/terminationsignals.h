#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a signal of the event loop, so that Ctrl+C
// and kill end the program the way the end of its event loop does (its
// profiling report, the display switched off, what is pending saved) rather
// than at once. The handlers only write the signal's number down a pipe; a
// second signal of the kind takes the default action, so that a program that
// cannot get back to its loop is still ended.
//
// The handlers are installed when the object is made, which needs no
// application object: made first thing, it catches a signal that comes while
// the program starts. Such a signal waits in the pipe until deliver() is
// called, which needs the application object; from the event loop that runs
// after that call on, each signal noted, and each one later, is emitted. While
// an object lives its handlers are installed; destroying it puts the previous
// ones back. One at a time, on the GUI thread.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Emits terminationRequested for the signals noted, from the next pass of
    // the event loop on. Only once the application object exists.
    void deliver();

signals:
    // On the GUI thread, once per signal received.
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previousInterrupt = {};
    struct sigaction m_previousTerminate = {};
};
