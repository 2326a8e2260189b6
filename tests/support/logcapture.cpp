/*
 * Redirects standard output into an unlinked temporary file for as long as the capture lives, and
 * reads it back with positional reads. The destructor restores the saved descriptor and replays Qt
 * Test's failure blocks. logEntries strips colour codes and parses each log line into level,
 * function and message.
 */
#include "logcapture.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

LogCapture::LogCapture()
{
    std::fflush(stdout);
    char path[] = "/tmp/tavrino-log-XXXXXX";
    m_fileFd = mkstemp(path);
    if (m_fileFd < 0)
        std::abort();
    // Unlinked at once, the file is reachable only through its descriptor and goes when that is
    // closed.
    unlink(path);
    m_savedFd = dup(STDOUT_FILENO);
    dup2(m_fileFd, STDOUT_FILENO);
}

LogCapture::~LogCapture()
{
    std::fflush(stdout);
    // Qt Test reports on standard output too: a check that fails while a
    // capture is alive would otherwise leave no trace in the test's output.
    const QStringList captured = lines();
    dup2(m_savedFd, STDOUT_FILENO);
    close(m_savedFd);
    close(m_fileFd);
    bool incident = false;
    // A block starts at a FAIL! or XPASS line and runs over the following lines that start with a
    // space; any other line ends it.
    for (const QString &line : captured) {
        if (line.startsWith(QLatin1String("FAIL!")) || line.startsWith(QLatin1String("XPASS")))
            incident = true;
        else if (!line.startsWith(QLatin1Char(' ')))
            incident = false;
        if (incident)
            std::fprintf(stdout, "%s\n", qPrintable(line));
    }
    std::fflush(stdout);
}

QString LogCapture::text() const
{
    std::fflush(stdout);
    QByteArray data;
    char buffer[4096];
    off_t offset = 0;
    for (;;) {
        // pread leaves the file position, which standard output shares after dup2, where it is, so
        // later writes still append.
        const ssize_t n = pread(m_fileFd, buffer, sizeof(buffer), offset);
        if (n <= 0)
            break;
        data.append(buffer, static_cast<int>(n));
        offset += n;
    }
    return QString::fromLocal8Bit(data);
}

QStringList LogCapture::lines() const
{
    return text().split('\n', Qt::SkipEmptyParts);
}

QStringList LogCapture::linesContaining(const QString &needle) const
{
    QStringList result;
    const QStringList all = lines();
    for (const QString &line : all) {
        if (line.contains(needle))
            result << line;
    }
    return result;
}

void LogCapture::clear()
{
    std::fflush(stdout);
    if (ftruncate(m_fileFd, 0) != 0)
        std::abort();
    // Truncating does not move the shared write offset; rewinding it keeps the next write from
    // leaving a gap of zero bytes before it.
    lseek(STDOUT_FILENO, 0, SEEK_SET);
}

QString stripAnsi(QString line)
{
    static const QRegularExpression escapes(QStringLiteral("\x1b\\[[0-9;]*m"));
    return line.remove(escapes);
}

QStringList logEntries(const LogCapture &log)
{
    static const QRegularExpression line(QStringLiteral("(\\w+) +Tavrino: +\\S+:\\d+:(\\w+)\\(\\)  \\[(.*)\\]$"));
    QStringList result;
    for (const QString &raw : log.lines()) {
        const QRegularExpressionMatch match = line.match(stripAnsi(raw));
        if (match.hasMatch())
            result << match.captured(1) + ' ' + match.captured(2) + ": " + match.captured(3);
    }
    return result;
}
