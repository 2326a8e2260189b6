#pragma once

#include "menus/genericzonerepresentation.h"

// The tile of a hot-water zone (subtypes 7 to 9, 11 to 13 and 32): the flow
// temperature as its value, "OFF" while hot water is off on the master node,
// the zone number in the header, and the hot-water quick-select for users;
// else the zone's parameter menu (openFunctionUnitMenu: a type without one,
// as subtype 32, opens no empty menu). The creator calls initZone() once.
class DHWZoneRepresentation : public GenericZoneRepresentation
{
    Q_OBJECT
public:
    using GenericZoneRepresentation::GenericZoneRepresentation;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
};

// The tile of a process-heat zone (subtype 10): the flow temperature, no
// detail lines, and the zone's parameter menu whoever selects it. The
// creator calls initZone() once.
class ProcessHeatZoneRepresentation : public GenericZoneRepresentation
{
public:
    using GenericZoneRepresentation::GenericZoneRepresentation;

    void onSelected() override;
    void setupDatapoints() override;
    void updateDetailItems() override;
};
