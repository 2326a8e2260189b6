#pragma once

// Answers a version request on the command line: when any argument, the
// program path included, is "-v" or "--version", prints the version line on
// standard output and returns true; otherwise prints nothing and returns false.
bool printVersionIfRequested(int argc, char **argv);
