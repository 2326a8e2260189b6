// The discovery structure a discovery plug-in publishes as JSON text. The
// reader takes any document, keeps to the limits of the bus, and reads the
// same document to the same structure.

#include "fuzzcheck.h"
#include "system/systemdiscoverystructurejson.h"

#include <cmath>

// Qt's JSON parser (5.15) loses the first value of a key that an object holds
// twice; that leak is Qt's, not the reader's. Full stacks let the suppression
// name the parser.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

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
