#pragma once

#include <QElapsedTimer>
#include <QJsonObject>

#include <cstdint>

// Running statistics of one named interval, in milliseconds.
class ProfilingStatistics
{
public:
    // Restarts the interval.
    void start() { m_timer.start(); }
    // Adds the time since start() as a sample; the timer keeps running.
    void addSample();
    void addSample(int64_t elapsedMs);

    // "count", "mean", "std dev", "min" and "max".
    QJsonObject toJson() const;

    int64_t count() const { return m_count; }
    int64_t mean() const { return m_mean; }
    int64_t standardDeviation() const { return m_standardDeviation; }
    // 0 while there is none.
    int64_t minimum() const { return m_minimum; }
    int64_t maximum() const { return m_maximum; }

private:
    QElapsedTimer m_timer;
    int64_t m_sumOfSquares = 0;
    int64_t m_sum = 0;
    int64_t m_mean = 0;
    int64_t m_standardDeviation = 0;
    int64_t m_minimum = 0;
    int64_t m_maximum = 0;
    int64_t m_count = 0;
};
