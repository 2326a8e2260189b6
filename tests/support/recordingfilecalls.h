#pragma once

#include "foundation/durablefile.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Stands in for the system calls of durable file replacement while it
// exists: every call is carried out and recorded with the path it concerns.
// It can stop the sequence at a call, as a power cut would: from that call
// on nothing is carried out and every call fails. It can also leave out the
// syncs of one kind, to show that durabilityFaults() notices.
class RecordingFileCalls : public DurableFileCalls
{
public:
    struct Call
    {
        QString name; // "open", "write", "fdatasync", "fsync", "close", "rename", "renameNoReplace", "unlink"
        QString path; // the file or folder (for calls on a descriptor, the one it was opened on)
        QString target; // rename, renameNoReplace: the new name
        bool succeeded = false;
    };

    RecordingFileCalls();
    ~RecordingFileCalls() override;

    // Calls from number `index` on (0: the first) are cut off.
    void cutAt(int index) { m_cutAt = index; }
    // Syncs of this name ("fdatasync" or "fsync") succeed without being made
    // or recorded, as if the code had left them out.
    void leaveOut(const QString &name) { m_leftOut.insert(name); }

    const QList<Call> &calls() const { return m_calls; }
    bool wasCut() const { return m_cutAt >= 0 && m_count > m_cutAt; }
    // The names files were renamed to (by either kind of rename), in order.
    QStringList replaced() const;
    // One line a call, for failure messages.
    QString describe() const;

    int open(const char *path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void *data, size_t size) override;
    int fdatasync(int fd) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char *from, const char *to) override;
    int renameNoReplace(const char *from, const char *to) override;
    int unlink(const char *path) override;

private:
    bool cut();
    // A sync carried out by the system's call of that kind.
    int sync(const QString &name, int fd, const std::function<int()> &call);
    template <typename Result>
    Result record(const QString &name, const QString &path, Result result, const QString &target = QString());

    QList<Call> m_calls;
    QHash<int, QString> m_openFiles;
    QSet<QString> m_leftOut;
    int m_cutAt = -1;
    int m_count = 0;
};

// What in the recorded calls breaks the durable replacement of a file: for
// every rename (of either kind), a temporary file in the target's folder whose last write was
// followed by a successful fdatasync or fsync of it before the rename, and
// after the rename a successful fsync of the target's folder. Empty when
// nothing does.
QStringList durabilityFaults(const QList<RecordingFileCalls::Call> &calls);
