/*
 * Builds a get-list result from an answer table; other fields keep defaults.
 */
#include "bus/canipgetlistresult.h"

CANIPGetListResult CANIPGetListResult::fromItems(const QHash<CANIPGetListHeader, QByteArray> &items)
{
    CANIPGetListResult result;
    result.items = items;
    return result;
}
