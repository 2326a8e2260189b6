#pragma once

#include <string>

// Where the unit's device files are found. Every device path the drivers use
// ("/sys/class/gpio/export", "/dev/null", ...) is written as on the unit and
// resolved under one root folder when a file is opened: "/" on the unit and on
// a desktop, another folder when the environment variable
// TAVRINO_DEVICE_ROOT names one (tests that run the program) or a test sets
// one in-process. Log lines keep the device path as written.
class DeviceRoot
{
public:
    // The root folder, without a trailing slash unless it is "/".
    static std::string folder();
    // An empty folder goes back to the environment's or "/".
    static void setFolderForTesting(const std::string &folder);

    // The file to open for a device path such as "/dev/null".
    static std::string resolve(const std::string &devicePath);
};
