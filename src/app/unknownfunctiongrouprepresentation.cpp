/*
 * A function-group entry for a unit that has no dedicated tile; selecting it hands the unit to
 * openGenericLists.
 */
#include "app/unknownfunctiongrouprepresentation.h"

#include "app/functionunitmenu.h"
#include "system/functionunit.h"

UnknownFunctionGroupRepresentation::UnknownFunctionGroupRepresentation(FunctionUnit *unit)
    : FunctionGroupRepresentation(unit)
{}

void UnknownFunctionGroupRepresentation::onSelected()
{
    openGenericLists(functionUnit());
}
