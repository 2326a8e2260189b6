/*
 * Formats log messages and writes each as one line on standard output: a millisecond timestamp, a
 * level label, the plugin name, a right-aligned source location and the message in brackets with
 * control bytes escaped. The printf-style and text entries copy the message into the shared
 * m_buffer under logMutex and hand its length to writeLine, which builds and flushes the line
 * while the lock is still held. LogStream collects streamed text and writes it once, on flush() or
 * destruction, without a location and keeping its line breaks.
 */
#include "foundation/logger.h"

#include <QByteArray>
#include <QMutex>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Serialises every printf-style line, from formatting into the shared buffer
// until the line is flushed.
QBasicMutex logMutex;

constexpr const char *kPluginName = "Tavrino";
constexpr int kLocationWidth = 70;

} // namespace

Logger &Logger::instance()
{
    static Logger logger;
    return logger;
}

void Logger::logf(const char *file, const char *function, int line, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vlogf(file, function, line, level, format, args);
    va_end(args);
}

// Same as logf, but always on the process-wide instance.
void Logger::logfDefault(const char *file, const char *function, int line, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    instance().vlogf(file, function, line, level, format, args);
    va_end(args);
}

void Logger::log(const char *file, const char *function, int line, int level, const QString &text)
{
    // Converted to the local 8-bit encoding, then handled like formatted text.
    const QByteArray message = text.toLocal8Bit();
    logText(file, function, line, level, std::string_view(message.constData(), size_t(message.size())));
}

void Logger::logText(const char *file, const char *function, int line, int level, std::string_view text)
{
    QMutexLocker lock(&logMutex);
    // Text longer than the buffer is cut to one byte less than its size, leaving room for the
    // terminator.
    const size_t n = std::min(text.size(), sizeof(m_buffer) - 1);
    std::memcpy(m_buffer, text.data(), n);
    m_buffer[n] = '\0';
    writeLine(file, function, line, level, n);
}

void Logger::vlogf(const char *file, const char *function, int line, int level, const char *format, va_list args)
{
    QMutexLocker lock(&logMutex);
    // The length formatted, so that a NUL written by "%c" does not end the message.
    const int formatted = std::vsnprintf(m_buffer, sizeof(m_buffer), format, args);
    // vsnprintf returns the length it would have written, so a cut message is counted only up to
    // the buffer's last byte; on an encoding error the message is empty.
    const size_t n = formatted < 0 ? 0 : std::min(size_t(formatted), sizeof(m_buffer) - 1);
    if (formatted < 0)
        m_buffer[0] = '\0';
    writeLine(file, function, line, level, n);
}

std::string Logger::escaped(std::string_view text, bool keepLineFeeds)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            if (keepLineFeeds)
                result += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof(escape), "\\x%02X", unsigned(byte));
            result += escape;
        } else {
            result += c;
        }
    }
    return result;
}

// Called with the lock held and the message in the buffer.
void Logger::writeLine(const char *file, const char *function, int line, int level, size_t length)
{
    std::string location = baseName(file);
    location += ':';
    location += std::to_string(line);
    location += ':';
    location += function ? function : "";
    location += "()  ";
    // Right-aligned to 70 columns: "main.cpp:12:run()  " has 19 characters and gets 51 leading
    // spaces; longer locations are not cut.
    if (location.size() < static_cast<size_t>(kLocationWidth))
        location.insert(0, kLocationWidth - location.size(), ' ');

    std::string text = timestamp();
    text += ' ';
    text += levelLabel(level);
    text += kPluginName;
    text += ": ";
    text += location;
    text += '[';
    // Line feeds are removed, closing the gaps.
    text += escaped(std::string_view(m_buffer, length), false);
    text += "]\n";

    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string Logger::timestamp()
{
    timespec now {};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::string();
    // Nanoseconds become whole milliseconds, truncated: 42,999,999 ns prints as 042.
    const long milliseconds = now.tv_nsec / 1000000;
    tm local {};
    localtime_r(&now.tv_sec, &local);
    char date[100];
    std::strftime(date, sizeof(date), "%b %d %H:%M:%S", &local);
    char result[128];
    std::snprintf(result, sizeof(result), "[%s.%03ld]", date, milliseconds);
    return result;
}

std::string Logger::levelLabel(int level)
{
    static const char *const labels[] = {
        "\x1b[1;31mEMERGENCY  \x1b[0m", "\x1b[1;31mALERT      \x1b[0m", "\x1b[1;31mCRITICAL   \x1b[0m",
        "\x1b[31mERROR      \x1b[0m",   "\x1b[33mWARNING    \x1b[0m",   "\x1b[1mNOTICE     \x1b[0m",
        "\x1b[1mINFO       \x1b[0m",    "DEBUG      ",
    };
    // Levels 0 to 7 map to the labels above in order; any other value gets an uncoloured UNKNOWN
    // of the same width.
    if (level < 0 || level > 7)
        return "UNKNOWN    ";
    return labels[level];
}

std::string Logger::baseName(const char *path)
{
    if (!path)
        return std::string();
    // Only '/' separates, so a path with backslashes comes back whole.
    const char *slash = std::strrchr(path, '/');
    return slash ? std::string(slash + 1) : std::string(path);
}

LogStream::LogStream(int level)
    : m_level(level)
{
}

LogStream::~LogStream()
{
    // A temporary stream thus prints at the end of its full expression.
    flush();
}

LogStream &LogStream::operator<<(const QString &text)
{
    m_text << text.toUtf8().constData();
    return *this;
}

void LogStream::flush()
{
    if (m_flushed)
        return;
    m_flushed = true;
    // Levels above 7 print nothing, but the stream still counts as flushed.
    if (m_level > 7)
        return;
    std::string line = Logger::timestamp();
    line += ' ';
    line += Logger::levelLabel(m_level);
    line += kPluginName;
    line += ":\t";
    // Its line breaks stay.
    line += Logger::escaped(m_text.str(), true);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}
