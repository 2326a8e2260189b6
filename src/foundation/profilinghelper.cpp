#include "foundation/profilinghelper.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

std::unique_ptr<ProfilingHelper> &slot()
{
    static std::unique_ptr<ProfilingHelper> helper;
    return helper;
}

} // namespace

ProfilingHelper &ProfilingHelper::instance()
{
    std::unique_ptr<ProfilingHelper> &helper = slot();
    if (!helper)
        helper = std::make_unique<ProfilingHelper>(QCoreApplication::arguments());
    return *helper;
}

void ProfilingHelper::resetForTesting(const QStringList &arguments)
{
    slot() = std::make_unique<ProfilingHelper>(arguments);
}

ProfilingHelper::ProfilingHelper(const QStringList &arguments)
    : m_enabled(arguments.contains(QStringLiteral("--profiling")))
{}

ProfilingHelper::~ProfilingHelper() = default;

void ProfilingHelper::start(const QString &name)
{
    if (!m_enabled)
        return;
    std::shared_ptr<ProfilingStatistics> &statistics = m_statistics[name];
    if (!statistics)
        statistics = std::make_shared<ProfilingStatistics>();
    statistics->start();
}

void ProfilingHelper::stop(const QString &name)
{
    if (!m_enabled)
        return;
    const auto found = m_statistics.constFind(name);
    if (found != m_statistics.constEnd() && *found)
        (*found)->addSample();
}

QJsonObject ProfilingHelper::buildReport() const
{
    QJsonArray subjects;
    for (auto it = m_statistics.constBegin(); it != m_statistics.constEnd(); ++it) {
        QJsonObject subject {{QStringLiteral("name"), it.key()}};
        if (it.value())
            subject.insert(QStringLiteral("results"), it.value()->toJson());
        subjects.append(subject);
    }
    return QJsonObject {{QStringLiteral("subjects"), subjects}};
}

const ProfilingStatistics *ProfilingHelper::statistics(const QString &name) const
{
    const auto found = m_statistics.constFind(name);
    return found == m_statistics.constEnd() ? nullptr : found->get();
}
