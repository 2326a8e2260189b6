#include "foundation/profilingstatistics.h"

#include <cmath>

void ProfilingStatistics::addSample()
{
    addSample(m_timer.isValid() ? m_timer.elapsed() : 0);
}

void ProfilingStatistics::addSample(int64_t elapsedMs)
{
    m_sum += elapsedMs;
    m_sumOfSquares += elapsedMs * elapsedMs;
    ++m_count;
    if (elapsedMs > m_maximum)
        m_maximum = elapsedMs;
    if (elapsedMs < m_minimum || m_minimum == 0)
        m_minimum = elapsedMs;
    m_mean = m_sum / m_count;
    const double variance = double(m_sumOfSquares / m_count - m_mean * m_mean);
    m_standardDeviation = variance > 0 ? int64_t(std::sqrt(variance)) : 0;
}

QJsonObject ProfilingStatistics::toJson() const
{
    return QJsonObject {
        {QStringLiteral("count"), qint64(m_count)},
        {QStringLiteral("mean"), qint64(m_mean)},
        {QStringLiteral("std dev"), qint64(m_standardDeviation)},
        {QStringLiteral("min"), qint64(m_minimum)},
        {QStringLiteral("max"), qint64(m_maximum)},
    };
}
