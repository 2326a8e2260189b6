#pragma once

#include "foundation/processlauncher.h"

#include <QString>

#include <functional>

// What the unit's restart command (after a factory reset) does on this build.
// On the unit the command runs. On a desktop the program starts itself again,
// as the unit comes back after its reboot: the event loop ends, the program
// ends as usual (saving what it saves at its end), and the same program file
// then runs in place of the process, with the same arguments and working
// folder. GUI thread only.
namespace ProgramRestart {

// The launcher the program starts with: the unit's, or a desktop's over
// this program's file that ends the event loop a moment later, so that the
// completion shows first.
ProcessLauncher::Launcher launcher();

// A desktop's launcher: the unit's restart command asks for this program
// (its file at programPath) to run again and calls quit, which is to end the
// event loop; it answers false, and asks nothing, when that file cannot be
// started. Any other command is not started, as without a launcher.
ProcessLauncher::Launcher desktopLauncher(const QString &programPath, std::function<void()> quit);

// The program file to run again once the process has ended; empty when no
// restart was asked for.
QString requestedProgram();
// Runs the requested program in place of the process, with the process's
// arguments (argv, as main has them); returns only where none was asked for
// or it could not be run, which is logged.
void runRequestedProgram(char **argv);

void resetForTesting();

} // namespace ProgramRestart
