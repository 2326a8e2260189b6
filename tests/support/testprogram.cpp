/*
 * Holds the running test's name: set once, read later.
 */
#include "testprogram.h"

namespace {
QString currentName;
}

void setCurrentTestName(const char *name)
{
    currentName = QString::fromUtf8(name);
}

QString currentTestName()
{
    return currentName;
}
