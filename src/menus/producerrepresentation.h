#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

struct HmiTrendingString;

// The tile of a heat producer (group 0x1001, variant 1) on the main screen
// and in the installer overview: the flow temperature (0x5013) with one
// decimal as its value, and in the panel's big item over the "FLOW_TEMP"
// caption. The concrete producers bind their icon and fill the detail
// lines from their node's status record. Selecting a tile opens the unit's
// parameter menu (the base's behaviour). The creator calls init() once
// after construction.
class ProducerRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    void updateBigItem() override;

protected:
    // The small icons of the name, then the flow temperature as the value
    // entry (none without 0x5013 or for a kind the entries do not show).
    void bindProducer(const QString &iconName);
    // "HEAT_DEMAND_MANUAL" on line 3 while 0x3002 reads above 0; an empty
    // line 3 otherwise.
    void updateManualHeatDemand();
    // Icon and line 1 for the burner, first match wins: deaeration ("Pump",
    // "DE-AIR"), a load test ("Chimney_sweep" and the dictionary's name of
    // its mode from 0x50AC), the flame ("Flame", "BURNER_ON"), off
    // ("Flame_off", "BURNER_OFF").
    void setBurnerLine(const HmiTrendingString &record);
    // The burner tiles' panel: line 1 the burner, line 2 its power in
    // percent ("POWER45.5%"), line 3 the manual heat demand.
    void updateBurnerDetails();
};

// A gas boiler (subtypes 0x01, 0x02, 0x04): the "Boiler" icon; the burner's
// state, its power and a manual heat demand in the panel.
class GasFiredProducerRepresentation : public ProducerRepresentation
{
    Q_OBJECT
public:
    using ProducerRepresentation::ProducerRepresentation;

    void setupDatapoints() override;
    void updateDetailItems() override;
};

// An oil burner (subtypes 0x61, 0x62): the "Oil_burner" icon, or
// "Heat_exchanger" for the modulating oil boiler (0x62); the panel of the
// gas boiler.
class OilFiredProducerRepresentation : public ProducerRepresentation
{
    Q_OBJECT
public:
    using ProducerRepresentation::ProducerRepresentation;

    void setupDatapoints() override;
    void updateDetailItems() override;
};

// A heat pump (subtypes 0x21, 0x41): the "Heat_pump" icon; whether it runs
// or deaerates, its electrical back-up and a manual heat demand.
class HeatPumpProducerRepresentation : public ProducerRepresentation
{
    Q_OBJECT
public:
    using ProducerRepresentation::ProducerRepresentation;

    void setupDatapoints() override;
    void updateDetailItems() override;
};

// A micro-CHP unit (subtype 0x81): the "Micro-CHP" icon; the burner's state,
// whether its generator runs (the status record's bit that a heat pump's
// tile reads as the pump running: "PAC_ON" / "PAC_OFF") and a manual heat
// demand.
class MicroCHPProducerRepresentation : public ProducerRepresentation
{
    Q_OBJECT
public:
    using ProducerRepresentation::ProducerRepresentation;

    void setupDatapoints() override;
    void updateDetailItems() override;
};

// The four producer tiles and the primary hot-water circuit's tile under
// their class names in the tile factory; each is initialised when made.
void registerProducerTiles();
