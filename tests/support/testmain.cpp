/*
 * Runs one registered test per invocation. Each test's static registration adds its entry to a map
 * keyed by name. main looks its first argument up there, rebuilds argv so the entry sees itself as
 * <program>_<name> followed by the remaining arguments, and records the name for currentTestName.
 * A missing or unknown name prints the usage and the known names.
 */
#include "testmain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, TestEntry> &entries()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initializers find it ready, whatever the order they run in.
    static std::map<std::string, TestEntry> registered;
    return registered;
}

QString currentName;

// tst_<name>.cpp, with or without folders before it.
std::string testName(const char *sourceFile)
{
    std::string name = sourceFile;
    const std::string::size_type slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // For tests/foo/tst_bar.cpp, the folders, the tst_ prefix and the extension are removed,
    // leaving bar.
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool registerTestEntry(const char *sourceFile, TestEntry entry)
{
    const std::string name = testName(sourceFile);
    if (!entries().emplace(name, entry).second) {
        std::fprintf(stderr, "Two tests are named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

QString currentTestName()
{
    return currentName;
}

int main(int argc, char **argv)
{
    const std::string program = argc > 0 ? argv[0] : "tst";
    if (argc >= 2) {
        const auto found = entries().find(argv[1]);
        if (found != entries().end()) {
            std::string ownName = program + '_' + found->first;
            // ownName lives until the entry returns, so its buffer stays valid as argv[0]; the
            // null pushed after counting ends argv as C expects.
            std::vector<char *> arguments{&ownName[0]};
            arguments.insert(arguments.end(), argv + 2, argv + argc);
            int count = int(arguments.size());
            arguments.push_back(nullptr);
            currentName = QString::fromStdString(found->first);
            return found->second(count, arguments.data());
        }
    }
    std::fprintf(stderr, "usage: %s <test> [Qt Test arguments]\ntests:", program.c_str());
    for (const auto &entry : entries())
        std::fprintf(stderr, " %s", entry.first.c_str());
    std::fprintf(stderr, "\n");
    // Exit code 2 marks a usage error.
    return 2;
}
