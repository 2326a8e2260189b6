#pragma once

#include <QList>

class IFunctionUnit;
class QObject;

// What the cascade settings menus share. Each is built for one cascade unit
// and shows its rows in the order appended, unsorted.

// Starts a build for the unit: false (no rows) without a unit, else the
// rules engine forgets what it read, so that this build reads each condition
// once, afresh.
bool startCascadeMenuBuild(IFunctionUnit *cascade);
// The cascade unit's subtype: the top byte of its function-group type.
int cascadeSubtype(IFunctionUnit *cascade);
// The first low-loss header unit (group 0x0314, any variant and subtype) of
// the cascade unit's node; null without node or header.
IFunctionUnit *cascadeHeaderUnit(IFunctionUnit *cascade);
