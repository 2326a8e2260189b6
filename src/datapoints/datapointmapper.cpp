/*
 * Builds the MetaDataPoint subclass that matches the concrete class of a dictionary entry. Node,
 * bus query handler, properties and sub-index are passed through unchanged, and the code is a
 * chain of dynamic_casts with no state of its own.
 */
#include "datapoints/datapointmapper.h"

#include "datapoints/metadatapointenum.h"
#include "datapoints/metadatapointnumeric.h"
#include "datapoints/metadatapointstring.h"
#include "datapoints/metadatapointstructure.h"
#include "datapoints/metadatapointtimestamp.h"
#include "dictionary/obdmetadatapoint.h"
#include "foundation/logger.h"

MetaDataPoint *createDerivedMetaDataPoint(INode *node, BusQueryHandler *busQuery,
                                          const ObdMetaDataPoint *obdMetaDataPoint,
                                          const DatapointProperties *datapointProperties, int subIndex)
{
    // The first cast that succeeds decides, so an entry whose class derives from more than one of
    // these takes the earliest kind in this order.
    if (const auto *entry = dynamic_cast<const ObdMetaDataPointNumeric *>(obdMetaDataPoint))
        return new MetaDataPointNumeric(node, busQuery, entry, datapointProperties, subIndex);
    if (const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(obdMetaDataPoint))
        return new MetaDataPointEnum(node, busQuery, entry, datapointProperties, subIndex);
    if (const auto *entry = dynamic_cast<const ObdMetaDataPointString *>(obdMetaDataPoint))
        return new MetaDataPointString(node, busQuery, entry, datapointProperties, subIndex);
    if (const auto *entry = dynamic_cast<const ObdMetaDataPointTimestamp *>(obdMetaDataPoint))
        return new MetaDataPointTimestamp(node, busQuery, entry, datapointProperties, subIndex);
    if (const auto *entry = dynamic_cast<const ObdMetaDataPointStructure *>(obdMetaDataPoint))
        return new MetaDataPointStructure(node, busQuery, entry, datapointProperties, subIndex);

    // Reached when none of the five casts matches; the entry's index and data type are logged.
    LOGF(LogLevel::Error, "Casting of ObdMetaDataPoint failed for 0x%x.%d type=%d", obdMetaDataPoint->Index, subIndex,
         int(obdMetaDataPoint->dataType));
    return nullptr;
}
