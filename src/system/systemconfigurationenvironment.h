#pragma once

#include <QList>
#include <QString>

#include <functional>

class BusQueryHandler;
class INode;

// The points between the steps of a file copy onto the stick (copyFile).
enum class CopyStep {
    // The new copy stands whole under the target's name with ".new" appended.
    NewCopyWritten,
    // The previous target is kept under its name with ".old" appended.
    OldCopyKept,
};

// What the settings files work on: the installation's active nodes, the bus
// handler they are read and written through, and the directories of the
// files. Each directory text ends in "/" and is put before a file name as it
// stands.
struct SystemConfigurationEnvironment
{
    // The active nodes, in registry order. Unset: the registry's.
    std::function<QList<INode *>()> activeNodes;
    // Null: the registry's shared handler.
    BusQueryHandler *busQueryHandler = nullptr;
    // Where the settings files are kept.
    QString workingDirectory = QStringLiteral("./");
    // Where the system log files are.
    QString logDirectory = QStringLiteral("/var/log/");
    // Where a USB stick is mounted; the second is tried when a copy to the
    // first fails.
    QString firstExportDirectory = QStringLiteral("/media/sda1/");
    QString secondExportDirectory = QStringLiteral("/media/");
    // Asked at each step of a file copy whether it goes on; a false answer
    // ends the copy there and then, as a kill would. Unset: it always goes on.
    std::function<bool(CopyStep)> copyGoesOn;
};
