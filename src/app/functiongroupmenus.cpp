/*
 * Holds one lookup function in a function-local static that setLookup replaces whole; find calls
 * it while it is set and gives null while it is empty.
 */
#include "app/functiongroupmenus.h"

FunctionGroupMenus::Lookup &FunctionGroupMenus::lookup()
{
    static Lookup installed;
    return installed;
}

void FunctionGroupMenus::setLookup(Lookup lookup)
{
    FunctionGroupMenus::lookup() = std::move(lookup);
}

MenuDescription *FunctionGroupMenus::find(uint32_t functionGroupType)
{
    return lookup() ? lookup()(functionGroupType) : nullptr;
}
