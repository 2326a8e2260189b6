/*
 * Fills in the rows that boiler menus share, for whichever menu description calls it. Each row is
 * created for the boiler unit and passed through that description's appendMenuItem into the
 * caller's list. A local helper builds the manual heat demand row, setting its order, widget type
 * and installer rule before it is appended.
 */
#include "menus/boilermenurows.h"

#include "app/menudescription.h"
#include "appliance/rulesengine.h"
#include "menus/genericfunctiongroup.h"
#include "menus/manualheatdemand.h"
#include "menus/nameddatapointentries.h"

namespace {

// The manual heat demand entry, for installers. Its value is read once, now:
// the menu's refresh leaves it as built.
ManualHeatDemand *manualHeatDemandRow(IFunctionUnit *boiler)
{
    auto *row = new ManualHeatDemand(boiler);
    row->setOrder(0.7F);
    row->setItemType(MenuItemRepresentation::WIDGET);
    // The row's one rule needs the installer condition to be above 1.
    row->appendRule(
        Rule{RuleCombination::OR, &RulesEngine::instance().installerCondition, RuleComparison::GREATER, 1, true});
    row->refreshValueText();
    return row;
}

} // namespace

void appendBoilerRows(const MenuDescription &description, IFunctionUnit *boiler, QList<QObject *> &rows)
{
    description.appendMenuItem(new GenericFunctionGroup(boiler), rows);
    description.appendMenuItem(new ConsumptionHeatingCounter(boiler), rows);
    description.appendMenuItem(new ConsumptionDHWCounter(boiler), rows);
    description.appendMenuItem(new BurningHoursDHWCounter(boiler), rows);
    // The row comes from the helper, so its order, type, rule and value text are already set when
    // appendMenuItem receives it.
    description.appendMenuItem(manualHeatDemandRow(boiler), rows);
    description.appendMenuItem(new EnableCentralHeating(boiler), rows);
}
