#pragma once

#include <QList>

#include <cstdint>
#include <functional>

class IFunctionUnit;
class INode;

// Which of the two home screens the installation has: the graphical cascade
// overview when the unit runs a cascade of producers, else the main screen.
// The test reads the installation afresh at every call.

// The answers of the function-unit registry the choice is made from: its
// active nodes, and its first unit of a type (-1 matches any variant or
// subtype).
struct HomeScreenInstallation
{
    std::function<QList<INode *>()> activeNodes;
    std::function<IFunctionUnit *(uint16_t functionGroupId, int variant, int subtype)> functionUnitByType;
};

// Replaces where the choice reads the installation; the registry's answers
// when none is given.
void setHomeScreenInstallation(HomeScreenInstallation installation);

// The cascade manager's unit (function group 0x1001, variant 2, subtype 3,
// else 4), or null.
IFunctionUnit *isCascadeInstalled();
// True when an active node of device type 0x19/0x0C runs a cascade manager.
bool useGraphicalCascadeHomeScreen();
