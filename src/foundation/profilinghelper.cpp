/*
 * Keeps one statistics record per interval name in a name-ordered map, held in a lazily created
 * process-wide helper. start makes or restarts a name's record and stop adds a sample to it, both
 * only while profiling is enabled. buildReport and statistics read the map without changing it.
 */
#include "foundation/profilinghelper.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// Deleted at process exit, or earlier by resetForTesting.
std::unique_ptr<ProfilingHelper> &helperSlot()
{
    // The helper slot, empty until instance() or resetForTesting fills it.
    static std::unique_ptr<ProfilingHelper> helper;
    return helper;
}

} // namespace

ProfilingHelper &ProfilingHelper::instance()
{
    std::unique_ptr<ProfilingHelper> &helper = helperSlot();
    if (!helper)
        helper = std::make_unique<ProfilingHelper>(QCoreApplication::arguments());
    return *helper;
}

void ProfilingHelper::resetForTesting(const QStringList &arguments)
{
    // Replacing the slot destroys the previous helper, so references taken from instance() before
    // this call no longer hold.
    helperSlot() = std::make_unique<ProfilingHelper>(arguments);
}

ProfilingHelper::ProfilingHelper(const QStringList &arguments)
    : m_enabled(arguments.contains(QStringLiteral("--profiling"), Qt::CaseSensitive))
{
}

ProfilingHelper::~ProfilingHelper() = default;

void ProfilingHelper::start(const QString &name)
{
    if (!m_enabled)
        return;
    // The subscript inserts an empty pointer for a new name, which the next line fills.
    std::shared_ptr<ProfilingStatistics> &record = m_statistics[name];
    if (!record)
        record = std::make_shared<ProfilingStatistics>();
    record->start();
}

void ProfilingHelper::stop(const QString &name)
{
    if (!m_enabled)
        return;
    // constFind, unlike the subscript, adds no entry for an unknown name.
    const auto found = m_statistics.constFind(name);
    if (found != m_statistics.constEnd() && *found)
        (*found)->addSample();
}

QJsonObject ProfilingHelper::buildReport() const
{
    QJsonArray subjects;
    for (auto it = m_statistics.constBegin(); it != m_statistics.constEnd(); ++it) {
        QJsonObject subject;
        subject.insert(QStringLiteral("name"), it.key());
        // A subject whose record pointer is null gets only its "name" key.
        if (it.value())
            subject.insert(QStringLiteral("results"), it.value()->toJson());
        subjects.append(subject);
    }
    QJsonObject report;
    report.insert(QStringLiteral("subjects"), subjects);
    return report;
}

const ProfilingStatistics *ProfilingHelper::statistics(const QString &name) const
{
    // value() gives an empty pointer for an unknown name without inserting one, so get() returns
    // null.
    return m_statistics.value(name).get();
}
