#pragma once

#include <QString>

#include <cstdarg>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

// Syslog numbering.
namespace LogLevel {
enum : int {
    Emergency = 0,
    Alert = 1,
    Critical = 2,
    Error = 3,
    Warning = 4,
    Notice = 5,
    Info = 6,
    Debug = 7,
};
}

// The process-wide log: one line per call on standard output. A message's
// line feeds are dropped and its other control bytes written escaped, "\x1B"
// for an escape character, so that what a message quotes (a file's line, a
// peer's text) can neither end the line nor hide or colour a part of it.
class Logger
{
public:
    static Logger &instance();

    void logf(const char *file, const char *function, int line, int level, const char *format, ...)
        __attribute__((format(printf, 6, 7)));
    // The text is the message as it stands; it is not a format.
    void log(const char *file, const char *function, int line, int level, const QString &text);
    // The same with bytes of any value, a NUL included.
    void logText(const char *file, const char *function, int line, int level, std::string_view text);
    static void logfDefault(const char *file, const char *function, int line, int level, const char *format, ...)
        __attribute__((format(printf, 5, 6)));
    void vlogf(const char *file, const char *function, int line, int level, const char *format, va_list args);

    static std::string timestamp();
    static std::string levelLabel(int level);
    static std::string baseName(const char *path);
    // The text with its control bytes written escaped; line feeds are kept
    // or dropped.
    static std::string escaped(std::string_view text, bool keepLineFeeds);

private:
    Logger() = default;
    // The first bytes of the buffer are the message.
    void writeLine(const char *file, const char *function, int line, int level, size_t length);

    char m_buffer[1024] = {};
};

// A stream-style log line, written when the object goes out of scope.
class LogStream
{
public:
    explicit LogStream(int level = LogLevel::Debug);
    ~LogStream();
    LogStream(const LogStream &) = delete;
    LogStream &operator=(const LogStream &) = delete;

    LogStream &operator<<(const QString &text);
    template <typename T>
    LogStream &operator<<(const T &value)
    {
        m_text << value;
        return *this;
    }

    void flush();

private:
    int m_level;
    std::ostringstream m_text;
    bool m_flushed = false;
};

#define LOGF(level, ...) Logger::logfDefault(__FILE__, __func__, __LINE__, (level), __VA_ARGS__)
// For messages that name another source unit than the file they are written in.
#define LOGF_FROM(source, level, ...) Logger::logfDefault((source), __func__, __LINE__, (level), __VA_ARGS__)
#define LOGQ(level, text) Logger::instance().log(__FILE__, __func__, __LINE__, (level), (text))
// A message of bytes as they stand (std::string_view), not a format.
#define LOGT(level, text) Logger::instance().logText(__FILE__, __func__, __LINE__, (level), (text))
