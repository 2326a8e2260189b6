// The program as it starts from its entry, except that its event loop ends by
// itself, once running, with the exit code in TAVRINO_PROBE_EXIT_CODE.

#include "app/mainprocess.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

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

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endEventLoopOnceRunning)

int main(int argc, char **argv)
{
    return qMain(argc, argv);
}
