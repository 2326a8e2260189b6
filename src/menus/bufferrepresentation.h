#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The tile of a buffer tank (group 0x0501): the tank temperature as its
// value, "OFF" while the tank type is 0, and the schedule in force in the
// detail panel. Selecting it opens the tank's parameter menu. The creator
// calls init() once.
class BufferRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    void updateState() override;
    void setupDatapoints() override;
    void updateDetailItems() override;
};
