/*
 * Calls each screen layer's registration hook in turn: menus, home screen, service models, then
 * editors.
 */
#include "main/registerscreens.h"

#include "editors/editorscreenmodels.h"
#include "home/createhomescreen.h"
#include "menus/menuscreens.h"
#include "service/servicescreenmodels.h"

void registerScreens()
{
    registerMenuScreens();
    registerHomeScreen();
    registerServiceScreenModels();
    registerEditorScreenModels();
}
