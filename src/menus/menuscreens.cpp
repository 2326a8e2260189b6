#include "menus/menuscreens.h"

#include "app/functiongroupmenus.h"
#include "menus/menudescriptioncatalogue.h"
#include "menus/specializedfunctiongroupmenudescription.h"

void registerMenuScreens()
{
    registerMenuDescriptionCatalogue();
    FunctionGroupMenus::setLookup(&getFunctionGroupMenuDescription);
}
