#pragma once

#include <QList>

#include <cstdint>
#include <functional>

class IFunctionUnit;
class INode;

// What rows, rules and status queries ask of the installation as a whole:
// its active nodes, the master node of a line and its function units by
// kind. The function-unit registry answers, unless answers are handed in
// (tests hand in an installation of their own). Lists are in the
// registry's order; a variant or subtype below 0 matches every unit.
struct InstallationAnswers
{
    std::function<QList<INode *>()> activeNodes;
    std::function<INode *(uint8_t lineId)> masterNode;
    std::function<IFunctionUnit *(uint16_t id, int variant, int subtype)> functionUnitByType;
    std::function<QList<IFunctionUnit *>(bool includeDHWZones, bool onlyBoostCapable)> dhwFunctionUnits;
};

// Replaces the answers; an empty member leaves that question to the
// registry.
void setInstallationAnswers(InstallationAnswers answers);

QList<INode *> installationActiveNodes();
// The first node 1 of the line, active or not; null when none.
INode *installationMasterNode(uint8_t lineId);
IFunctionUnit *installationFunctionUnitByType(uint16_t id, int variant, int subtype);
QList<IFunctionUnit *> installationDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable);
