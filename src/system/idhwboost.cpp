/*
 * Writes a boost end time: local now plus the given minutes.
 */
#include "system/idhwboost.h"

#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/localtimeprovider.h"

void IDHWBoost::setBoostEndTime(IMetaDataPointTimestamp *endTime, int minutes)
{
    if (!endTime)
        return;
    // Minutes widen to 64 bits before multiplying; 30 minutes adds 1800 s.
    const QDateTime end = LocalTimeProvider::instance().currentDateTime().addSecs(qint64(minutes) * 60);
    endTime->setValue(KVODate(end));
}
