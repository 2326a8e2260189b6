/*
 * Passes runProgram to qMain; runProgram runs mainProcess with registerScreens as the screen
 * registration hook.
 */
#include "app/mainprocess.h"
#include "main/registerscreens.h"

namespace {

int runProgram(int argc, char **argv)
{
    return mainProcess(argc, argv, &registerScreens);
}

} // namespace

int main(int argc, char **argv)
{
    return qMain(argc, argv, runProgram);
}
