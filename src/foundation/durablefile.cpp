/*
 * Replaces or creates files so that a power cut leaves either the old contents or the complete new
 * ones. Data goes to a temporary file, which is fdatasync'ed and closed, then renamed onto the
 * target (or onto a free name, replacing nothing), and then the folder is fsync'ed. Every system
 * call goes through DurableFileCalls::current(), so a test can swap them all at once. In
 * DurableFile, m_failed makes later writes and syncs refuse, and cancel() closes and removes the
 * temporary file.
 */
#include "foundation/durablefile.h"

#include "foundation/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A function-local static, returned by reference so that setForTesting can assign it.
DurableFileCalls *&installedCalls()
{
    static DurableFileCalls *calls = nullptr;
    return calls;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A temporary file of the default naming: the target's name, the marker,
// and six random letters or digits.
const QLatin1String kTemporaryMarker(".partial-");
constexpr int kRandomLength = 6;

// Each of the six characters is drawn from the 62 letters and digits; subtracting one from sizeof
// leaves out the closing NUL.
QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kRandomLength; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return suffix;
}

// Accepts exactly six ASCII letters or digits, matching randomSuffix(); the 0x7F test keeps out
// non-ASCII letters that isLetterOrNumber would allow.
bool isRandomSuffix(const QStringRef &suffix)
{
    if (suffix.size() != kRandomLength)
        return false;
    for (const QChar c : suffix) {
        if (c.unicode() > 0x7F || !(c.isLetterOrNumber()))
            return false;
    }
    return true;
}

// Retries a call that a signal interrupted.
template <typename Call>
auto retried(Call call) -> decltype(call())
{
    // Repeats only while the call returns a negative value with EINTR; any other result goes back
    // to the caller with errno untouched.
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

DurableFileCalls::~DurableFileCalls() = default;

int DurableFileCalls::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t DurableFileCalls::write(int fd, const void *data, size_t size)
{
    return ::write(fd, data, size);
}

int DurableFileCalls::fdatasync(int fd)
{
    return ::fdatasync(fd);
}

int DurableFileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int DurableFileCalls::close(int fd)
{
    return ::close(fd);
}

int DurableFileCalls::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

int DurableFileCalls::renameNoReplace(const char *from, const char *to)
{
#ifdef SYS_renameat2
    // renameat2's flag RENAME_NOREPLACE; a C library without the wrapper
    // still reaches the call.
    constexpr unsigned int noReplace = 1U << 0;
    if (::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, noReplace) == 0)
        return 0;
    // Only a missing call (ENOSYS) or an unsupported flag (EINVAL) falls through to link(); EEXIST
    // and other errors are final.
    if (errno != ENOSYS && errno != EINVAL)
        return -1;
#endif
    // A kernel or file system without it: a link is made only where nothing
    // has the name. A failed unlink leaves the temporary name beside it,
    // which the next start removes.
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    // Reports success even when the unlink failed, because the file already has its new name.
    return 0;
}

int DurableFileCalls::unlink(const char *path)
{
    return ::unlink(path);
}

// The system's calls live in their own static, so current() has an object to return before any
// test installs one.
DurableFileCalls &DurableFileCalls::current()
{
    static DurableFileCalls system;
    DurableFileCalls *installed = installedCalls();
    return installed ? *installed : system;
}

void DurableFileCalls::setForTesting(DurableFileCalls *calls)
{
    installedCalls() = calls;
}

DurableFile::DurableFile(const QString &path, const QString &temporaryPath)
    : m_path(path)
    , m_fixedTemporaryPath(temporaryPath)
{
}

DurableFile::~DurableFile()
{
    cancel();
}

// Marks the file as failed so that later write() and sync() calls refuse. It returns false so a
// caller can write "return fail(...)".
bool DurableFile::fail(const QString &what, int error)
{
    m_failed = true;
    m_error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

bool DurableFile::open()
{
    DurableFileCalls &calls = DurableFileCalls::current();
    // Any earlier temporary file is closed and removed first, so open() can restart a write on the
    // same object.
    cancel();
    m_failed = false;
    m_synced = false;
    m_nameTaken = false;
    m_error.clear();
    // O_CREAT with O_EXCL fails on any existing name and O_NOFOLLOW refuses a link, so the open
    // only ever creates a new file.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
    if (!m_fixedTemporaryPath.isEmpty()) {
        // Whatever an interrupted write left there goes; a link there is
        // removed, not followed.
        m_temporaryPath = m_fixedTemporaryPath;
        calls.unlink(encoded(m_temporaryPath).constData());
        m_fd = retried([&] { return calls.open(encoded(m_temporaryPath).constData(), flags, 0666); });
    } else {
        // Up to 100 random names are tried; only a clash (EEXIST) moves on to the next name, and
        // any other error ends the loop.
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_temporaryPath = m_path + kTemporaryMarker + randomSuffix();
            m_fd = retried([&] { return calls.open(encoded(m_temporaryPath).constData(), flags, 0666); });
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
    }
    if (m_fd < 0)
        return fail(QStringLiteral("cannot create %1").arg(m_temporaryPath), errno);

    // The replacement keeps the permissions of the file it replaces.
    struct stat target = {};
    // Only a regular target passes on its permission bits; otherwise the file keeps 0666 less the
    // umask.
    if (::stat(encoded(m_path).constData(), &target) == 0 && S_ISREG(target.st_mode))
        ::fchmod(m_fd, target.st_mode & 07777);
    return true;
}

bool DurableFile::write(const char *data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return false;
    DurableFileCalls &calls = DurableFileCalls::current();
    while (size > 0) {
        const ssize_t written = retried([&] { return calls.write(m_fd, data, size_t(size)); });
        // Zero bytes written would loop forever, so it is treated as a full disk (ENOSPC).
        if (written <= 0)
            return fail(QStringLiteral("cannot write %1").arg(m_temporaryPath), written < 0 ? errno : ENOSPC);
        // A short write continues from where it stopped: 10 bytes written as 4 and then 6 take two
        // rounds.
        data += written;
        size -= written;
    }
    return true;
}

bool DurableFile::sync()
{
    // Already synced and closed, so commit() after an explicit sync() does nothing more here.
    if (m_synced)
        return true;
    if (m_fd < 0 || m_failed)
        return false;
    DurableFileCalls &calls = DurableFileCalls::current();
    if (retried([&] { return calls.fdatasync(m_fd); }) != 0)
        return fail(QStringLiteral("cannot sync %1").arg(m_temporaryPath), errno);
    // m_fd becomes -1 before the close, so cancel() never closes the descriptor a second time,
    // even when the close fails.
    const int fd = std::exchange(m_fd, -1);
    // A close can still report a failed write-back.
    if (calls.close(fd) != 0)
        return fail(QStringLiteral("cannot close %1").arg(m_temporaryPath), errno);
    m_synced = true;
    return true;
}

bool DurableFile::commit()
{
    if (!sync()) {
        // A failed sync leaves the temporary file in place, so it is removed before returning.
        cancel();
        return false;
    }
    DurableFileCalls &calls = DurableFileCalls::current();
    if (calls.rename(encoded(m_temporaryPath).constData(), encoded(m_path).constData()) != 0) {
        fail(QStringLiteral("cannot rename %1 to %2").arg(m_temporaryPath, m_path), errno);
        cancel();
        return false;
    }
    // After the rename the temporary name is the target itself; clearing it keeps cancel() and the
    // destructor from unlinking the new file.
    m_temporaryPath.clear();
    m_synced = false;
    // Can return false although the target already holds the new contents.
    return syncFolder();
}

bool DurableFile::commitAsNew(const QString &path)
{
    m_nameTaken = false;
    if (!sync()) {
        cancel();
        return false;
    }
    DurableFileCalls &calls = DurableFileCalls::current();
    if (calls.renameNoReplace(encoded(m_temporaryPath).constData(), encoded(path).constData()) != 0) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        if (error == EEXIST) {
            // The written file stays for another name.
            m_nameTaken = true;
            // m_failed stays false and m_synced stays true, so the next commitAsNew() passes
            // sync() at once and only retries the rename.
            m_error = QStringLiteral("%1 exists").arg(path);
            return false;
        }
        fail(QStringLiteral("cannot rename %1 to %2").arg(m_temporaryPath, path), error);
        cancel();
        return false;
    }
    m_path = path;
    m_temporaryPath.clear();
    m_synced = false;
    return syncFolder();
}

namespace {

// The rename is in the folder's entries; only a sync of the folder makes it
// survive a power cut. On failure, what failed and the error number.
bool syncFolderOf(const QString &path, QString *what, int *error)
{
    DurableFileCalls &calls = DurableFileCalls::current();
    // The folder that holds the file is where the rename changed an entry.
    const QString folder = QFileInfo(path).absolutePath();
    const int fd = retried(
        [&] { return calls.open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0) {
        *what = QStringLiteral("cannot open the folder %1").arg(folder);
        *error = errno;
        return false;
    }
    const int synced = retried([&] { return calls.fsync(fd); });
    const int syncError = errno;
    calls.close(fd);
    // A file system that cannot sync a folder at all says so with EINVAL; it
    // has nothing more to write out.
    if (synced != 0 && syncError != EINVAL) {
        *what = QStringLiteral("cannot sync the folder %1").arg(folder);
        *error = syncError;
        return false;
    }
    return true;
}

QString describedError(const QString &what, int error)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

bool DurableFile::syncFolder()
{
    QString what;
    int error = 0;
    // fail() runs only when the folder sync failed, and its false becomes the result.
    return syncFolderOf(m_path, &what, &error) || fail(what, error);
}

void DurableFile::cancel()
{
    DurableFileCalls &calls = DurableFileCalls::current();
    // Each step checks its own state and empties it, so a second call does nothing.
    if (m_fd >= 0)
        calls.close(std::exchange(m_fd, -1));
    if (!m_temporaryPath.isEmpty())
        calls.unlink(encoded(std::exchange(m_temporaryPath, QString())).constData());
    m_synced = false;
}

bool DurableFile::isTemporaryName(const QString &fileName, const QString &targetName)
{
    // With a target, the marker must come right after the target's name; without one, the last
    // marker counts. For example, "a.json.partial-Ab12Cd" with target "a.json" is checked from
    // index 6. A marker at 0, or none at all, is rejected.
    const int marker = targetName.isEmpty() ? fileName.lastIndexOf(kTemporaryMarker) : targetName.size();
    if (marker <= 0 || !fileName.midRef(marker).startsWith(kTemporaryMarker))
        return false;
    if (!targetName.isEmpty() && !fileName.startsWith(targetName))
        return false;
    return isRandomSuffix(fileName.midRef(marker + kTemporaryMarker.size()));
}

int DurableFile::removeLeftovers(const QStringList &targets, const QStringList &ownFolders)
{
    // Folder → the target names in it; an empty name stands for any target.
    QMap<QString, QSet<QString>> folders;
    // Targets in the same folder share one entry, so each folder is listed once.
    for (const QString &target : targets) {
        const QFileInfo info(target);
        folders[info.absolutePath()].insert(info.fileName());
    }
    // The empty name makes isTemporaryName accept the temporary name of any target in that folder.
    for (const QString &folder : ownFolders)
        folders[QFileInfo(folder).absoluteFilePath()].insert(QString());

    DurableFileCalls &calls = DurableFileCalls::current();
    int removed = 0;
    for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder) {
        const QDir dir(folder.key());
        // Regular files only: a link or a folder of that name is none of ours.
        const QStringList names = dir.entryList(QStringList {QStringLiteral("*") + kTemporaryMarker + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                                                QDir::Unsorted);
        for (const QString &name : names) {
            const bool ours = std::any_of(folder.value().cbegin(), folder.value().cend(),
                                          [&](const QString &target) { return isTemporaryName(name, target); });
            if (!ours)
                continue;
            const QString path = dir.filePath(name);
            // A failed removal is logged but not counted, and the scan goes on with the next name.
            if (calls.unlink(encoded(path).constData()) == 0) {
                ++removed;
                LOGF(LogLevel::Warning, "Removed %s, left by a write that was cut short", qUtf8Printable(path));
            } else {
                LOGF(LogLevel::Warning, "Cannot remove %s, left by a write that was cut short: %s",
                     qUtf8Printable(path), std::strerror(errno));
            }
        }
    }
    return removed;
}

bool writeFileDurably(const QString &path, const QByteArray &contents, QString *error)
{
    DurableFile file(path);
    // Each step runs only if the one before it succeeded; after a failure the destructor's
    // cancel() removes the temporary file.
    const bool written = file.open() && file.write(contents) && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

QString numberedFileName(const QString &path, int number)
{
    // For a number above 1, "-<number>" goes between the complete base name and the last suffix:
    // "a.tar.gz" with 3 gives "a.tar-3.gz".
    if (number <= 1)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    QString name = info.completeBaseName() + QLatin1Char('-') + QString::number(number);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return info.dir().filePath(name);
}

QString writeNewFileDurably(const QString &path, const QByteArray &contents, QString *error)
{
    // Enough for any number of files made by hand in the same second.
    constexpr int maxNumber = 1000;
    DurableFile file(path);
    if (file.open() && file.write(contents)) {
        // Number 1 tries path itself. A taken name moves on to the next number, and any other
        // failure stops the search.
        for (int number = 1; number <= maxNumber; ++number) {
            const QString name = numberedFileName(path, number);
            if (file.commitAsNew(name))
                return name;
            if (!file.nameTaken())
                break;
        }
    }
    if (error) {
        *error = file.nameTaken() ? QStringLiteral("%1 and its numbered names up to %2 exist")
                                        .arg(path, numberedFileName(path, maxNumber))
                                  : file.errorString();
    }
    return QString();
}

bool renameDurably(const QString &from, const QString &to, QString *error)
{
    DurableFileCalls &calls = DurableFileCalls::current();
    QString what;
    int number = 0;
    // Syncing the folder of the new name covers both entries, since both names are in the same
    // folder.
    if (calls.rename(encoded(from).constData(), encoded(to).constData()) != 0) {
        what = QStringLiteral("cannot rename %1 to %2").arg(from, to);
        number = errno;
    } else if (syncFolderOf(to, &what, &number)) {
        return true;
    }
    if (error)
        *error = describedError(what, number);
    return false;
}

bool renameDurablyAsNew(const QString &from, const QString &to, bool *taken, QString *error)
{
    DurableFileCalls &calls = DurableFileCalls::current();
    QString what;
    int number = 0;
    *taken = false;
    if (calls.renameNoReplace(encoded(from).constData(), encoded(to).constData()) != 0) {
        number = errno;
        *taken = number == EEXIST;
        what = QStringLiteral("cannot rename %1 to %2").arg(from, to);
    } else if (syncFolderOf(to, &what, &number)) {
        return true;
    }
    if (error)
        *error = *taken ? QStringLiteral("%1 exists").arg(to) : describedError(what, number);
    return false;
}
