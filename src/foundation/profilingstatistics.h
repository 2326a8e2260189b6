#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QtGlobal>

// Running statistics of one measured interval, all in milliseconds except
// the count. A minimum of 0 means that none is known yet.
class ProfilingStatistics
{
public:
    // Starts (or restarts) the interval.
    void start() { timer.start(); }
    // Takes the time since the last start as one sample; the timer runs on.
    void addSample();
    void addSample(qint64 elapsedMs);

    // {"count", "mean", "std dev", "min", "max"}
    QJsonObject toJson() const;

    QElapsedTimer timer;
    qint64 sumOfSquares = 0;
    qint64 sum = 0;
    qint64 mean = 0;
    qint64 standardDeviation = 0;
    qint64 minimum = 0;
    qint64 maximum = 0;
    qint64 count = 0;
};
