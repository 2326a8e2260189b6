#pragma once

#include <QThread>

// Waits, on a thread of its own, for one change of the system clock and
// reports it, or reports that it cannot watch; then it ends.
class WorkerThread : public QThread
{
    Q_OBJECT

signals:
    void systemTimeChanged();
    void systemTimeListeningError();

protected:
    void run() override;
};
