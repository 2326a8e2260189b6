/*
 * Provides the display-only operating mode datapoint. Its names come from translation ids chosen
 * by description kind, and its description falls back to an empty enumeration entry it owns.
 */
#include "appliance/operatingmodedatapoint.h"

OperatingModeDataPoint::OperatingModeDataPoint(INode *node)
    : AbstractOperatingModeDataPoint(node)
{}

OperatingModeDataPoint::~OperatingModeDataPoint() = default;

QString OperatingModeDataPoint::getName(int kind) const
{
    switch (kind) {
    case 1:
        return qtTrId("OPERATING_MODE_SHORT_DESCRIPTION");
    case 2:
        return qtTrId("OPERATING_MODE_MEDIUM_DESCRIPTION");
    case 3:
        return qtTrId("OPERATING_MODE_LONG_DESCRIPTION");
    // Any kind other than 1, 2 or 3 has no name.
    default:
        return QString();
    }
}

const ObdMetaDataPoint *OperatingModeDataPoint::getObdMetaDataPoint() const
{
    const ObdMetaDataPoint *description = onInputDescription();
    return description ? description : &m_emptyDescription;
}
