/*
 * Records each durable-file system call as a Call after carrying it out through the
 * DurableFileCalls base, while this object is installed with setForTesting. Every override first
 * asks cut(), which counts calls and, from the cut index on, fails them with EIO without reaching
 * the system. open maps each descriptor to the absolute path it was opened on, so later write,
 * sync and close records name the file they concern. durabilityFaults then checks the recorded
 * sequence around each successful rename for a synced temporary file and a synced folder.
 */
#include "recordingfilecalls.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// Both rename kinds count as replacing a file, for replaced() and durabilityFaults() alike.
bool isRename(const RecordingFileCalls::Call &call)
{
    return call.name == QLatin1String("rename") || call.name == QLatin1String("renameNoReplace");
}

} // namespace

RecordingFileCalls::RecordingFileCalls()
{
    DurableFileCalls::setForTesting(this);
}

RecordingFileCalls::~RecordingFileCalls()
{
    // The closes below call the base implementation directly, so they are neither recorded nor
    // subject to the cut.
    DurableFileCalls::setForTesting(nullptr);
    // Descriptors a cut left open.
    for (auto it = m_openFiles.constBegin(); it != m_openFiles.constEnd(); ++it)
        DurableFileCalls::close(it.key());
}

bool RecordingFileCalls::cut()
{
    // The count goes up on every call, cut or not. With cutAt(2), calls 0 and 1 run, call 2 and
    // all later ones fail, and wasCut() turns true once call 2 was asked for.
    const bool isCut = m_cutAt >= 0 && m_count >= m_cutAt;
    ++m_count;
    if (isCut)
        errno = EIO;
    return isCut;
}

template <typename Result>
Result RecordingFileCalls::record(const QString &name, const QString &path, Result result, const QString &target)
{
    // A result of zero or more counts as success, which fits both the descriptor from open and the
    // byte count from write.
    m_calls.append({name, path, target, result >= 0});
    return result;
}

int RecordingFileCalls::open(const char *path, int flags, mode_t mode)
{
    if (cut())
        return -1;
    const int fd = DurableFileCalls::open(path, flags, mode);
    // The path is made absolute so records compare equal with the folder paths durabilityFaults
    // derives with QFileInfo.
    const QString name = QFileInfo(QFile::decodeName(path)).absoluteFilePath();
    if (fd >= 0)
        m_openFiles.insert(fd, name);
    return record(QStringLiteral("open"), name, fd);
}

ssize_t RecordingFileCalls::write(int fd, const void *data, size_t size)
{
    if (cut())
        return -1;
    // A descriptor not opened through this object records an empty path.
    return record(QStringLiteral("write"), m_openFiles.value(fd), DurableFileCalls::write(fd, data, size));
}

int RecordingFileCalls::sync(const QString &name, int fd, const std::function<int()> &call)
{
    // A left-out sync neither counts toward the cut nor is recorded, so leaving syncs out does not
    // shift the cut indexes of later calls.
    if (m_leftOut.contains(name))
        return 0;
    if (cut())
        return -1;
    return record(name, m_openFiles.value(fd), call());
}

int RecordingFileCalls::fdatasync(int fd)
{
    return sync(QStringLiteral("fdatasync"), fd, [this, fd] { return DurableFileCalls::fdatasync(fd); });
}

int RecordingFileCalls::fsync(int fd)
{
    return sync(QStringLiteral("fsync"), fd, [this, fd] { return DurableFileCalls::fsync(fd); });
}

int RecordingFileCalls::close(int fd)
{
    if (cut())
        return -1;
    // take drops the descriptor even when the close fails, so any later call on it records an
    // empty path.
    const QString path = m_openFiles.take(fd);
    return record(QStringLiteral("close"), path, DurableFileCalls::close(fd));
}

int RecordingFileCalls::rename(const char *from, const char *to)
{
    if (cut())
        return -1;
    return record(QStringLiteral("rename"), QFileInfo(QFile::decodeName(from)).absoluteFilePath(),
                  DurableFileCalls::rename(from, to), QFileInfo(QFile::decodeName(to)).absoluteFilePath());
}

int RecordingFileCalls::renameNoReplace(const char *from, const char *to)
{
    if (cut())
        return -1;
    const int result = DurableFileCalls::renameNoReplace(from, to);
    // errno is saved and restored around record, so the caller sees the rename's own error and not
    // whatever the recording left there.
    const int error = errno;
    record(QStringLiteral("renameNoReplace"), QFileInfo(QFile::decodeName(from)).absoluteFilePath(), result,
           QFileInfo(QFile::decodeName(to)).absoluteFilePath());
    errno = error;
    return result;
}

int RecordingFileCalls::unlink(const char *path)
{
    if (cut())
        return -1;
    return record(QStringLiteral("unlink"), QFileInfo(QFile::decodeName(path)).absoluteFilePath(),
                  DurableFileCalls::unlink(path));
}

QStringList RecordingFileCalls::replaced() const
{
    QStringList names;
    for (const Call &call : m_calls) {
        if (isRename(call) && call.succeeded)
            names.append(call.target);
    }
    return names;
}

QString RecordingFileCalls::describe() const
{
    QString text;
    // Example line: "rename /t/a.tmp -> /t/a" for a success, or "fsync /t (failed)" for a failed
    // call without target.
    for (const Call &call : m_calls)
        text += QStringLiteral("%1 %2%3%4\n")
                    .arg(call.name, call.path, call.target.isEmpty() ? QString() : QStringLiteral(" -> ") + call.target,
                         call.succeeded ? QString() : QStringLiteral(" (failed)"));
    return text;
}

QStringList durabilityFaults(const QList<RecordingFileCalls::Call> &calls)
{
    QStringList faults;
    for (int i = 0; i < calls.size(); ++i) {
        const RecordingFileCalls::Call &rename = calls.at(i);
        if (!isRename(rename) || !rename.succeeded)
            continue;
        const QString folder = QFileInfo(rename.target).absolutePath();
        // A rename across folders is reported, but the sync checks below still run for it.
        if (QFileInfo(rename.path).absolutePath() != folder)
            faults.append(QStringLiteral("%1 is not in the folder of %2").arg(rename.path, rename.target));

        // Back from the rename: a sync of the temporary file, and no write
        // after it.
        bool synced = false;
        // Walk back over calls on the renamed path. A write met first means data came after the
        // last sync. An open met first means no sync since the file was opened. A failed sync is
        // passed over and the walk goes on.
        for (int j = i - 1; j >= 0; --j) {
            const RecordingFileCalls::Call &call = calls.at(j);
            if (call.path != rename.path)
                continue;
            if (call.name == QLatin1String("write"))
                break;
            if ((call.name == QLatin1String("fdatasync") || call.name == QLatin1String("fsync")) && call.succeeded) {
                synced = true;
                break;
            }
            if (call.name == QLatin1String("open"))
                break;
        }
        if (!synced)
            faults.append(QStringLiteral("%1 was not synced before it was renamed to %2").arg(rename.path, rename.target));

        bool folderSynced = false;
        // Any successful fsync of the folder later in the sequence counts, however far after the
        // rename; an fdatasync of the folder does not.
        for (int j = i + 1; j < calls.size() && !folderSynced; ++j) {
            const RecordingFileCalls::Call &call = calls.at(j);
            folderSynced = call.name == QLatin1String("fsync") && call.path == folder && call.succeeded;
        }
        if (!folderSynced)
            faults.append(QStringLiteral("the folder %1 was not synced after %2 was renamed to %3")
                              .arg(folder, rename.path, rename.target));
    }
    return faults;
}
