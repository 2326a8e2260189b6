// The discovery structure a discovery plug-in publishes as JSON text. The
// reader takes any document, keeps to the limits of the bus, and reads the
// same document to the same structure.

#include "fuzzcheck.h"
#include "fuzzjson.h"
#include "system/systemdiscoverystructurejson.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(fuzzBytes(data, size));
    int dropped = 0;
    const SystemDiscoveryStructure structure = readSystemDiscoveryStructure(document, &dropped);
    FUZZ_CHECK(dropped >= 0);
    FUZZ_CHECK(structure.nodes.size() <= size_t(MaxDiscoveredNodes));
    for (const SystemDiscoveryNode &node : structure.nodes) {
        FUZZ_CHECK(node.functionGroups.size() <= size_t(MaxRecordsPerNode));
        FUZZ_CHECK(node.zones.size() <= size_t(MaxRecordsPerNode));
        FUZZ_CHECK(node.producers.size() <= size_t(MaxRecordsPerNode));
        for (const SystemDiscoveryFunctionGroup &group : node.functionGroups)
            FUZZ_CHECK(group.connectionSide <= 2);
    }
    if (!document.isObject())
        FUZZ_CHECK(structure == SystemDiscoveryStructure());
    if (!std::isnan(structure.version) && !std::isnan(structure.changeCounter))
        FUZZ_CHECK(readSystemDiscoveryStructure(document) == structure);
    return 0;
}
