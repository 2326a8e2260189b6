#include "app/mainprocess.h"
#include "editors/editorscreenmodels.h"
#include "home/createhomescreen.h"
#include "menus/menudescriptioncatalogue.h"
#include "service/servicescreenmodels.h"

namespace {

// The screen layers hand the layers below what they make: the menu
// descriptions, the home screen and the makers of their models.
void registerScreens()
{
    registerMenuDescriptionCatalogue();
    registerHomeScreen();
    registerServiceScreenModels();
    registerEditorScreenModels();
}

int runProgram(int argc, char **argv)
{
    return mainProcess(argc, argv, &registerScreens);
}

} // namespace

int main(int argc, char **argv)
{
    return qMain(argc, argv, runProgram);
}
