#include "appliance/workerthread.h"

void WorkerThread::run()
{
    // This system has no way to wait for the clock to be set that could be
    // stopped cleanly at exit, so the worker reports nothing and ends.
}
