/*
 * Keeps one process-wide pair of executioner makers, guarded by a mutex, and hands each create
 * call to the current maker. The makers start as the CANIP defaults and can be swapped at any
 * time. A create call copies the maker under the lock and runs the copy, so a maker replaced
 * meanwhile still finishes its call.
 */
#include "bus/subscriptionexecutionerfactory.h"

#include "bus/subscriptiononchangeexecutionercanip.h"
#include "bus/subscriptionperiodicexecutionercanip.h"

#include <mutex>

namespace {

// Default maker of either kind: subscriptions travel as CANIP messages
// through the message handler.
template <typename Executioner, typename Made>
std::unique_ptr<Executioner> canipExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex, uint8_t subIndex)
{
    // The parent and the timer factory are left to the executioner's defaults: a null parent and
    // an empty factory.
    return std::make_unique<Made>(lineId, nodeId, objectIndex, subIndex);
}

constexpr auto defaultOnChange =
    canipExecutioner<ISubscriptionOnChangeExecutioner, SubscriptionOnChangeExecutionerCANIP>;
constexpr auto defaultPeriodic =
    canipExecutioner<ISubscriptionPeriodicExecutioner, SubscriptionPeriodicExecutionerCANIP>;

struct Makers
{
    std::mutex mutex;
    SubscriptionExecutionerFactory::OnChangeMaker onChange = defaultOnChange;
    SubscriptionExecutionerFactory::PeriodicMaker periodic = defaultPeriodic;
};

Makers &makers()
{
    // A function-local static is built on first use, thread-safely, so the makers exist before any
    // create or set call.
    static Makers instance;
    return instance;
}

// The maker in one slot, copied under the lock so that it runs outside it.
template <typename Maker>
Maker makerIn(Maker Makers::*slot)
{
    std::lock_guard<std::mutex> lock(makers().mutex);
    return makers().*slot;
}

// Puts the maker into one slot; an empty one puts the default back.
template <typename Maker, typename Default>
void putMaker(Maker Makers::*slot, Maker maker, Default fallback)
{
    std::lock_guard<std::mutex> lock(makers().mutex);
    // An empty std::function tests false, so nullptr restores the default. The default function
    // pointer is wrapped into the maker type.
    makers().*slot = maker ? std::move(maker) : Maker(fallback);
}

} // namespace

std::unique_ptr<ISubscriptionOnChangeExecutioner>
SubscriptionExecutionerFactory::createOnChangeExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                                          uint8_t subIndex)
{
    return makerIn(&Makers::onChange)(lineId, nodeId, objectIndex, subIndex);
}

std::unique_ptr<ISubscriptionPeriodicExecutioner>
SubscriptionExecutionerFactory::createPeriodicExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                                          uint8_t subIndex)
{
    return makerIn(&Makers::periodic)(lineId, nodeId, objectIndex, subIndex);
}

void SubscriptionExecutionerFactory::setOnChangeMaker(OnChangeMaker maker)
{
    putMaker(&Makers::onChange, std::move(maker), defaultOnChange);
}

void SubscriptionExecutionerFactory::setPeriodicMaker(PeriodicMaker maker)
{
    putMaker(&Makers::periodic, std::move(maker), defaultPeriodic);
}

void SubscriptionExecutionerFactory::resetForTesting()
{
    setOnChangeMaker(nullptr);
    setPeriodicMaker(nullptr);
}
