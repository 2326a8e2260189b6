#pragma once

#include "system/nodeidentity.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <vector>

class QIODevice;

// The text formats of the commissioning and simulation settings files.
//
// A settings row is "address,0xindex,sub-index,value, ," and a line feed: the
// node address (line × 128 + node id) and sub-index in decimal, the object
// index in lower-case hexadecimal, the value bytes in bus order as two
// lower-case hexadecimal digits each, separated by blanks. Every block of one
// node's rows starts with the marker row, which readers skip.
//
// A node identity line is "address,device type,rotary setting,display name"
// and a line feed, the numbers in decimal, the name in UTF-8 up to the line
// end.

// Node address → object index → sub-index → value bytes; each level ascending.
using ParsedSettings = std::map<int, std::map<int, std::map<int, std::vector<uint8_t>>>>;

QByteArray settingsMarkerRow();
QByteArray settingsRow(uint8_t address, uint16_t objectIndex, uint8_t subIndex, const std::vector<uint8_t> &value);

// Reads settings rows up to the end of the input, each line whole. A later
// row for the same datapoint replaces an earlier one. Skipped: rows of fewer
// than four fields, with address or index 0 (the marker rows), with a number
// that does not fit a node address, object index or sub-index, or with a
// value that does not convert whole (logged).
void parseSettingsCSV(QIODevice &input, ParsedSettings &settings);

// The bytes of a value field; a part that is not hexadecimal is logged and
// left out, and *ok then tells that the value is incomplete.
std::vector<uint8_t> getByteVector(const QByteArray &field, bool *ok = nullptr);

// The line of an identity; line breaks in the name are left out.
QByteArray nodeIdentityLine(const NodeIdentity &identity);

// The last line of an identity file: the SHA-256 digest of the settings file
// saved with it, "commissioningsettings sha256 <64 hexadecimal digits>". It
// holds no comma, so readers of identity lines pass over it.
QByteArray settingsDigestLine(const QByteArray &settings);

enum class SettingsPair {
    // The identity file names these settings.
    Whole,
    // The identity file names no settings (saved before it did).
    Unmarked,
    // The identity file names other settings: one of the two is left from
    // another save.
    Parted,
};
SettingsPair settingsPairOf(const QByteArray &identities, const QByteArray &settings);

// Appends the identities of the input's lines. Lines whose first three fields
// are not
// unsigned decimals within their widths are skipped; the display name is the
// rest of the line, commas and all.
void readNodeIdentities(QIODevice &input, std::vector<NodeIdentity> &identities);
