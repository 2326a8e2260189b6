// The datapoint table of the simulated appliances (the source file, copied
// over the live file at the first access, then read). Every table read is
// written out and reads back the same; each value is looked up as the bus
// access looks it up; and the own node id found is a node whose device type
// entry is in the table.

#include "bus/simulation_helper.h"
#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "fuzzprocess.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

// A value text as the bytes it stands for: hexadecimal digits, blanks between.
QByteArray valueBytes(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return QByteArray::fromHex(QByteArray::fromStdString(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietFuzzProcess();
    static FuzzFile source("simulation-source");
    static QTemporaryDir directory;
    FUZZ_CHECK(directory.isValid());

    // A helper of its own per input: the copy to the live file is made once.
    simulation_helper helper(source.write(data, size).toStdString(),
                             directory.filePath(QStringLiteral("live.csv")).toStdString());
    const simulation_helper::Table table = helper.readCSVFile();

    bool formatRecord = false;
    for (const auto &node : table) {
        for (const auto &object : node.second) {
            for (const auto &entry : object.second) {
                const std::string &value = entry.second.first;
                const std::string &description = entry.second.second;
                FUZZ_CHECK(value.find_first_of(",\n") == std::string::npos);
                FUZZ_CHECK(description.find_first_of(",\n") == std::string::npos);
                // No field longer than a datapoint's value can be is taken.
                FUZZ_CHECK(value.size() < 3 * 65535 && description.size() < 3 * 65535);
                formatRecord = formatRecord || (node.first == 0 && object.first == 0 && entry.first == 0);
            }
        }
    }
    FUZZ_CHECK(helper.checkFormat() == formatRecord);

    // Looked up as the bus access does: only in a table with its format record.
    int lookups = 0;
    for (const auto &node : table) {
        for (const auto &object : node.second) {
            for (const auto &entry : object.second) {
                if (++lookups > 64)
                    break;
                QByteArray bytes;
                FUZZ_CHECK(helper.parseByteArray(node.first, object.first, entry.first, &bytes) == formatRecord);
                if (formatRecord)
                    FUZZ_CHECK(bytes == valueBytes(entry.second.first));
            }
        }
    }

    const uint8_t own = helper.getOwnNodeId(size > 0 ? data[0] : 0);
    if (own != 0) {
        const auto node = table.find(own);
        FUZZ_CHECK(node != table.end());
        const auto identity = node->second.find(0x2001);
        FUZZ_CHECK(identity != node->second.end() && identity->second.count(2) == 1);
    }

    // Written out, the same table reads back, also by a reader that did not
    // write it (one that starts from the written file as its source).
    FUZZ_CHECK(helper.writeCSVFile(table));
    FUZZ_CHECK(helper.readCSVFile() == table);
    simulation_helper reader(directory.filePath(QStringLiteral("live.csv")).toStdString(),
                             directory.filePath(QStringLiteral("reader.csv")).toStdString());
    FUZZ_CHECK(reader.readCSVFile() == table);
    return 0;
}
