#include "foundation/profilingstatistics.h"

#include <cmath>

void ProfilingStatistics::addSample()
{
    addSample(timer.isValid() ? timer.elapsed() : 0);
}

void ProfilingStatistics::addSample(qint64 elapsedMs)
{
    sum += elapsedMs;
    sumOfSquares += elapsedMs * elapsedMs;
    count += 1;
    if (elapsedMs > maximum)
        maximum = elapsedMs;
    if (elapsedMs < minimum || minimum == 0)
        minimum = elapsedMs;
    mean = sum / count;
    const double variance = double(sumOfSquares / count - mean * mean);
    standardDeviation = variance > 0 ? qint64(std::sqrt(variance)) : 0;
}

QJsonObject ProfilingStatistics::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("count"), count);
    json.insert(QStringLiteral("mean"), mean);
    json.insert(QStringLiteral("std dev"), standardDeviation);
    json.insert(QStringLiteral("min"), minimum);
    json.insert(QStringLiteral("max"), maximum);
    return json;
}
