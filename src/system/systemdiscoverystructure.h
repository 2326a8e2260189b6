#pragma once

#include "system/systemdiscoverer.h"
#include "system/systemdiscoverynode.h"

#include <QMetaType>

#include <vector>

// The discovered installation as one value: every record is a plain, deeply
// copied value, and two structures are equal only when every field and the
// order of every list agree.
struct SystemDiscoveryStructure
{
    // Carried by the JSON form only; they count for equality alone (a NaN
    // equals nothing, not even itself).
    double version = 0;
    double changeCounter = 0;
    std::vector<SystemDiscoveryNode> nodes;
    SystemDiscoverer systemDiscoverer;

    bool operator==(const SystemDiscoveryStructure &other) const;
    bool operator!=(const SystemDiscoveryStructure &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(SystemDiscoveryStructure)
