/*
 * Maps the selected operating mode onto the node's on input and cooling-selection input, and
 * bounds the offered range from the two availability slots. The modes and the slots come from the
 * base class. Each known mode writes one or two inputs; an unknown value writes nothing.
 */
#include "appliance/operatingmodesettingdatapoint.h"

OperatingModeSettingDatapoint::OperatingModeSettingDatapoint(INode *node)
    : AbstractOperatingModeDataPoint(node)
{}

OperatingModeSettingDatapoint::~OperatingModeSettingDatapoint() = default;

QString OperatingModeSettingDatapoint::getName(int kind) const
{
    switch (kind) {
    case 1:
        return qtTrId("OPERATING_MODE_SETTING_SHORT_DESCRIPTION");
    case 2:
        return qtTrId("OPERATING_MODE_SETTING_MEDIUM_DESCRIPTION");
    case 3:
        return qtTrId("OPERATING_MODE_SETTING_LONG_DESCRIPTION");
    default:
        return QString();
    }
}

const ObdMetaDataPoint *OperatingModeSettingDatapoint::getObdMetaDataPoint() const
{
    return onInputDescription();
}

int32_t OperatingModeSettingDatapoint::getMinValue() const
{
    // Without a second availability slot, the range starts at Heating. With one, it starts at Off
    // only when the first slot is non-zero.
    if (m_secondAvailabilitySlot == 0)
        return Heating;
    return m_firstAvailabilitySlot != 0 ? Off : Heating;
}

int32_t OperatingModeSettingDatapoint::getMaxValue() const
{
    if (m_secondAvailabilitySlot == 0)
        return Off;
    return m_firstAvailabilitySlot > 0 ? Cooling : Off;
}

bool OperatingModeSettingDatapoint::mapValueToInputs(int value)
{
    switch (value) {
    case Heating:
        // Heating leaves the cooling-selection input as it was.
        setInput(&m_onSlot, 1);
        return true;
    case Off:
        setInput(&m_onSlot, 0);
        setInput(&m_coolingSelectionSlot, 0);
        return true;
    case AutoHeatingCooling:
        setInput(&m_onSlot, 1);
        setInput(&m_coolingSelectionSlot, 0);
        return true;
    case Cooling:
        setInput(&m_onSlot, 1);
        setInput(&m_coolingSelectionSlot, 1);
        return true;
    default:
        // An unknown value writes nothing and reports failure.
        return false;
    }
}
