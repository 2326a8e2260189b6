#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The tile of the primary hot-water circuit (group 0x0140) on the main screen
// and in the installer overview: the tank temperature with one decimal (or
// the hot-water temperature of 0x5609 or 0x5610 where the unit has no tank
// sensor), "OFF" while hot water is off on the master node, blinking while
// the master node's pump runs; the unit's own pump in the header and its
// consumer activity in the panel. Users get the hot-water quick-select,
// installers the parameter menu. The creator calls init() once after
// construction.
class DHWPrimaryRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    void onSelected() override;
    // The value refreshed, then the blink and "OFF" from the master node's
    // status record.
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateDetailItems() override;
};
