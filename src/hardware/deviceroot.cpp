/*
 * Works out the root folder for device files, and joins it with a device path. An in-process
 * override set under a mutex comes first, then the environment variable, then "/".
 */
#include "hardware/deviceroot.h"

#include <cstdlib>
#include <mutex>

namespace {

std::mutex &rootMutex()
{
    // The mutex and the override string are built on their first use, which avoids any
    // order-of-initialisation issue between files.
    static std::mutex mutex;
    return mutex;
}

std::string &rootOverride()
{
    static std::string folder;
    return folder;
}

std::string withoutTrailingSlash(std::string folder)
{
    // "/tmp/root//" becomes "/tmp/root"; a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

std::string DeviceRoot::folder()
{
    {
        std::lock_guard<std::mutex> lock(rootMutex());
        if (!rootOverride().empty())
            return rootOverride();
    }
    // The environment is read outside the lock, on every call.
    const char *environment = std::getenv("TAVRINO_DEVICE_ROOT");
    if (environment && *environment)
        return withoutTrailingSlash(environment);
    return "/";
}

void DeviceRoot::setFolderForTesting(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(rootMutex());
    rootOverride() = folder.empty() ? std::string() : withoutTrailingSlash(folder);
}

std::string DeviceRoot::resolve(const std::string &devicePath)
{
    const std::string root = folder();
    // Under "/" a path is used as written.
    if (root == "/")
        return devicePath;
    // For example, "/dev/null" under "/tmp/r" gives "/tmp/r/dev/null", and the relative "x" gives
    // "/tmp/r/x".
    if (!devicePath.empty() && devicePath.front() == '/')
        return root + devicePath;
    return root + '/' + devicePath;
}
