#include "app/mainprocess.h"
#include "home/createhomescreen.h"
#include "menus/menudescriptioncatalogue.h"

namespace {

void registerScreens()
{
    registerMenuDescriptionCatalogue();
    registerHomeScreen();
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
