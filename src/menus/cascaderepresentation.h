#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// The tile of a cascade manager (group 0x1001, variant 2): the cascade flow
// temperature as its value, and two detail lines, each the short name and
// current value of a cascade datapoint. Selecting it opens the unit's
// parameter menu; every row of that menu is an installer's, so a user is
// told that installer access is needed instead of getting an empty page.
// The creator calls init() once.
class CascadeRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    void setupDatapoints() override;
    void updateDetailItems() override;
    void onSelected() override;
};

// The cascade tile whose selection opens the graphical cascade overview,
// whatever the access level.
class CascadeGraphicalRepresentation : public CascadeRepresentation
{
    Q_OBJECT
public:
    using CascadeRepresentation::CascadeRepresentation;

    void onSelected() override;
};
