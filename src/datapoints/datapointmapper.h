#pragma once

class BusQueryHandler;
class INode;
class MetaDataPoint;
class ObdMetaDataPoint;
struct DatapointProperties;

// Makes the datapoint object of a node's copy of a dictionary entry; its kind
// follows the entry's class alone. Null (logged) for an entry of no kind. The
// caller owns the object; nothing passed in is taken over.
MetaDataPoint *createDerivedMetaDataPoint(INode *node, BusQueryHandler *busQuery,
                                          const ObdMetaDataPoint *obdMetaDataPoint,
                                          const DatapointProperties *datapointProperties, int subIndex);
