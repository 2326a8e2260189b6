/*
 * Chooses the period datapoints: the hot-water set when the unit is among
 * installationDHWFunctionUnits(false, false), else the zone set, also for null.
 */
#include "app/consumerperiodindexes.h"

#include "system/installationanswers.h"

#include <QList>

ConsumerPeriodIndexes consumerPeriodIndexes(IFunctionUnit *functionUnit)
{
    if (functionUnit && installationDHWFunctionUnits(false, false).contains(functionUnit))
        return {0x365E, 0x365F, 0x3660};
    return {0x3421, 0x3422, 0x3423};
}
