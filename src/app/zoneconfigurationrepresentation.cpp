/*
 * Keeps the zone's function unit, not owned, and on selection opens that unit's menu through
 * openFunctionUnitMenu.
 */
#include "app/zoneconfigurationrepresentation.h"

#include "app/functionunitmenu.h"
#include "system/functionunit.h"

ZoneConfigurationRepresentation::ZoneConfigurationRepresentation(FunctionUnit *functionUnit)
    : m_functionUnit(functionUnit)
{}

void ZoneConfigurationRepresentation::onSelected()
{
    openFunctionUnitMenu(m_functionUnit);
}
