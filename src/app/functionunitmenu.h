#pragma once

class IFunctionUnit;

// Opens the unit's parameter menu (FunctionGroupMenus): the model
// "SpecializedFunctionGroupDataModel" on the page its menu description
// names. A unit type without a menu gets openGenericLists instead, so that
// no empty menu is ever pushed. Nothing without a unit.
void openFunctionUnitMenu(IFunctionUnit *unit);

// What selecting a unit without a parameter menu opens: with installer
// access or above the unit's generic parameter lists on
// "MultipleListViews"; a user gets the warning that installer access is
// required ("UNIT_SETTINGS_INSTALLER_ACCESS_REQUIRED") for 5000 ms and stays
// where they are. Nothing without a unit.
void openGenericLists(IFunctionUnit *unit);
