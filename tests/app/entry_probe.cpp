// The program as it starts from its entry, except that its event loop ends by
// itself, once running, with the exit code in TAVRINO_PROBE_EXIT_CODE, and
// that it prints each start-up and shut-down step of the application as a
// line "step <name>".

#include "app/mainprocess.h"
#include "app/vx7application.h"
#include "main/registerscreens.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void endEventLoopOnceRunning()
{
    bool ok = false;
    const int code = qEnvironmentVariableIntValue("TAVRINO_PROBE_EXIT_CODE", &ok);
    if (!ok)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    // Only the application's own loop, not one that start-up may nest.
    QObject::connect(timer, &QTimer::timeout, [code] {
        if (QThread::currentThread()->loopLevel() == 1)
            QCoreApplication::exit(code);
    });
    timer->start(10);
}

int runProgram(int argc, char **argv)
{
    return mainProcess(argc, argv, &registerScreens);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endEventLoopOnceRunning)

int main(int argc, char **argv)
{
    VX7Application::setStepRecorder([](VX7Application::Step step) {
        std::printf("step %s\n", QMetaEnum::fromType<VX7Application::Step>().valueToKey(int(step)));
        std::fflush(stdout);
    });
    return qMain(argc, argv, runProgram);
}
