#include "bus/simulation_helper.h"

#include "foundation/backgroundthread.h"
#include "foundation/durablefile.h"
#include "foundation/logger.h"

#include <QFileInfo>
#include <QString>

#include <QSystemSemaphore>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char *kWhiteSpace = " \t\n\v\f\r";
constexpr uint16_t kDeviceTypeIndex = 0x2001;
constexpr uint8_t kDeviceTypeSubIndex = 2;
// A device type is at most 32 bits wide.
constexpr int kMaxDeviceTypeBytes = 4;

QSystemSemaphore &datapointSemaphore()
{
    // Never destroyed: Qt removes a System V semaphore together with the
    // handle that created it, even while other processes are still using it.
    static auto *semaphore = new QSystemSemaphore(QStringLiteral("CanDatapoints"), 1, QSystemSemaphore::Open);
    return *semaphore;
}

// Holds the cross-process semaphore for its scope. Nested scopes of one thread
// share the outer hold, so that a read-modify-write can run as one section.
class SimulationFileLock
{
public:
    SimulationFileLock()
    {
        if (s_depth++ == 0)
            m_acquired = datapointSemaphore().acquire();
    }
    ~SimulationFileLock()
    {
        if (--s_depth == 0 && m_acquired)
            datapointSemaphore().release();
    }
    SimulationFileLock(const SimulationFileLock &) = delete;
    SimulationFileLock &operator=(const SimulationFileLock &) = delete;

private:
    static thread_local int s_depth;
    bool m_acquired = false;
};

thread_local int SimulationFileLock::s_depth = 0;

// A number field: white space around it is allowed; anything else that is
// not entirely an int reads as 0, and *ok says so. Base 16 accepts an
// optional "0x".
int toInt(std::string_view field, int base, bool *ok)
{
    *ok = false;
    const size_t first = field.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return 0;
    field = field.substr(first, field.find_last_not_of(kWhiteSpace) - first + 1);
    bool negative = false;
    if (field.front() == '+' || field.front() == '-') {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (base == 16 && field.size() > 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X'))
        field.remove_prefix(2);
    long long value = 0;
    const char *end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, value, base);
    if (field.empty() || result.ec != std::errc() || result.ptr != end)
        return 0;
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return 0;
    *ok = true;
    return int(value);
}

// The first five fields of a line; returns how many there are, at most five.
size_t splitFields(std::string_view line, std::string_view (&fields)[5])
{
    size_t count = 0;
    while (count < 5) {
        const size_t comma = line.find(',');
        fields[count++] = line.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return count;
}

std::string toHexUpper(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%X", value);
    return text;
}

// The file's whole content; false, and why in *error, when it cannot be
// opened.
bool readWholeFile(const std::string &path, std::string *content, int *error = nullptr)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        if (error)
            *error = errno;
        return false;
    }
    char buffer[16384];
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0)
        content->append(buffer, size_t(in.gcount()));
    return true;
}

// A line that ends in CR LF is the line without the CR (nor any CR before
// it), and so is a last line that ends in CR: a file written with such line
// ends is read, and copied, with line feeds alone.
void dropCarriageReturnsOfLineEnds(std::string &content)
{
    size_t kept = 0;
    for (const char c : content) {
        if (c == '\n') {
            while (kept > 0 && content[kept - 1] == '\r')
                --kept;
        }
        content[kept++] = c;
    }
    while (kept > 0 && content[kept - 1] == '\r')
        --kept;
    content.resize(kept);
}

// Bytes as the file writes them: two upper-case hexadecimal digits each,
// separated by blanks.
std::string bytesText(const QByteArray &bytes)
{
    std::string value;
    for (int i = 0; i < bytes.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof(byte), "%02X", unsigned(uint8_t(bytes.at(i))));
        if (i > 0)
            value += ' ';
        value += byte;
    }
    return value;
}

bool hasFormatRecord(const simulation_helper::Table &table)
{
    const auto node = table.find(0);
    if (node == table.end())
        return false;
    const auto index = node->second.find(0);
    return index != node->second.end() && index->second.count(0) > 0;
}

// What can be wrong with a row of a simulation file.
enum RowFault { TooFewFields, NotANumber, TooLong, NotHexBytes, CutShort, RowFaultKinds, NoFault = RowFaultKinds };

// The longest value text a datapoint can have: 65535 bytes (the most one
// carries), two digits and a blank each. No field is longer.
constexpr size_t kMaxFieldLength = 3 * 65535 - 1;

// A field as a log line quotes it: its start only, when it is long.
std::string quoted(std::string_view field)
{
    constexpr size_t kShown = 40;
    return '"' + std::string(field.substr(0, kShown)) + (field.size() > kShown ? "...\"" : "\"");
}

bool isHexBytesText(std::string_view value)
{
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return std::isxdigit(uint8_t(c)) || (c != '\0' && std::strchr(kWhiteSpace, c)); });
}

// The faults of one reading of a file, each kind logged once: at its first
// line, with how many more lines have it.
class RowFaults
{
public:
    template <typename Text>
    void note(RowFault kind, int line, const Text &text)
    {
        Seen &seen = m_seen[kind];
        if (seen.line == 0) {
            seen.line = line;
            seen.text = text();
        } else {
            ++seen.more;
        }
    }

    // The log lines, in the order of their lines.
    std::vector<std::string> lines() const
    {
        std::array<const Seen *, RowFaultKinds> order;
        for (size_t kind = 0; kind < order.size(); ++kind)
            order[kind] = &m_seen[kind];
        std::stable_sort(order.begin(), order.end(), [](const Seen *a, const Seen *b) { return a->line < b->line; });
        std::vector<std::string> text;
        for (const Seen *seen : order) {
            if (seen->line == 0)
                continue;
            text.push_back("line " + std::to_string(seen->line) + ": " + seen->text);
            if (seen->more > 0)
                text.back() += " (and " + std::to_string(seen->more) + " more such line(s))";
        }
        return text;
    }

private:
    struct Seen
    {
        int line = 0;
        std::string text;
        int more = 0;
    };
    std::array<Seen, RowFaultKinds> m_seen{};
};

// Takes one line (leading white space removed) into the table as the format
// says, or leaves it out; says what is wrong with it. The header line, the
// first one whose three number fields are all words, is the format record.
RowFault readRow(std::string_view line, bool headerPossible, simulation_helper::Table &table, std::string *fault)
{
    std::string_view fields[5];
    const size_t count = splitFields(line, fields);
    // A description ends its line when written, where a CR would read as
    // the line end's: one before further fields goes as well.
    while (count > 4 && !fields[4].empty() && fields[4].back() == '\r')
        fields[4].remove_suffix(1);
    if (count < 4) {
        *fault = std::to_string(count) + " field(s), a datapoint needs four; left out";
        return TooFewFields;
    }
    static const char *const textNames[] = {"value", "description"};
    for (size_t i = 3; i < count; ++i) {
        if (fields[i].size() > kMaxFieldLength) {
            *fault = std::string("the ") + textNames[i - 3] + " is " + std::to_string(fields[i].size()) +
                     " characters long, more than any datapoint holds; left out";
            return TooLong;
        }
    }
    bool ok[3] = {};
    const auto nodeKey = uint8_t(toInt(fields[0], 10, &ok[0]) & 0xFF);
    const auto index = uint16_t(toInt(fields[1], 16, &ok[1]) & 0xFFFF);
    const auto subIndex = uint8_t(toInt(fields[2], 10, &ok[2]) & 0xFF);
    const bool header = headerPossible && !ok[0] && !ok[1] && !ok[2];
    if (!header && !(ok[0] && ok[1] && ok[2])) {
        static const char *const names[] = {"node key", "object index", "sub-index"};
        std::string wrong;
        for (int i = 0; i < 3; ++i) {
            if (ok[i])
                continue;
            wrong += wrong.empty() ? "" : ", ";
            wrong += std::string(names[i]) + " " + quoted(fields[i]);
        }
        *fault = wrong + " not a number; left out";
        return NotANumber;
    }
    table[nodeKey][index][subIndex] =
        simulation_helper::Entry(std::string(fields[3]), count > 4 ? std::string(fields[4]) : std::string());
    // The format record's value is no datapoint's.
    const bool formatRecord = nodeKey == 0 && index == 0 && subIndex == 0;
    if (!formatRecord && !isHexBytesText(fields[3])) {
        *fault = "value " + quoted(fields[3]) + " is not hexadecimal bytes; only its hexadecimal digits are read";
        return NotHexBytes;
    }
    return NoFault;
}

} // namespace

bool simulation_helper::FileInfo::operator==(const FileInfo &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

simulation_helper::simulation_helper(std::string sourceFile, std::string liveFile)
    : QObject(nullptr)
    , m_sourceFile(std::move(sourceFile))
    , m_liveFile(std::move(liveFile))
{}

uint8_t simulation_helper::makeNodeKey(uint8_t line, uint8_t node)
{
    return uint8_t(line * 128 + (node & 0x7F));
}

simulation_helper::FileInfo simulation_helper::fileInfo(const std::string &path)
{
    FileInfo info;
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0)
        return info;
    info.exists = true;
    info.device = status.st_dev;
    info.inode = status.st_ino;
    info.size = status.st_size;
    info.modified = status.st_mtim;
    info.changed = status.st_ctim;
    return info;
}

simulation_helper::FileInfo simulation_helper::liveFileInfo() const
{
    return fileInfo(m_liveFile);
}

// Replaces a file whole and durably: a reader never sees it half written, a
// failed write leaves it unchanged, and a power cut leaves the old or the new
// contents. Called with the semaphore held; what a write cut short leaves
// behind goes at the next start.
bool simulation_helper::replaceFile(const std::string &path, const std::string &content)
{
    DurableFile durable(QString::fromStdString(path));
    return durable.open() && durable.write(content.data(), qint64(content.size())) && durable.commit();
}

simulation_helper::Start simulation_helper::start(const std::string &sourceFile, const std::string &liveFile,
                                                  const std::function<bool(Table &)> &adjust)
{
    // Only the start itself holds the other processes off, so that what a
    // write cut short left of the live file can go: no write is under way.
    SimulationFileLock lock;
    DurableFile::removeLeftovers({QString::fromStdString(liveFile)});
    Start result;
    std::string content;
    result.sourceOpened = readWholeFile(sourceFile, &content, &result.sourceError);
    dropCarriageReturnsOfLineEnds(content);
    // The table is the source's: the live file about to be written holds it,
    // so it need not be read back. A fault is the source's, at its line.
    parseTable(content, result.table, sourceFile);
    if (adjust && hasFormatRecord(result.table) && adjust(result.table))
        content = tableText(result.table);
    result.empty = content.empty();
    // Each run starts from the source; without a usable source the live file
    // is emptied. A live file that holds that text already stays as it is.
    std::string live;
    const bool unchanged = readWholeFile(liveFile, &live) && live == content;
    result.liveWritten = unchanged || replaceFile(liveFile, content);
    if (result.liveWritten)
        result.written = fileInfo(liveFile);
    else
        result.table.clear(); // Whatever the live file holds is read as usual.
    return result;
}

namespace {

// The start run ahead, until a helper of its files takes it. The thread goes
// first at exit, waited for, before what it writes.
struct StartAhead
{
    std::mutex mutex;
    std::string sourceFile;
    std::string liveFile;
    simulation_helper::Start result;
    BackgroundThread thread;
};

StartAhead &startRunAhead()
{
    static StartAhead ahead;
    return ahead;
}

} // namespace

bool simulation_helper::startAhead(std::string sourceFile, std::string liveFile,
                                   std::function<bool(Table &)> adjust)
{
    StartAhead &ahead = startRunAhead();
    std::lock_guard<std::mutex> guard(ahead.mutex);
    if (ahead.thread.pending())
        return false;
    ahead.sourceFile = sourceFile;
    ahead.liveFile = liveFile;
    // Read only once the thread has been waited for.
    Start *result = &ahead.result;
    return ahead.thread.start([result, sourceFile = std::move(sourceFile), liveFile = std::move(liveFile),
                               adjust = std::move(adjust)] { *result = start(sourceFile, liveFile, adjust); });
}

void simulation_helper::checkFile(const std::function<bool(Table &)> &adjust)
{
    // Asked before each access: only the first one does something.
    if (m_firstAccessDone)
        return;
    m_firstAccessDone = true;

    Start result;
    bool taken = false;
    {
        StartAhead &ahead = startRunAhead();
        std::lock_guard<std::mutex> guard(ahead.mutex);
        if (ahead.thread.pending() && ahead.sourceFile == m_sourceFile && ahead.liveFile == m_liveFile) {
            ahead.thread.finish();
            result = std::exchange(ahead.result, Start());
            taken = true;
        }
    }
    if (!taken)
        result = start(m_sourceFile, m_liveFile, adjust);

    m_table = std::move(result.table);
    m_lastRead = result.liveWritten ? result.written : FileInfo();
    // The name as a user finds the file, wherever the program was started.
    const std::string source = QFileInfo(QString::fromStdString(m_sourceFile)).absoluteFilePath().toStdString();
    if (!result.sourceOpened)
        LOGF(LogLevel::Critical, "Cannot open source simulation file %s (%s): the simulation has no datapoints",
             source.c_str(), result.sourceError != 0 ? std::strerror(result.sourceError) : "cannot be read");
    else if (!result.liveWritten)
        LOGF(LogLevel::Critical, "Cannot open live simulation file %s", m_liveFile.c_str());
    else if (result.empty)
        LOGF(LogLevel::Critical, "Source simulation file %s is empty: the simulation has no datapoints",
             source.c_str());
    // That line says why the live file has no format record; every access
    // while the file stays so need not say it again.
    m_emptiedAtStart = result.liveWritten && result.empty ? result.written : FileInfo();
}

bool simulation_helper::formatFaultSaid() const
{
    return m_emptiedAtStart.exists && m_lastRead == m_emptiedAtStart;
}

const simulation_helper::Table &simulation_helper::readCSVFile()
{
    checkFile();
    const FileInfo info = liveFileInfo();
    if (!m_table.empty() && info.exists && info == m_lastRead)
        return m_table;

    SimulationFileLock lock;
    m_table.clear();
    std::string content;
    if (!readWholeFile(m_liveFile, &content))
        LOGF(LogLevel::Error, "Unable to open live simulation file %s", m_liveFile.c_str());
    else
        parseTable(content, m_table, m_liveFile);
    m_lastRead = info;
    return m_table;
}

void simulation_helper::parseTable(std::string_view rest, Table &table, const std::string &fileName)
{
    RowFaults faults;
    bool headerPossible = true;
    int lineNumber = 0;
    while (!rest.empty()) {
        ++lineNumber;
        const size_t end = rest.find('\n');
        const bool lineEnded = end != std::string_view::npos;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(lineEnded ? end + 1 : rest.size());
        // A CR LF line end, or a CR the file ends with, is no part of the line.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const size_t start = line.find_first_not_of(kWhiteSpace);
        if (start == std::string_view::npos)
            continue;
        line.remove_prefix(start);
        std::string fault;
        const RowFault kind = readRow(line, headerPossible, table, &fault);
        headerPossible = false;
        // Whatever else is wrong with the last line may come of the cut.
        if (!lineEnded)
            faults.note(CutShort, lineNumber, [&] {
                return "the file ends within this line, which may have been cut short; " +
                       (kind == NoFault ? std::string("read as it stands") : fault);
            });
        else if (kind != NoFault)
            faults.note(kind, lineNumber, [&] { return fault; });
    }
    // Written as they stand: a row's field may hold any byte, a NUL too.
    for (const std::string &fault : faults.lines())
        LOGT(LogLevel::Warning, fileName + ' ' + fault);
}

std::string simulation_helper::tableText(const Table &table)
{
    std::string content;
    for (const auto &node : table) {
        for (const auto &index : node.second) {
            for (const auto &subIndex : index.second) {
                content += std::to_string(unsigned(node.first));
                content += ",0x";
                content += toHexUpper(index.first);
                content += ',';
                content += std::to_string(unsigned(subIndex.first));
                content += ',';
                content += subIndex.second.first;
                content += ',';
                content += subIndex.second.second;
                content += '\n';
            }
        }
    }
    return content;
}

bool simulation_helper::writeCSVFile(const Table &table)
{
    SimulationFileLock lock;
    if (!replaceFile(m_liveFile, tableText(table))) {
        // The cached table still describes the file, which is unchanged.
        LOGF(LogLevel::Error, "Unable to open file");
        return false;
    }
    // The file now holds the table: it is kept, and read again only once
    // another process has changed the file.
    if (&table != &m_table)
        m_table = table;
    m_lastRead = liveFileInfo();
    return true;
}

bool simulation_helper::checkFormat()
{
    return hasFormatRecord(readCSVFile());
}

bool simulation_helper::parseByteArray(uint8_t nodeKey, uint16_t index, uint8_t subIndex, QByteArray *destination)
{
    // One reading serves the format check and the lookup.
    const Table &table = readCSVFile();
    if (!hasFormatRecord(table)) {
        if (!formatFaultSaid())
            LOGF(LogLevel::Critical, "CAN Datapoint simulation file is incorrectly formatted!");
        return false;
    }
    const auto node = table.find(nodeKey);
    if (node == table.end())
        return false;
    const auto object = node->second.find(index);
    if (object == node->second.end())
        return false;
    const auto entry = object->second.find(subIndex);
    if (entry == object->second.end() || !destination)
        return false;
    std::string digits = entry->second.first;
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    *destination = QByteArray::fromHex(QByteArray::fromStdString(digits));
    return true;
}

// Sets one value text and rewrites the file. Called with the semaphore held
// and the table just read from the file, so that no change of another process
// made since is overwritten.
bool simulation_helper::modifyValue(uint8_t nodeKey, uint16_t index, uint8_t subIndex, const std::string &value)
{
    readCSVFile();
    // Changed in place (the table can be large); undone when the file stays as it was.
    SubIndexMap &object = m_table[nodeKey][index];
    const auto existing = object.find(subIndex);
    const bool existed = existing != object.end();
    const std::string previous = existed ? existing->second.first : std::string();
    // The file already holds the value: nothing to write.
    if (!setText(m_table, nodeKey, index, subIndex, value))
        return true;
    if (writeCSVFile(m_table))
        return true;

    if (existed) {
        object[subIndex].first = previous;
    } else {
        object.erase(subIndex);
        if (object.empty()) {
            m_table[nodeKey].erase(index);
            if (m_table[nodeKey].empty())
                m_table.erase(nodeKey);
        }
    }
    return false;
}

bool simulation_helper::setByteArrayVal(uint8_t nodeKey, uint16_t index, uint8_t subIndex, const QByteArray &bytes)
{
    // Read and written as one section: a change of another process is read
    // first (the file's identity tells), and none comes in between.
    SimulationFileLock lock;
    if (!checkFormat()) {
        if (!formatFaultSaid())
            LOGF(LogLevel::Critical, "CAN Datapoint simulation file is incorrectly formatted!");
        return false;
    }
    return modifyValue(nodeKey, index, subIndex, bytesText(bytes));
}

bool simulation_helper::setBytes(Table &table, uint8_t nodeKey, uint16_t index, uint8_t subIndex,
                                 const QByteArray &bytes)
{
    return setText(table, nodeKey, index, subIndex, bytesText(bytes));
}

bool simulation_helper::setText(Table &table, uint8_t nodeKey, uint16_t index, uint8_t subIndex,
                                const std::string &value)
{
    SubIndexMap &object = table[nodeKey][index];
    const auto existing = object.find(subIndex);
    if (existing == object.end()) {
        object.emplace(subIndex, Entry(value, std::string()));
        return true;
    }
    if (existing->second.first == value)
        return false;
    existing->second.first = value;
    return true;
}

bool simulation_helper::setStringVal(uint8_t nodeKey, uint16_t index, uint8_t subIndex, const std::string &value)
{
    SimulationFileLock lock;
    return modifyValue(nodeKey, index, subIndex, value);
}

uint8_t simulation_helper::getOwnNodeId(int deviceType)
{
    return ownNodeId(readCSVFile(), deviceType);
}

uint8_t simulation_helper::ownNodeId(const Table &table, int deviceType)
{
    uint8_t result = 0;
    for (const auto &node : table) {
        const auto object = node.second.find(kDeviceTypeIndex);
        if (object == node.second.end())
            continue;
        const auto entry = object->second.find(kDeviceTypeSubIndex);
        if (entry == object->second.end())
            continue;
        const std::string &text = entry->second.first;
        // Bytes as two digits each, three characters apart, least significant first.
        long long number = 0;
        bool matches = true;
        int byteCount = 0;
        for (size_t position = 0; position < text.size(); position += 3, ++byteCount) {
            if (byteCount == kMaxDeviceTypeBytes) {
                matches = false;
                break;
            }
            const std::string pair = text.substr(position, 2);
            char *end = nullptr;
            const long byte = std::strtol(pair.c_str(), &end, 16);
            if (end == pair.c_str()) {
                LOGF(LogLevel::Critical, "Could not parse data in CSV file for node:%u, idx:%x, subIdx:%u, val:%s",
                     unsigned(node.first), unsigned(kDeviceTypeIndex), unsigned(kDeviceTypeSubIndex), text.c_str());
                matches = false;
                break;
            }
            number += byte * (1LL << (8 * byteCount));
        }
        if (matches && number == deviceType)
            result = node.first;
    }
    return result;
}
