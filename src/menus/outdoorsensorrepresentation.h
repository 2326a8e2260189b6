#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The tile of an outdoor sensor (group 0x0302): the outdoor temperature of
// sub-index 0 as its value, the season of the unit in the detail panel.
// Selecting it opens the sensor's parameter menu. The creator calls init()
// once.
class OutdoorSensorRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    void setupDatapoints() override;
    void updateDetailItems() override;
};
