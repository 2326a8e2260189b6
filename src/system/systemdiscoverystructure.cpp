/*
 * Two discovery structures are equal when both numbers, the node list (same size and order, node
 * by node) and the discoverer all compare equal.
 */
#include "system/systemdiscoverystructure.h"

bool SystemDiscoveryStructure::operator==(const SystemDiscoveryStructure &other) const
{
    return version == other.version && changeCounter == other.changeCounter && nodes == other.nodes
           && systemDiscoverer == other.systemDiscoverer;
}
