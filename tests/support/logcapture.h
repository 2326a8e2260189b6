#pragma once

#include <QString>
#include <QStringList>

// Captures what the process writes on standard output (the log) for as long as
// it lives, so tests can check the log lines the code under test writes. Qt
// Test's failure reports written meanwhile go on to the real output at the end.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QString text() const;
    QStringList lines() const;
    // Lines holding the text, in order.
    QStringList linesContaining(const QString &needle) const;
    bool contains(const QString &needle) const { return text().contains(needle); }
    int count(const QString &needle) const { return text().count(needle); }
    // Forgets what was captured so far.
    void clear();

private:
    int m_savedFd = -1;
    int m_fileFd = -1;
};

// Strips the ANSI colour sequences out of a log line.
QString stripAnsi(QString line);

// The log as "LEVEL function: message" lines.
QStringList logEntries(const LogCapture &log);
