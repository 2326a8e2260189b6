#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The system calls through which a file is replaced durably. The program uses
// the system's own; a test puts in calls of its own to record the sequence or
// to stop it at any call, as a power cut would.
class DurableFileCalls
{
public:
    virtual ~DurableFileCalls();
    virtual int open(const char *path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void *data, size_t size);
    virtual int fdatasync(int fd);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char *from, const char *to);
    // As rename, but only while nothing has the new name: fails with EEXIST
    // where something has, and replaces nothing.
    virtual int renameNoReplace(const char *from, const char *to);
    virtual int unlink(const char *path);

    // The calls in use: the system's unless a test set others.
    static DurableFileCalls &current();
    // Null restores the system's.
    static void setForTesting(DurableFileCalls *calls);
};

// Replaces one file whole and durably. The new contents go to a temporary
// file in the target's folder; commit() syncs it (fdatasync), renames it over
// the target and syncs the folder. After a power cut at any moment the target
// holds its old contents or its new ones, and once commit() has returned true
// the new ones. Until the rename the target is not touched; a write that fails
// or is given up removes the temporary file.
//
// A link at the target's name is replaced, never written through. A new file
// gets the permissions of the file it replaces, else 0666 less the umask.
class DurableFile
{
public:
    // The temporary file gets a name of its own unless one is given: the
    // target's with ".partial-" and six random letters or digits appended
    // ("PL5VX7.json.partial-Ab12Cd"), a name removeLeftovers() knows. Give
    // one only where nothing else writes that name at the same time (the
    // caller holds a lock, or the folder is the program's own): a file an
    // interrupted write left there is replaced.
    explicit DurableFile(const QString &path, const QString &temporaryPath = QString());
    ~DurableFile();
    DurableFile(const DurableFile &) = delete;
    DurableFile &operator=(const DurableFile &) = delete;

    QString path() const { return m_path; }
    // Creates the temporary file.
    bool open();
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    bool write(const char *data, qint64 size);
    // Puts the temporary file's contents on disk and closes it; the target is
    // still untouched. commit() does it where it has not been done.
    bool sync();
    // The rest of the sequence: sync, rename over the target, sync the
    // folder. True only when all of it succeeded.
    bool commit();
    // As commit(), but never replaces a file: the file gets the name path (a
    // name in the target's folder) only while nothing has that name. Where
    // something has, it returns false with nameTaken() true and keeps the
    // written file, so that another name can be tried. On success path()
    // is the name it got.
    bool commitAsNew(const QString &path);
    // Whether the last commitAsNew() found its name taken.
    bool nameTaken() const { return m_nameTaken; }
    // Gives the write up: the temporary file goes, the target stays.
    void cancel();

    // What failed last, with the system's reason.
    QString errorString() const { return m_error; }

    // Removes what writes cut short (a power cut, a crash) left behind: the
    // temporary files of the default naming of these targets, and in the
    // folders given (folders only the program writes to) those of any
    // target. Each removal is logged. Nothing else is touched: no other
    // name, no link, no folder. One listing a folder; a folder that is not
    // there is passed over. For the start, before anything writes the
    // targets. Returns how many files went.
    static int removeLeftovers(const QStringList &targets, const QStringList &ownFolders = QStringList());
    // Whether the name is one that the default naming gives a temporary file
    // of the target name, or of any target when that is empty.
    static bool isTemporaryName(const QString &fileName, const QString &targetName = QString());

private:
    bool fail(const QString &what, int error);
    bool syncFolder();

    QString m_path;
    QString m_fixedTemporaryPath;
    // The temporary file while there is one.
    QString m_temporaryPath;
    int m_fd = -1;
    bool m_synced = false;
    bool m_failed = false;
    bool m_nameTaken = false;
    QString m_error;
};

// The whole sequence for contents at hand; error, when given, receives the
// reason of a failure.
bool writeFileDurably(const QString &path, const QByteArray &contents, QString *error = nullptr);

// Writes contents whole and durably to a new file, never replacing one: to
// path while nothing has that name, else to the first free name of path
// with "-2", "-3", ... before its suffix ("1203Menu.png", "1203Menu-2.png").
// Returns the name written, empty on failure (error, when given, receives
// the reason).
QString writeNewFileDurably(const QString &path, const QByteArray &contents, QString *error = nullptr);

// The name of path numbered for writeNewFileDurably: "-<number>" before its
// suffix; path itself for number 1.
QString numberedFileName(const QString &path, int number);

// Gives a file another name in the same folder and syncs the folder, so that
// the new name survives a power cut; a file under the new name is replaced.
// error, when given, receives the reason of a failure.
bool renameDurably(const QString &from, const QString &to, QString *error = nullptr);

// As renameDurably, but only while nothing has the new name: where something
// has, it returns false with taken set, and replaces nothing.
bool renameDurablyAsNew(const QString &from, const QString &to, bool *taken, QString *error = nullptr);
