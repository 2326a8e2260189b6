/*
 * Picks the bus execution from the command line; "--sim" is checked first, so it wins when both
 * options are given.
 */
#include "bus/busexecution.h"

BusExecution busExecutionFromArguments(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("--sim"), Qt::CaseSensitive))
        return BusExecution::Simulation;
    if (arguments.contains(QStringLiteral("--router"), Qt::CaseSensitive))
        return BusExecution::CanIpRouter;
    return BusExecution::CanHandlerPlugin;
}
