#pragma once

#include "dictionary/datapointproperties.h"
#include "dictionary/outputtestdescriptor.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// Readers of the descriptor tables a device publishes for its dynamic menus.
// Malformed bytes give an empty list; a trailing part record is ignored.

// A descriptor table: count (16 bits), format (16 bits, 1 or 2), then 22- or
// 15-byte records. The level is the read access level of every record (and
// the write access level in format 1, which carries none).
std::vector<DatapointProperties> parseDatapointDescriptors(const std::vector<uint8_t> &bytes, uint8_t level);
std::vector<DatapointProperties> parseDatapointDescriptors(const QByteArray &bytes, uint8_t level);

// The output-test table: a 4-byte header, then 8-byte records.
std::vector<OutputTestDescriptor> parseOutputTestDescriptors(const std::vector<uint8_t> &bytes);
std::vector<OutputTestDescriptor> parseOutputTestDescriptors(const QByteArray &bytes);
