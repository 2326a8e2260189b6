#pragma once

#include <QList>

#include <cstdint>
#include <functional>

class IFunctionUnit;
class INodeProvider;

// What menu rows ask of the installation as a whole: a unit of a type, the
// primary hot-water units and the nodes. The function-unit
// registry answers, unless answers are handed in (tests hand in units of
// their own). Lists are in the registry's order; a variant or subtype below
// 0 matches every unit.
struct InstallationAnswers
{
    std::function<IFunctionUnit *(uint16_t id, int variant, int subtype)> functionUnitByType;
    std::function<QList<IFunctionUnit *>(bool includeDHWZones, bool onlyBoostCapable)> dhwFunctionUnits;
    // The nodes; not owned.
    INodeProvider *nodes = nullptr;
};

// Replaces the answers; an empty member leaves that question to the
// registry.
void setInstallationAnswers(InstallationAnswers answers);

IFunctionUnit *installationFunctionUnitByType(uint16_t id, int variant, int subtype);
QList<IFunctionUnit *> installationDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable);
// The registry, unless a node provider was handed in.
INodeProvider *installationNodes();

// Whether some active node has the service-notification state (0x5048) in
// its pool; the value is not read.
bool isServiceIndicationPresent();
// Whether some active node offers the chimney-sweep load test
// (INode::isLoadTestSupported); not whether a test runs.
bool isLoadTestActive();
