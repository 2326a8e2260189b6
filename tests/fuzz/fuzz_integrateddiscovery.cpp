// The records discovery reads from the devices on both bus lines, every read
// answered with the next value the input holds (fuzzdatapoint.h,
// SequenceBus). Whatever the devices answer, each node found is on line 0 or
// 1, has a serial number other than 0 that no other node has, and its zones
// come from its function groups; reading one node again leaves the others.

#include "bus/busqueryhandler.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"
#include "fuzzprocess.h"
#include "system/integratedsystemdiscovery.h"

#include <set>

namespace {

// The monitor's poll timer, never firing.
class StillTimer : public ITimer
{
public:
    void setCallback(std::function<void()>) override {}
    void setSingleShot(bool) override {}
    bool isSingleShot() const override { return false; }
    void setInterval(int) override {}
    int interval() const override { return 0; }
    void start() override {}
    void stop() override {}
    bool isActive() const override { return false; }
};

void checkStructure(const SystemDiscoveryStructure &structure)
{
    std::set<std::string> serials;
    for (const SystemDiscoveryNode &node : structure.nodes) {
        FUZZ_CHECK(node.lineID <= 1);
        FUZZ_CHECK(!node.serialNumber.empty() && node.serialNumber != "0");
        FUZZ_CHECK(serials.insert(node.serialNumber).second);
        FUZZ_CHECK(node.functionGroups.size() <= 255);
        for (const SystemDiscoveryZone &zone : node.zones) {
            FUZZ_CHECK(zone.functionGroupID == "0101" || zone.functionGroupID == "0140");
            FUZZ_CHECK(zone.subIndex >= 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietFuzzProcess();
    FuzzReader input(data, size);
    SequenceBus bus(input);
    BusQueryHandler access;
    access.setBusQuery(&bus);

    IntegratedSystemDiscovery discovery(&access, nullptr, [] { return std::make_unique<StillTimer>(); });
    SystemDiscoveryStructure structure = discovery.getSystemDiscoveryStructure();
    checkStructure(structure);

    // Read again from what the input has left: the node is replaced or gone.
    if (!structure.nodes.empty()) {
        const SystemDiscoveryNode first = structure.nodes.front();
        const size_t others = structure.nodes.size() - 1;
        discovery.refreshNode(first.lineID, first.nodeID, structure);
        FUZZ_CHECK(structure.nodes.size() == others || structure.nodes.size() == others + 1);
        checkStructure(structure);
    }
    checkStructure(discovery.discoverSystem());
    return 0;
}
