#include "bus/subscriptionexecutionerfactory.h"

#include "bus/isubscriptiononchangeexecutioner.h"
#include "bus/isubscriptionperiodicexecutioner.h"

#include <mutex>

namespace {

// Default makers. Without a subscription executioner of the bus access a
// datapoint hands out no subscription token.
std::unique_ptr<ISubscriptionOnChangeExecutioner> defaultOnChangeExecutioner(uint8_t, uint8_t, uint16_t, uint8_t)
{
    return nullptr;
}

std::unique_ptr<ISubscriptionPeriodicExecutioner> defaultPeriodicExecutioner(uint8_t, uint8_t, uint16_t, uint8_t)
{
    return nullptr;
}

struct Makers
{
    std::mutex mutex;
    SubscriptionExecutionerFactory::OnChangeMaker onChange = defaultOnChangeExecutioner;
    SubscriptionExecutionerFactory::PeriodicMaker periodic = defaultPeriodicExecutioner;
};

Makers &makers()
{
    static Makers instance;
    return instance;
}

} // namespace

std::unique_ptr<ISubscriptionOnChangeExecutioner>
SubscriptionExecutionerFactory::createOnChangeExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                                          uint8_t subIndex)
{
    OnChangeMaker maker;
    {
        std::lock_guard<std::mutex> lock(makers().mutex);
        maker = makers().onChange;
    }
    return maker(lineId, nodeId, objectIndex, subIndex);
}

std::unique_ptr<ISubscriptionPeriodicExecutioner>
SubscriptionExecutionerFactory::createPeriodicExecutioner(uint8_t lineId, uint8_t nodeId, uint16_t objectIndex,
                                                          uint8_t subIndex)
{
    PeriodicMaker maker;
    {
        std::lock_guard<std::mutex> lock(makers().mutex);
        maker = makers().periodic;
    }
    return maker(lineId, nodeId, objectIndex, subIndex);
}

void SubscriptionExecutionerFactory::setOnChangeMaker(OnChangeMaker maker)
{
    std::lock_guard<std::mutex> lock(makers().mutex);
    makers().onChange = maker ? std::move(maker) : OnChangeMaker(defaultOnChangeExecutioner);
}

void SubscriptionExecutionerFactory::setPeriodicMaker(PeriodicMaker maker)
{
    std::lock_guard<std::mutex> lock(makers().mutex);
    makers().periodic = maker ? std::move(maker) : PeriodicMaker(defaultPeriodicExecutioner);
}

void SubscriptionExecutionerFactory::resetForTesting()
{
    setOnChangeMaker(nullptr);
    setPeriodicMaker(nullptr);
}
