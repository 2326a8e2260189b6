#include "simulationfiles.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        std::abort();
}

} // namespace

SimulationFiles::SimulationFiles(const QByteArray &source)
{
    if (!m_directory.isValid() || !QDir(m_directory.path()).mkpath(QStringLiteral("CANDataPoints")))
        std::abort();
    if (!source.isNull())
        writeSource(source);
}

QString SimulationFiles::sourcePath() const
{
    return m_directory.filePath(QStringLiteral("CANDataPoints/CANDataPoints.csv"));
}

QString SimulationFiles::livePath() const
{
    return m_directory.filePath(QStringLiteral("CANDataPoints/LiveCANDataPoints.csv"));
}

void SimulationFiles::writeSource(const QByteArray &content) const
{
    writeFile(sourcePath(), content);
}

void SimulationFiles::writeLive(const QByteArray &content) const
{
    writeFile(livePath(), content);
}

QByteArray SimulationFiles::live() const
{
    QFile file(livePath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray content = file.readAll();
    if (content.isNull())
        content = QByteArray("");
    return content;
}

void SimulationFiles::blockLiveWrites(bool block) const
{
    // The live file is replaced through "<live>.tmp"; a directory of that name
    // cannot be opened for writing, not even by root.
    const QString blocker = livePath() + QStringLiteral(".tmp");
    if (block ? !QDir().mkpath(blocker) : !QDir(blocker).removeRecursively())
        std::abort();
}
