#pragma once

// The menus layer's hook: hands the menu descriptions to their registry and
// the function-group menu lookup to FunctionGroupMenus; the menus layer's
// screen models, tiles and QML types are registered here as well.
void registerMenuScreens();
