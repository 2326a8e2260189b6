// The program as it starts from its entry, except that its event loop ends by
// itself, once running (or TAVRINO_PROBE_RUN_MS milliseconds after start),
// with the exit code in TAVRINO_PROBE_EXIT_CODE, that it prints each
// start-up and shut-down step of the application as a line "step <name>",
// and that it sends itself the signal numbered in TAVRINO_PROBE_EARLY_SIGNAL
// while the Qt application object is being made.

#include "app/mainprocess.h"
#include "app/vx7application.h"
#include "main/registerscreens.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

void endEventLoopOnceRunning()
{
    bool ok = false;
    const int code = qEnvironmentVariableIntValue("TAVRINO_PROBE_EXIT_CODE", &ok);
    if (!ok)
        return;
    const int runMs = qEnvironmentVariableIntValue("TAVRINO_PROBE_RUN_MS");
    auto *timer = new QTimer(QCoreApplication::instance());
    static QElapsedTimer clock;
    clock.start();
    // Only the application's own loop, not one that start-up may nest.
    QObject::connect(timer, &QTimer::timeout, [code, runMs] {
        if (QThread::currentThread()->loopLevel() == 1 && clock.elapsed() >= runMs)
            QCoreApplication::exit(code);
    });
    timer->start(10);
}

void raiseEarlySignal()
{
    bool ok = false;
    const int signalNumber = qEnvironmentVariableIntValue("TAVRINO_PROBE_EARLY_SIGNAL", &ok);
    if (ok)
        std::raise(signalNumber);
}

int runProgram(int argc, char **argv)
{
    return mainProcess(argc, argv, &registerScreens);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endEventLoopOnceRunning)
Q_COREAPP_STARTUP_FUNCTION(raiseEarlySignal)

int main(int argc, char **argv)
{
    VX7Application::setStepRecorder([](VX7Application::Step step) {
        std::printf("step %s\n", QMetaEnum::fromType<VX7Application::Step>().valueToKey(int(step)));
        std::fflush(stdout);
    });
    return qMain(argc, argv, runProgram);
}
