#pragma once

#include <QString>

// The tests of one folder share one program; its first argument names the
// test that runs (tests/testmain.cpp.in). A test that starts itself again
// as a child process passes its own name first.
void setCurrentTestName(const char *name);
QString currentTestName();
