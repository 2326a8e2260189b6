#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class ISubscriptionOnChangeExecutioner;
class ISubscriptionPeriodicExecutioner;

// Makes the bus side of a datapoint's subscriptions: one executioner for one
// address (line, node, object index, sub-index): by default the CANIP
// executioners. The makers can be replaced, so that tests and other bus
// accesses supply their own executioners. A maker may answer null when it
// cannot subscribe that address.
class SubscriptionExecutionerFactory
{
public:
    using OnChangeMaker = std::function<std::unique_ptr<ISubscriptionOnChangeExecutioner>(
        uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex)>;
    using PeriodicMaker = std::function<std::unique_ptr<ISubscriptionPeriodicExecutioner>(
        uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex)>;

    static std::unique_ptr<ISubscriptionOnChangeExecutioner>
    createOnChangeExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex);
    static std::unique_ptr<ISubscriptionPeriodicExecutioner>
    createPeriodicExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex);

    // An empty maker restores the default one.
    static void setOnChangeMaker(OnChangeMaker maker);
    static void setPeriodicMaker(PeriodicMaker maker);
    // Tests only: restores both default makers.
    static void resetForTesting();
};
