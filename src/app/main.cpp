#include "app/mainprocess.h"
#include "editors/editorscreenmodels.h"
#include "home/createhomescreen.h"
#include "menus/menudescriptioncatalogue.h"
#include "service/servicescreenmodels.h"

namespace {

void registerScreens()
{
    registerMenuDescriptionCatalogue();
    registerHomeScreen();
    registerEditorScreenModels();
    registerServiceScreenModels();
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
