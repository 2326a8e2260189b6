#pragma once

#include <QByteArray>
#include <QString>

// A datapoint given on a stand-in's command line:
// "LINE:NODE:INDEX:SUB=HEXBYTES", numbers in C notation (0x3400).
namespace DatapointOption {

bool parse(const QString &text, int *address, QByteArray *value);

} // namespace DatapointOption
