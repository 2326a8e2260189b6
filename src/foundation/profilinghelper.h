#pragma once

#include "foundation/profilingstatistics.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// Times named intervals when the program runs with "--profiling"; otherwise
// start and stop return at once.
class ProfilingHelper
{
public:
    // Created on first use from the process's arguments.
    static ProfilingHelper &instance();
    // Makes the next instance() a new one with these arguments.
    static void resetForTesting(const QStringList &arguments);

    explicit ProfilingHelper(const QStringList &arguments);
    virtual ~ProfilingHelper();

    bool isEnabled() const { return m_enabled; }
    // Restarts the interval of the name.
    void start(const QString &name);
    // Adds the time since the name's start as a sample; nothing for a name
    // that was never started.
    void stop(const QString &name);

    // {"subjects": [{"name": ..., "results": {...}}, ...]} in name order.
    QJsonObject buildReport() const;
    // Null for a name without samples or start.
    const ProfilingStatistics *statistics(const QString &name) const;

private:
    QMap<QString, std::shared_ptr<ProfilingStatistics>> m_statistics;
    bool m_enabled;
};
