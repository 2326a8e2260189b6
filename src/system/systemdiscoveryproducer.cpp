/*
 * Producers are equal when the index text, the type and both support flags all match.
 */
#include "system/systemdiscoveryproducer.h"

bool SystemDiscoveryProducer::operator==(const SystemDiscoveryProducer &other) const
{
    return producerIndex == other.producerIndex && functionGroupType == other.functionGroupType
           && coolingSupported == other.coolingSupported && electricSupported == other.electricSupported;
}
