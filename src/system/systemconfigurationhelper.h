#pragma once

#include "datapoints/iservicetoolcommandhandler.h"
#include "dictionary/datapointproperties.h"
#include "system/nodeidentity.h"
#include "system/settingsfileformat.h"
#include "system/systemconfigurationenvironment.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class BusQueryHandler;
class INode;
class QIODevice;

// The installation's settings files: the commissioning settings the installer
// saves and may later put back, with the identities that find the same
// devices again; the fuller simulation settings a service engineer takes away
// on a USB stick; copies of the system log to the stick; a factory reset of
// every device. All of it runs synchronously on the GUI thread, reads every
// value fresh from the bus, and keeps nothing between calls but its files.
//
// Every file is replaced whole and durably (DurableFile): a save that fails,
// or a power cut during it, leaves the last good file. The identity file ends
// in the digest of the settings file saved with it and takes its name first,
// so a cut between the two leaves a pair that the restore refuses (logged)
// instead of restoring settings onto the devices of another save.

// Kind of a restore mismatch → display name, in the order found. Kind 0: a
// device present now that matches no saved one; kind 1: a saved device that
// is not found.
using SettingsMismatches = std::multimap<int, std::string>;
enum SettingsMismatchKind : int { ExtraDevice = 0, MissingDevice = 1 };
// Saved node address → present node address.
using NodeAddressMap = std::map<uint8_t, uint8_t>;

// Replaces what the operations below work on; the default is the registry's
// active nodes and bus handler and the installation's own directories.
void setSystemConfigurationEnvironment(SystemConfigurationEnvironment environment);
const SystemConfigurationEnvironment &systemConfigurationEnvironment();

// Writes the settings datapoints of every active node and their identities.
// True when both files were written.
bool saveCommissioningSettings();
// True when both commissioning files are there, so that a restore is offered.
bool commissioningSettingsExist();
// The files the saves replace, in the working directory.
QStringList settingsFiles();
// Puts the saved settings back onto the devices found again by identity,
// whatever their address now (nothing, logged, when the two files are not of
// one save); devices not matched are listed in mismatches
// (which the caller passes empty). True when the file was read, every device
// matched and every write succeeded; matched devices are restored in any case.
bool resetToCommissioningSettings(SettingsMismatches &mismatches);
// Writes the simulation settings file, then exports it. True when both worked.
bool saveSimulationSettings();
// Copies the simulation file to the first export directory, else to the
// second. False, logged, when neither copy worked.
bool exportSimulationSettingsToUsb();
// Copies the system log files (names holding "messages") like the export.
// True when the log folder was there and every log file was copied.
bool copyLogFilesToUsb();
// What the devices answered to a factory reset.
struct FactoryResetAnswers
{
    // The active nodes that accepted it.
    QList<INode *> accepted;
    // The active nodes that refused it, did not answer within the command's
    // time-out, or could not be asked (their configuration number unreadable).
    QList<INode *> notAccepted;
};
// Asks every active node for a factory reset, one after the other; each
// command waits for its device's answer, at most for the command's time-out,
// and each node gets a copy of the call-back.
FactoryResetAnswers factoryResetAllNodes(IServiceToolCommandHandler::ReplyCallback callback);
// Copies a file so that a whole file stands under the target's name at every
// moment, also after a power cut: the copy is written and synced beside the
// target (its name with ".new" appended), an existing target is copied whole
// to its name with ".old" appended (replacing an older such copy the same
// way), and then the new copy is renamed over the target and the folder
// synced. Never writes through a link the target directory holds under any
// of the three names, and never reads through one at the target's name.
bool copyFile(const std::string &source, const std::string &target);

// The steps, for tests.

// line × 128 + the node id's low seven bits.
uint8_t nodeAddress(uint8_t line, uint8_t nodeId);
// Selects the device's descriptor table format, then appends the descriptors
// of its parameter tables (levels 3, 2, 1) and, for the simulation file, of
// its signal and counter tables.
void collectSettingDataPoints(INode *node, BusQueryHandler &bus, std::vector<DatapointProperties> &descriptors,
                              bool simulation);
// Sorts and de-duplicates the descriptors, then writes the node's block: the
// marker row and one row per datapoint that reads back a value (one that
// reads back nothing is logged and left out). False when a row could not be
// written.
bool saveSettingsToCSV(uint8_t line, uint8_t nodeId, std::vector<DatapointProperties> &descriptors,
                       QIODevice &output, BusQueryHandler &bus);
NodeIdentity readNodeIdentity(INode *node, BusQueryHandler &bus);
// Pairs every saved identity with a present one, each present device used
// once, one at the saved address first. Unmatched saved identities are
// listed as missing; unmatched present ones as extra, unless more devices
// were saved than are present.
void matchNodeIdentities(const std::vector<NodeIdentity> &saved, const std::vector<NodeIdentity> &present,
                         SettingsMismatches &mismatches, NodeAddressMap &addresses);
