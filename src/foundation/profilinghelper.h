#pragma once

#include "foundation/profilingstatistics.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// Times named intervals of the running program when it was started with
// "--profiling" and keeps running statistics per name; otherwise start and
// stop return at once. Names in use: "ScreenChange",
// "MetaDataPointRepresentation_updateValue", "FU_add_dp", "FU_add_dp_subindex".
// GUI thread only.
class ProfilingHelper
{
public:
    // Created on first use from the process arguments.
    static ProfilingHelper &instance();
    // Makes the next instance() a new one with these arguments. Tests only.
    static void resetForTesting(const QStringList &arguments);

    explicit ProfilingHelper(const QStringList &arguments);
    virtual ~ProfilingHelper();

    bool isEnabled() const { return m_enabled; }

    // Restarts the name's interval, making its record on first use.
    void start(const QString &name);
    // Adds the time since the name's start as a sample; a name never
    // started is left alone.
    void stop(const QString &name);

    // {"subjects": [{"name": ..., "results": {...}}, ...]} in name order.
    QJsonObject buildReport() const;

    // Null for a name without record.
    const ProfilingStatistics *statistics(const QString &name) const;

private:
    QMap<QString, std::shared_ptr<ProfilingStatistics>> m_statistics;
    bool m_enabled;
};
