#pragma once

#include <QStringList>

// The executions of the bus access the application can start with.
enum class BusExecution {
    CanHandlerPlugin, // calls of the CAN handler plug-in (default)
    Simulation,       // datapoint simulation files: "--sim"
    CanIpRouter,      // CANIP requests through the framework router: "--router"
};

// Chooses the execution from the process's command-line arguments. Options
// count only as whole, case-sensitive arguments; "--sim" wins over "--router".
BusExecution busExecutionFromArguments(const QStringList &arguments);
