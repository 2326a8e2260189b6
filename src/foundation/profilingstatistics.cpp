/*
 * Accumulates millisecond samples of one interval and keeps count, mean, standard deviation,
 * minimum and maximum up to date after each sample.
 */
#include "foundation/profilingstatistics.h"

#include <cmath>

void ProfilingStatistics::addSample()
{
    // A timer never started gives a 0 ms sample.
    addSample(m_timer.isValid() ? m_timer.elapsed() : 0);
}

void ProfilingStatistics::addSample(int64_t elapsedMs)
{
    m_sum += elapsedMs;
    m_sumOfSquares += elapsedMs * elapsedMs;
    m_count += 1;
    if (elapsedMs > m_maximum)
        m_maximum = elapsedMs;
    // While the minimum is 0, as before the first sample, any sample replaces it.
    if (elapsedMs < m_minimum || m_minimum == 0)
        m_minimum = elapsedMs;
    m_mean = m_sum / m_count;
    // All integer arithmetic: samples 10 and 20 give sum 30, squares 500, mean 15, variance 250 −
    // 225 = 25, deviation 5.
    const double variance = double(m_sumOfSquares / m_count - m_mean * m_mean);
    m_standardDeviation = variance > 0 ? int64_t(std::sqrt(variance)) : 0;
}

QJsonObject ProfilingStatistics::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("count"), qint64(m_count));
    json.insert(QStringLiteral("mean"), qint64(m_mean));
    json.insert(QStringLiteral("std dev"), qint64(m_standardDeviation));
    json.insert(QStringLiteral("min"), qint64(m_minimum));
    json.insert(QStringLiteral("max"), qint64(m_maximum));
    return json;
}
