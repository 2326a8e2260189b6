#pragma once

#include <QObject>

// Turns each change of the system clock that its worker thread detects into
// a SystemTimeChangeEvent on the HMI event hub. At most one worker runs; the
// next one starts after a reported change, none after a listening error.
class SystemTimeChangeListener : public QObject
{
    Q_OBJECT
public:
    SystemTimeChangeListener();

public slots:
    void onSystemTimeChanged();
    void onSystemTimeListeningError();

private:
    void startWorker();
};
