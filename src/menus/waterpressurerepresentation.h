#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The water-pressure tile over the installation's main unit: the current
// pressure as its value and a warning line while the appliance reports low
// pressure. Selecting it only shows a notification. The creator calls init()
// once.
class WaterPressureRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateDetailItems() override;
};

// The water-pressure tile over an auto-filling unit (group 0x030D): the
// filling state as its detail line, and the filling screen on selection.
class AutoFillingWaterPressureRepresentation : public WaterPressureRepresentation
{
    Q_OBJECT
public:
    using WaterPressureRepresentation::WaterPressureRepresentation;

    void onSelected() override;
    void updateDetailItems() override;
};
