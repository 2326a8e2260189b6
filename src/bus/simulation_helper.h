#pragma once

#include <QByteArray>
#include <QObject>

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// Keeps the datapoints of simulated appliances in two CSV files: a source
// file with the prepared starting state and a live file that running programs
// read and write. The source is copied over the live file once, at the first
// access. Without a source, or with an empty one, the live file is emptied,
// and one log line names the source; the accesses that then fail do not each
// add that the file has no format record. Every file access runs under the
// system semaphore "CanDatapoints", so other processes may read and change
// the live file at the same time.
//
// One datapoint a line: node key, hexadecimal object index, sub-index, value
// as hexadecimal bytes separated by blanks, optional description. A table is
// only usable when it holds the format record (node key 0, index 0, sub-index
// 0); a header line whose first three fields are not numbers counts as it.
// A row with fewer than four fields, with a number field that is no number,
// or with a value or description longer than any datapoint's is left out of
// the table, and so of every rewrite; a value that is not hexadecimal bytes
// is kept as written. Each kind of fault is logged once a reading, naming
// the file read and the first line that has it (and how many more do); so is
// a last line the file ends within, which may have been cut short. A line
// that ends in CR LF is read without its CR, and the live file made from a
// source with such line ends has line feeds alone.
//
// The live file is replaced whole and durably at each change; a write of the
// value a datapoint already has writes nothing. What a write cut short left
// beside it goes at the start. The parsed table is kept
// across this helper's own writes and parsed again only when the file's
// identity (device, inode, size, times) shows that another process changed
// it.
class simulation_helper : public QObject
{
    Q_OBJECT
public:
    // (value text, description text)
    using Entry = std::pair<std::string, std::string>;
    using SubIndexMap = std::map<uint8_t, Entry>;
    using IndexMap = std::map<uint16_t, SubIndexMap>;
    using Table = std::map<uint8_t, IndexMap>;

    // Identity of the live file as last read: a rewrite replaces the file, so
    // device and inode change with it even within one time-stamp tick.
    struct FileInfo
    {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const FileInfo &other) const;
    };
    // What the first access found and did: the table the live file holds and
    // the live file's identity once written.
    struct Start
    {
        Table table;
        FileInfo written;
        bool sourceOpened = false;
        // Why the source could not be opened (errno), 0 when not known.
        int sourceError = 0;
        bool liveWritten = false;
        bool empty = false;
    };

    simulation_helper(std::string sourceFile, std::string liveFile);

    // Copies the source over the live file at the first call; later calls do
    // nothing. A given adjust may change the source's table before the copy
    // (only a table with its format record is given to it): when it says it
    // changed something, the live file is that table, so that a start with
    // values of its own writes the file once.
    void checkFile(const std::function<bool(Table &)> &adjust = nullptr);
    // Runs that first-call copy for these files on a thread of its own, ahead
    // of the helper that will need it: the first checkFile() of a helper of
    // the same files waits for it and takes its table over instead of copying
    // again. Only one start runs ahead at a time; false when one is already
    // waiting to be taken.
    static bool startAhead(std::string sourceFile, std::string liveFile,
                           std::function<bool(Table &)> adjust = nullptr);
    // The live file's table, parsed again only when another process has
    // changed the file. The reference is valid until the next operation of
    // this helper.
    const Table &readCSVFile();
    // Replaces the live file with the table, which becomes the one kept;
    // false when it could not be written.
    bool writeCSVFile(const Table &table);
    bool checkFormat();

    bool parseByteArray(uint8_t nodeKey, uint16_t index, uint8_t subIndex, QByteArray *destination);
    bool setByteArrayVal(uint8_t nodeKey, uint16_t index, uint8_t subIndex, const QByteArray &bytes);
    bool setStringVal(uint8_t nodeKey, uint16_t index, uint8_t subIndex, const std::string &value);
    // The highest node key whose device type (0x2001 sub-index 2) equals the
    // given one; 0 when none does.
    uint8_t getOwnNodeId(int deviceType);

    // Line times 128 plus the node's low 7 bits, modulo 256.
    static uint8_t makeNodeKey(uint8_t line, uint8_t node);
    // getOwnNodeId() of a table.
    static uint8_t ownNodeId(const Table &table, int deviceType);
    // Sets the value of a datapoint in a table as the file writes bytes (two
    // upper-case hexadecimal digits each, blank-separated); a new datapoint
    // has no description. False when it already had that value.
    static bool setBytes(Table &table, uint8_t nodeKey, uint16_t index, uint8_t subIndex, const QByteArray &bytes);

private:
    FileInfo liveFileInfo() const;
    // The file's text of a table, a line a datapoint.
    static std::string tableText(const Table &table);
    // Sets the value text of a datapoint in a table, a new one without
    // description; false when it already had that text.
    static bool setText(Table &table, uint8_t nodeKey, uint16_t index, uint8_t subIndex, const std::string &value);
    // The first access for the files: the source's table, adjusted, becomes
    // the live file, which is left as it is when it holds that text already.
    static Start start(const std::string &sourceFile, const std::string &liveFile,
                       const std::function<bool(Table &)> &adjust);
    static FileInfo fileInfo(const std::string &path);
    static bool replaceFile(const std::string &path, const std::string &content);
    // Parses the content into the table, a line a datapoint; the log names
    // the file the content is of.
    static void parseTable(std::string_view content, Table &table, const std::string &fileName);
    bool modifyValue(uint8_t nodeKey, uint16_t index, uint8_t subIndex, const std::string &value);
    // Whether the live file is still the one the start emptied, having said
    // why (no source, or an empty one).
    bool formatFaultSaid() const;

    std::string m_sourceFile;
    std::string m_liveFile;
    bool m_firstAccessDone = false;
    FileInfo m_lastRead;
    FileInfo m_emptiedAtStart;
    Table m_table;
};
