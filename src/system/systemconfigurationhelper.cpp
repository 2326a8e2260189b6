/*
 * Saves, restores and exports the installation's settings files. Settings are gathered per active
 * node as (object index, sub-index) ids from descriptor tables and function-group lists, read over
 * the bus and written as CSV rows; the commissioning pair goes through DurableFile so that a
 * failed write keeps the old files. Restoring reads both files, refuses a parted pair, matches
 * saved devices to present ones by identity and writes each value to the matched address. Paths,
 * the node list and the bus handler all come from one process-wide SystemConfigurationEnvironment,
 * which setSystemConfigurationEnvironment replaces.
 */
#include "system/systemconfigurationhelper.h"

#include "bus/busqueryhandler.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"
#include "dictionary/datapointdescriptorparser.h"
#include "dictionary/datapointindexes.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/durablefile.h"
#include "foundation/logger.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <functional>
#include <tuple>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// File names in the working directory; settingsFiles lists all three.
const char *const CommissioningSettingsFile = "commissioningsettings";
const char *const NodeIdentityFile = "commissioningextrasettings";
const char *const SimulationSettingsFile = "simulationsettings";
// copyLogFilesToUsb copies only the log files whose names contain this text.
const char *const LogFileMark = "messages";

// The object and sub-index that readNodeIdentity reads the device type from.
constexpr uint16_t DeviceType = 0x2001;
constexpr uint8_t DeviceTypeSubIndex = 2;
// Read with all its sub-indexes, for the master node of each line and for each node, in the
// simulation file.
constexpr uint16_t IdentityObject = 0x1018;
constexpr uint8_t MasterNodeId = 1;

// (table, access level): parameters of the levels 3, 2, 1; for the
// simulation file then the signals (table L + 5) and counters (L + 10).
constexpr std::pair<uint8_t, uint8_t> ParameterTables[] = {{3, 3}, {2, 2}, {1, 1}};
constexpr std::pair<uint8_t, uint8_t> SimulationTables[] = {{8, 3}, {13, 3}, {7, 2}, {12, 2}, {6, 1}, {11, 1}};

// Function groups the simulation file lists for every node, whether the node
// has them or not (variant and subtype 0: the packed type is the id).
constexpr uint32_t HiddenFunctionGroups[] = {0x0208, 0x0206, 0x0205, 0x0203, 0x0202, 0x0204};

// Function-local static, built with its defaults on first use; every helper reads it on each call,
// so a replacement applies from the next call on.
SystemConfigurationEnvironment &environment()
{
    static SystemConfigurationEnvironment current;
    return current;
}

BusQueryHandler &busQueryHandler()
{
    BusQueryHandler *handler = environment().busQueryHandler;
    // The environment's handler when one is set, else the one the FunctionUnitMapper singleton
    // hands out.
    return handler ? *handler : *FunctionUnitMapper::instance()->getBusQueryHandler();
}

QList<INode *> activeNodes()
{
    // A set activeNodes function replaces the registry's list entirely; the filter below applies
    // to either.
    QList<INode *> nodes = environment().activeNodes ? environment().activeNodes()
                                                     : FunctionUnitMapper::instance()->getActiveNodes();
    // A node that left the bus since the list was made is left alone.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [](INode *node) { return !node || !node->isActive(); }),
                nodes.end());
    return nodes;
}

QString pathOf(const QString &directory, const QString &name)
{
    // QDir::filePath joins a relative name to the directory, and returns an absolute name
    // unchanged.
    return QDir(directory).filePath(name);
}

QString workingFile(const char *name)
{
    return pathOf(environment().workingDirectory, QString::fromLatin1(name));
}

// Logs what failed.
bool failed(const DurableFile &file)
{
    LOGF(LogLevel::Error, "Cannot write %s: %s", qPrintable(file.path()), qPrintable(file.errorString()));
    // Always false, so callers can return failed(file) as their own result; copyFile's final
    // expression relies on this.
    return false;
}

bool lessById(const DatapointProperties &a, const DatapointProperties &b)
{
    // Orders by object index, then sub-index; other fields play no part, so two descriptors with
    // the same id count as equal.
    return std::tie(a.objectIndex, a.subIndex) < std::tie(b.objectIndex, b.subIndex);
}

bool sameId(const DatapointProperties &a, const DatapointProperties &b)
{
    // The same key as lessById, which std::unique in saveSettingsToCSV needs to drop every
    // duplicate of the sorted list.
    return a.objectIndex == b.objectIndex && a.subIndex == b.subIndex;
}

DatapointProperties datapointId(uint16_t objectIndex, uint8_t subIndex)
{
    // Only the id is set; it is all that the sort and the CSV row read from a descriptor.
    DatapointProperties id;
    id.objectIndex = objectIndex;
    id.subIndex = subIndex;
    return id;
}

void readDescriptorTable(INode *node, uint8_t table, uint8_t accessLevel,
                         std::vector<DatapointProperties> &descriptors)
{
    // A null node, or one without a metadata point for the table, adds nothing.
    IMetaDataPoint *dataPoint = node ? node->getMetaDataPoint(DatapointIndex::DescriptorTables, table) : nullptr;
    if (!dataPoint)
        return;
    const std::vector<DatapointProperties> parsed =
        parseDatapointDescriptors(dataPoint->readRaw(nullptr, 0), accessLevel);
    // Appended, not merged: the same id may come from several tables; saveSettingsToCSV removes
    // the repeats.
    descriptors.insert(descriptors.end(), parsed.cbegin(), parsed.cend());
}

// (index, s) for s = 0 .. the count the object's sub-index 0 holds; nothing
// when that cannot be read.
void addAllSubIndexes(uint8_t line, uint8_t nodeId, BusQueryHandler &bus,
                      std::vector<DatapointProperties> &descriptors, uint16_t objectIndex)
{
    uint8_t count = 0;
    if (!bus.getVal(line, nodeId, objectIndex, 0, count))
        return;
    // An int counter, so a count of 255 still ends; a count of 3 yields sub-indexes 0, 1, 2 and 3,
    // four entries.
    for (int subIndex = 0; subIndex <= count; ++subIndex)
        descriptors.push_back(datapointId(objectIndex, uint8_t(subIndex)));
}

void addDataPointId(uint8_t line, uint8_t nodeId, BusQueryHandler &bus,
                    std::vector<DatapointProperties> &descriptors, uint16_t objectIndex, uint8_t subIndex,
                    bool isArray)
{
    // For an array object the given sub-index is ignored and every sub-index is listed.
    if (isArray)
        addAllSubIndexes(line, nodeId, bus, descriptors, objectIndex);
    else
        descriptors.push_back(datapointId(objectIndex, subIndex));
}

void addFunctionGroup(uint8_t line, uint8_t nodeId, BusQueryHandler &bus,
                      std::vector<DatapointProperties> &descriptors, uint32_t functionGroupType)
{
    for (const ObdMetaDataPoint *entry : getFunctionGroupDataPointIds(functionGroupType)) {
        // Null entries of the group's list are skipped.
        if (entry)
            addDataPointId(line, nodeId, bus, descriptors, uint16_t(entry->Index), uint8_t(entry->SubIndex),
                           entry->IsArray);
    }
}

bool writeCommissioningExtraSettings(const std::vector<NodeIdentity> &identities, QIODevice &output)
{
    bool written = true;
    for (const NodeIdentity &identity : identities) {
        const QByteArray line = nodeIdentityLine(identity);
        // The write comes before && so that every line is still written after one fails; the
        // result is false if any line came out short.
        written = output.write(line) == line.size() && written;
    }
    return written;
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    // An empty array when the file cannot be opened, so a missing file reads like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only logs: a datapoint the device does not answer now may still take the
// value.
void validateDataPoints(BusQueryHandler &bus, const ParsedSettings &settings)
{
    for (const auto &node : settings) {
        for (const auto &object : node.second) {
            for (const auto &entry : object.second) {
                std::vector<uint8_t> bytes;
                bus.getVal(uint8_t((node.first >> 7) & 1), uint8_t(node.first & 0x7F), uint16_t(object.first),
                           uint8_t(entry.first), &bytes);
                if (bytes.empty())
                    LOGF(LogLevel::Error, "error validating node %d index 0x%x subindex %d", node.first,
                         object.first, entry.first);
            }
        }
    }
}

bool applySettings(BusQueryHandler &bus, const ParsedSettings &settings, const NodeAddressMap &addresses)
{
    bool allWritten = true;
    for (const auto &node : settings) {
        // Looked up by the saved address; a saved node without a matched device is skipped, and
        // its values are written nowhere.
        const auto mapped = addresses.find(uint8_t(node.first));
        if (mapped == addresses.end())
            continue;
        // The mapped value is the present device's packed address, unpacked as above.
        const uint8_t line = uint8_t(mapped->second >> 7);
        const uint8_t nodeId = uint8_t(mapped->second & 0x7F);
        for (const auto &object : node.second) {
            for (const auto &entry : object.second) {
                // A refused write is logged and makes the result false, but the other values are
                // still written.
                if (bus.setVal(line, nodeId, uint16_t(object.first), uint8_t(entry.first), entry.second))
                    continue;
                LOGF(LogLevel::Error, "Cannot restore node %d index 0x%x subindex %d", mapped->second, object.first,
                     entry.first);
                allWritten = false;
            }
        }
    }
    return allWritten;
}

// Copies the file into the durable file's temporary file and syncs it.
// Through a link at the source's name only where it may be followed.
bool writeCopy(const QString &source, DurableFile &copy, bool followLink)
{
    // Without followLink, O_NOFOLLOW makes the open fail when the source's last path element is a
    // link.
    const int input = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (input < 0)
        return false;
    // If the temporary file cannot be opened the loop never runs, and the copy is cancelled below.
    bool written = copy.open();
    char buffer[65536];
    while (written) {
        const ssize_t count = ::read(input, buffer, sizeof buffer);
        // A read interrupted by a signal is retried.
        if (count < 0 && errno == EINTR)
            continue;
        // A read of 0 is the end of the file and means success; a negative one that is not EINTR
        // means failure.
        if (count <= 0) {
            written = count == 0;
            break;
        }
        written = copy.write(buffer, count);
    }
    ::close(input);
    // Synced only after the last byte; any failure cancels the temporary file instead.
    written = written && copy.sync();
    if (!written)
        copy.cancel();
    return written;
}

// To the first export directory, else to the second.
bool exportFile(const QString &source, const QString &name)
{
    const SystemConfigurationEnvironment &where = environment();
    const QString first = pathOf(where.firstExportDirectory, name);
    // A failure at the first directory, for instance when no stick is mounted there, tries the
    // second under the same name.
    if (copyFile(source.toStdString(), first.toStdString()))
        return true;
    const QString second = pathOf(where.secondExportDirectory, name);
    if (copyFile(source.toStdString(), second.toStdString()))
        return true;
    // Logged once, with both targets, only when both copies failed.
    LOGF(LogLevel::Error, "Cannot copy %s to %s or %s", qPrintable(source), qPrintable(first), qPrintable(second));
    return false;
}

} // namespace

void setSystemConfigurationEnvironment(SystemConfigurationEnvironment replacement)
{
    // The whole environment is replaced: any field left at its default in the replacement reverts
    // to that default.
    environment() = std::move(replacement);
}

const SystemConfigurationEnvironment &systemConfigurationEnvironment()
{
    return environment();
}

uint8_t nodeAddress(uint8_t line, uint8_t nodeId)
{
    return uint8_t(((line << 7) + (nodeId & 0x7F)) & 0xFF);
}

void collectSettingDataPoints(INode *node, BusQueryHandler &bus, std::vector<DatapointProperties> &descriptors,
                              bool simulation)
{
    if (!node)
        return;
    const uint8_t line = node->getLineId();
    const uint8_t nodeId = node->getNodeId();

    // The tables come in the format selected last, so select one first.
    uint8_t choice = 0;
    // A failed read counts as choice 0.
    if (!bus.getVal(line, nodeId, DatapointIndex::FormatChoices, 0, choice))
        choice = 0;
    uint8_t format = 0;
    // Sub-index `choice` of the object holds the format; choice 0 selects format 0 without a
    // second read.
    if (choice != 0 && !bus.getVal(line, nodeId, DatapointIndex::FormatChoices, choice, format))
        format = 0;
    // The result is not checked; the tables are read whether or not the selection took.
    bus.setVal(line, nodeId, DatapointIndex::SelectedFormat, 0, format);

    // The parameter tables for every caller; simulation adds the six further tables.
    for (const auto &table : ParameterTables)
        readDescriptorTable(node, table.first, table.second, descriptors);
    if (!simulation)
        return;
    for (const auto &table : SimulationTables)
        readDescriptorTable(node, table.first, table.second, descriptors);
}

bool saveSettingsToCSV(uint8_t line, uint8_t nodeId, std::vector<DatapointProperties> &descriptors,
                       QIODevice &output, BusQueryHandler &bus)
{
    const QByteArray marker = settingsMarkerRow();
    // The marker row comes first, even for a node without any descriptors.
    bool written = output.write(marker) == marker.size();

    // The caller's vector is sorted and deduplicated in place, so rows always come out in id order
    // whatever order the ids were collected in.
    std::sort(descriptors.begin(), descriptors.end(), lessById);
    descriptors.erase(std::unique(descriptors.begin(), descriptors.end(), sameId), descriptors.end());

    const uint8_t address = nodeAddress(line, nodeId);
    for (const DatapointProperties &descriptor : descriptors) {
        std::vector<uint8_t> value;
        // The read's result is not checked; an empty value marks a datapoint that gave nothing.
        bus.getVal(line, nodeId, descriptor.objectIndex, descriptor.subIndex, &value);
        // A row without a value would put a zero byte into the device on restore.
        if (value.empty()) {
            LOGF(LogLevel::Error, "Size of byte array is invalid, size: %d", int(value.size()));
            continue;
        }
        const QByteArray row = settingsRow(address, descriptor.objectIndex, descriptor.subIndex, value);
        written = output.write(row) == row.size() && written;
    }
    return written;
}

NodeIdentity readNodeIdentity(INode *node, BusQueryHandler &bus)
{
    NodeIdentity identity;
    // The node is dereferenced, so it must not be null; activeNodes never yields one.
    const uint8_t line = node->getLineId();
    const uint8_t nodeId = node->getNodeId();
    identity.address = nodeAddress(line, nodeId);

    uint16_t deviceType = 0;
    // When the read fails, deviceType keeps NodeIdentity's default.
    if (bus.getVal(line, nodeId, DeviceType, DeviceTypeSubIndex, deviceType))
        identity.deviceType = deviceType;

    QByteArray name = node->getDisplayName().toUtf8();
    // A name is one field of one line.
    name.replace('\r', QByteArray()).replace('\n', QByteArray());
    identity.displayName = name.toStdString();

    // Devices answer the rotary setting in one byte or in two; the low byte
    // is the setting either way.
    std::vector<uint8_t> rotary;
    // Any other length leaves the rotary setting at its default.
    if (bus.getVal(line, nodeId, DatapointIndex::RotarySwitch, 0, &rotary) &&
        (rotary.size() == 1 || rotary.size() == 2))
        identity.rotaryButtonSetting = rotary.front();
    return identity;
}

void matchNodeIdentities(const std::vector<NodeIdentity> &saved, const std::vector<NodeIdentity> &present,
                         SettingsMismatches &mismatches, NodeAddressMap &addresses)
{
    // One present device per saved one, so that two equal devices each get
    // their own settings back; a device still at its address keeps it.
    std::vector<bool> taken(present.size(), false);
    std::vector<bool> matched(saved.size(), false);
    auto take = [&](size_t s, size_t p) {
        taken[p] = true;
        matched[s] = true;
        addresses.emplace(saved[s].address, present[p].address);
    };

    for (size_t s = 0; s < saved.size(); ++s) {
        for (size_t p = 0; p < present.size(); ++p) {
            // First pass: an equal device still at the saved address. Second pass: any equal
            // device not yet taken, in list order. Saved A@5 with present A@5 and A@6 maps 5 to 5
            // and leaves A@6 over.
            if (!taken[p] && present[p].address == saved[s].address && present[p] == saved[s]) {
                take(s, p);
                break;
            }
        }
    }
    for (size_t s = 0; s < saved.size(); ++s) {
        if (matched[s])
            continue;
        for (size_t p = 0; p < present.size() && !matched[s]; ++p) {
            if (!taken[p] && present[p] == saved[s])
                take(s, p);
        }
        // A saved device without an equal present device is reported by its display name.
        if (!matched[s])
            mismatches.emplace(MissingDevice, saved[s].displayName);
    }

    // Extra devices are reported only when at least as many are present as were saved; with three
    // saved and two present, an unmatched present device goes unreported.
    if (saved.size() > present.size())
        return;
    for (size_t p = 0; p < present.size(); ++p) {
        if (!taken[p])
            mismatches.emplace(ExtraDevice, present[p].displayName);
    }
}

bool saveCommissioningSettings()
{
    DurableFile settingsFile(workingFile(CommissioningSettingsFile));
    DurableFile identityFile(workingFile(NodeIdentityFile));
    // Both files are opened before any bus traffic, so a file that cannot be opened stops the save
    // before anything is read or written.
    if (!settingsFile.open())
        return failed(settingsFile);
    if (!identityFile.open())
        return failed(identityFile);

    BusQueryHandler &bus = busQueryHandler();
    QBuffer settings;
    settings.open(QIODevice::WriteOnly);
    std::vector<NodeIdentity> identities;
    // Each node's settings and identity are built in memory; the files are touched only once all
    // nodes are done.
    for (INode *node : activeNodes()) {
        std::vector<DatapointProperties> descriptors;
        collectSettingDataPoints(node, bus, descriptors, false);
        identities.push_back(readNodeIdentity(node, bus));
        saveSettingsToCSV(node->getLineId(), node->getNodeId(), descriptors, settings, bus);
    }
    QBuffer identityLines;
    identityLines.open(QIODevice::WriteOnly);
    writeCommissioningExtraSettings(identities, identityLines);
    // The digest of the settings bytes closes the identity file; on restore settingsPairOf is
    // given both files' bytes.
    identityLines.write(settingsDigestLine(settings.data()));

    // Both whole on disk before either takes its name: a write that fails
    // keeps both old files.
    if (!settingsFile.write(settings.data()) || !settingsFile.sync())
        return failed(settingsFile);
    if (!identityFile.write(identityLines.data()) || !identityFile.sync())
        return failed(identityFile);
    // The identities, which name the settings they belong to, take their
    // place first. A power cut before the settings follow leaves a pair that
    // a restore recognises as parted and refuses.
    if (!identityFile.commit())
        return failed(identityFile);
    if (!settingsFile.commit())
        return failed(settingsFile);
    return true;
}

QStringList settingsFiles()
{
    // All three paths, whether the files exist or not.
    return {workingFile(CommissioningSettingsFile), workingFile(NodeIdentityFile), workingFile(SimulationSettingsFile)};
}

bool commissioningSettingsExist()
{
    // Only the commissioning pair counts; the simulation file plays no part.
    return QFile::exists(workingFile(CommissioningSettingsFile)) && QFile::exists(workingFile(NodeIdentityFile));
}

bool resetToCommissioningSettings(SettingsMismatches &mismatches)
{
    QFile file(workingFile(CommissioningSettingsFile));
    if (!file.open(QIODevice::ReadOnly)) {
        LOGF(LogLevel::Error, "No commissioning setting found.");
        return false;
    }
    QByteArray settingsBytes = file.readAll();
    file.close();
    const QByteArray identityBytes = readWholeFile(workingFile(NodeIdentityFile));
    // Only a Parted result stops the restore; every other outcome goes on to parse and apply.
    if (settingsPairOf(identityBytes, settingsBytes) == SettingsPair::Parted) {
        LOGF(LogLevel::Error, "%s and %s are not of the same save (one was cut short); nothing is restored",
             qPrintable(file.fileName()), qPrintable(workingFile(NodeIdentityFile)));
        return false;
    }
    ParsedSettings settings;
    QBuffer settingsInput(&settingsBytes);
    settingsInput.open(QIODevice::ReadOnly);
    parseSettingsCSV(settingsInput, settings);

    std::vector<NodeIdentity> saved;
    QBuffer identityInput;
    identityInput.setData(identityBytes);
    identityInput.open(QIODevice::ReadOnly);
    readNodeIdentities(identityInput, saved);

    BusQueryHandler &bus = busQueryHandler();
    // Checks the saved addresses before matching and only logs; nothing is decided here.
    validateDataPoints(bus, settings);

    std::vector<NodeIdentity> present;
    for (INode *node : activeNodes())
        present.push_back(readNodeIdentity(node, bus));
    NodeAddressMap addresses;
    matchNodeIdentities(saved, present, mismatches, addresses);

    bool written = true;
    // With no matched device nothing is written, and the result then rests on the mismatches
    // alone.
    if (!addresses.empty())
        written = applySettings(bus, settings, addresses);
    // True only when every saved device was found, no extra one was reported and every write
    // succeeded; settings still go to the matched devices when it is false.
    return mismatches.empty() && written;
}

bool saveSimulationSettings()
{
    DurableFile output(workingFile(SimulationSettingsFile));
    if (!output.open())
        return failed(output);
    QBuffer file;
    file.open(QIODevice::WriteOnly);

    BusQueryHandler &bus = busQueryHandler();
    const QList<INode *> nodes = activeNodes();

    // The master node of each line first, without the sub-indexes that name
    // an active node of that line (sub-index 0 is the count and stays).
    for (uint8_t line : {uint8_t(0), uint8_t(1)}) {
        std::vector<DatapointProperties> master;
        addAllSubIndexes(line, MasterNodeId, bus, master, IdentityObject);
        addAllSubIndexes(line, MasterNodeId, bus, master, DatapointIndex::HighestNodeId);
        master.erase(std::remove_if(master.begin(), master.end(),
                                    [&nodes, line](const DatapointProperties &id) {
                                        return id.subIndex != 0
                                            && std::any_of(nodes.cbegin(), nodes.cend(), [&](INode *node) {
                                                   return node->getLineId() == line && node->getNodeId() == id.subIndex;
                                               });
                                    }),
                     master.end());
        saveSettingsToCSV(line, MasterNodeId, master, file, bus);
    }

    for (INode *node : nodes) {
        const uint8_t line = node->getLineId();
        const uint8_t nodeId = node->getNodeId();
        std::vector<DatapointProperties> list;
        // Listed first, but the final sort in saveSettingsToCSV decides the row order.
        for (uint32_t group : HiddenFunctionGroups)
            addFunctionGroup(line, nodeId, bus, list, group);

        // The settings, each array object with its count (sub-index 0).
        std::vector<DatapointProperties> settings;
        collectSettingDataPoints(node, bus, settings, true);
        for (size_t i = 0; i < settings.size(); ++i) {
            const DatapointProperties &descriptor = settings[i];
            // Before a new object's first entry, unless that entry is itself sub-index 0: (0x2000,
            // 1), (0x2100, 3) gets (0x2100, 0) between them.
            if (i > 0 && descriptor.subIndex != 0 && descriptor.objectIndex != settings[i - 1].objectIndex)
                list.push_back(datapointId(descriptor.objectIndex, 0));
            list.push_back(descriptor);
        }

        for (FunctionUnit *unit : node->getFunctionUnits(false)) {
            if (unit)
                addFunctionGroup(line, nodeId, bus, list, unit->getFunctionGroupType());
        }
        addAllSubIndexes(line, nodeId, bus, list, IdentityObject);
        addAllSubIndexes(line, nodeId, bus, list, DatapointIndex::HighestNodeId);
        saveSettingsToCSV(line, nodeId, list, file, bus);
    }

    // The file is committed in the working directory first; a failed export then makes the result
    // false while the local file stays.
    if (!output.write(file.data()) || !output.commit())
        return failed(output);
    return exportSimulationSettingsToUsb();
}

bool exportSimulationSettingsToUsb()
{
    return exportFile(workingFile(SimulationSettingsFile), QString::fromLatin1(SimulationSettingsFile));
}

bool copyLogFilesToUsb()
{
    // A missing log directory copies nothing and fails.
    const QDir logs(environment().logDirectory);
    if (!logs.exists()) {
        LOGF(LogLevel::Error, "No log folder %s", qPrintable(logs.path()));
        return false;
    }
    // A link could hand out any file of the unit; only the log files go.
    const QStringList names =
        logs.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    bool copied = true;
    for (const QString &name : names) {
        // Each log file is exported on its own; one failure marks the result but the others are
        // still copied.
        if (name.contains(QLatin1String(LogFileMark)) && !exportFile(logs.filePath(name), name))
            copied = false;
    }
    return copied;
}

FactoryResetAnswers factoryResetAllNodes(IServiceToolCommandHandler::ReplyCallback callback)
{
    FactoryResetAnswers answers;
    for (INode *node : activeNodes()) {
        // The same callback goes to every node; nodes are split by whether factoryReset accepted.
        if (node->factoryReset(callback))
            answers.accepted.append(node);
        else
            answers.notAccepted.append(node);
    }
    return answers;
}

bool copyFile(const std::string &source, const std::string &target)
{
    const QString from = QString::fromStdString(source);
    const QString to = QString::fromStdString(target);
    // A missing source fails before anything at the target is touched.
    if (!QFile::exists(from))
        return false;
    const std::function<bool(CopyStep)> &goesOn = environment().copyGoesOn;

    // A cut at any point leaves a whole file under the target's name: the
    // previous one until the final rename, the new one after it.
    DurableFile fresh(to, to + QStringLiteral(".new"));
    // The new copy is written under the target's name with ".new" appended, while the target
    // itself is untouched.
    if (!writeCopy(from, fresh, true))
        return false;
    // Stopping here leaves the ".new" file and the previous target as they are.
    if (goesOn && !goesOn(CopyStep::NewCopyWritten))
        return false;

    // The previous copy stays in place while it is kept (a stick's file
    // system may have no hard links); a link there is not followed.
    const QFileInfo existing(to);
    // Only a regular file, never a link, is kept as ".old"; a target that does not exist skips
    // this step.
    if (existing.isFile() && !existing.isSymLink()) {
        const QString old = to + QStringLiteral(".old");
        DurableFile oldCopy(old, old + QStringLiteral(".new"));
        // A keep that fails does not stop the copy; a failed commit is only logged.
        if (writeCopy(to, oldCopy, false) && !oldCopy.commit())
            failed(oldCopy);
    }
    if (goesOn && !goesOn(CopyStep::OldCopyKept))
        return false;

    // The rename puts the new copy under the target's name; a failed commit is logged and gives
    // false.
    return fresh.commit() || failed(fresh);
}
