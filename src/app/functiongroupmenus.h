#pragma once

#include <cstdint>
#include <functional>

class MenuDescription;

// Finds the parameter menu of a function unit by its 32-bit function-group
// type (bits 0-15 group, 16-23 variant, 24-31 subtype). The key the menus
// are registered under belongs to the menus layer, which hands its lookup
// (getFunctionGroupMenuDescription) in through setLookup from its hook
// (registerMenuScreens); tiles, the home screens and the editors find menus
// through find(). GUI thread only.
class FunctionGroupMenus
{
public:
    using Lookup = std::function<MenuDescription *(uint32_t functionGroupType)>;

    // An empty lookup makes every unit menu-less.
    static void setLookup(Lookup lookup);
    // The unit type's menu description (not owned), or null.
    static MenuDescription *find(uint32_t functionGroupType);

private:
    static Lookup &lookup();
};
