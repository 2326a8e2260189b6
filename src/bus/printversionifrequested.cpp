/*
 * Scans every argument for a version switch, stopping at the first match.
 */
#include "bus/printversionifrequested.h"

#include <cstdio>
#include <cstring>

namespace {

const char versionTag[] = "VX7_v1.74.100-35-g8f2198a4-dirty";

} // namespace

bool printVersionIfRequested(int argc, char **argv)
{
    for (int i = 0; i < argc; ++i) {
        // A null entry is passed over, never compared.
        if (!argv[i])
            continue;
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--version") == 0) {
            std::printf("Current plugin version = %s\n", versionTag);
            // Flushed so the line is out even when the caller exits at once after a true result.
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}
