/*
 * Keeps a private QTemporaryDir with a CANDataPoints subfolder, through whose source and live
 * paths every write and read goes. Setup or write failures abort the process rather than report,
 * so a test never runs on a half-made folder. Blocking live writes installs a BlockedWrites hook,
 * owned by this object, as the process-wide DurableFileCalls for testing. The destructor removes
 * that hook again, so later tests get the plain file calls.
 */
#include "simulationfiles.h"

#include "foundation/durablefile.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>

namespace {

// Aborts on an open failure or a short write, so a caller never goes on with a partly written
// file.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        std::abort();
}

// Refuses to create the temporary files that replace the target.
class BlockedWrites : public DurableFileCalls
{
public:
    explicit BlockedWrites(QByteArray target)
        : m_temporaryPrefix(target + '.')
    {}
    int open(const char *path, int flags, mode_t mode) override
    {
        // Only opens that create a file whose path starts with the target plus '.' fail, with
        // EROFS; for a live path ending LiveCANDataPoints.csv, a name ending
        // LiveCANDataPoints.csv.<anything> is refused, while opening the live file itself passes
        // through.
        if ((flags & O_CREAT) && QByteArray(path).startsWith(m_temporaryPrefix)) {
            errno = EROFS;
            return -1;
        }
        return DurableFileCalls::open(path, flags, mode);
    }

private:
    QByteArray m_temporaryPrefix;
};

} // namespace

QByteArray SimulationFiles::sample()
{
    const QString path = QStringLiteral(TAVRINO_BUILD_DIR "/CANDataPoints/CANDataPoints.csv");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The sample installation %s cannot be read", qPrintable(path));
    return file.readAll();
}

SimulationFiles::SimulationFiles(const QByteArray &source)
{
    if (!m_directory.isValid() || !QDir(m_directory.path()).mkpath(QStringLiteral("CANDataPoints")))
        std::abort();
    if (!source.isNull())
        writeSource(source);
}

SimulationFiles::~SimulationFiles()
{
    blockLiveWrites(false);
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
    // An empty file may read back as a null array; turning it into an empty, non-null one keeps
    // null meaning only that the file could not be opened.
    if (content.isNull())
        content = QByteArray("");
    return content;
}

void SimulationFiles::blockLiveWrites(bool block) const
{
    if (!block) {
        // The process-wide hook is cleared only when this object installed one, so a destructor
        // that runs without any blocking leaves another hook in place.
        if (m_blockedWrites)
            DurableFileCalls::setForTesting(nullptr);
        m_blockedWrites.reset();
        return;
    }
    if (!m_blockedWrites)
        m_blockedWrites = std::make_unique<BlockedWrites>(QFile::encodeName(livePath()));
    DurableFileCalls::setForTesting(m_blockedWrites.get());
}
