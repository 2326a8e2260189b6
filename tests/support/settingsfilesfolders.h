#pragma once

#include "system/systemconfigurationenvironment.h"

#include <QString>

// The settings files' directories as folders of their own under the root,
// made here: "work" (the files), "log", "usb" (the stick) and "media"; the
// active nodes and the bus handler as given.
SystemConfigurationEnvironment settingsFilesUnder(const QString &root, BusQueryHandler *busQueryHandler,
                                                  std::function<QList<INode *>()> activeNodes);
