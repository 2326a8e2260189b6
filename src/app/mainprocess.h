#pragma once

// The process's start-up and event loop; the event loop's exit code.
int mainProcess(int argc, char **argv);

// The program's main function: answers a version request, else runs the
// process (mainProcess unless a test passes another) and turns an exception
// that escapes it into -1.
int qMain(int argc, char **argv, int (*process)(int, char **) = mainProcess);
