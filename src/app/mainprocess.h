#pragma once

// The process's start-up and event loop; the event loop's exit code.
int mainProcess(int argc, char **argv);
// The same, handing in the screen layers above the application (menu
// descriptions, home screen) once the process-wide services exist and before
// the application starts up.
int mainProcess(int argc, char **argv, void (*registerScreens)());

// The program's main function: answers a version request, else runs the
// process (mainProcess unless a test passes another) and turns an exception
// that escapes it into -1.
int qMain(int argc, char **argv, int (*process)(int, char **) = mainProcess);
