#pragma once

#include <QList>

#include <cstdint>
#include <functional>

class IFunctionUnit;

// What menu rows ask of the installation's function units as a whole: a
// unit of a type, and the primary hot-water units. The function-unit
// registry answers, unless answers are handed in (tests hand in units of
// their own). Lists are in the registry's order; a variant or subtype below
// 0 matches every unit.
struct InstallationAnswers
{
    std::function<IFunctionUnit *(uint16_t id, int variant, int subtype)> functionUnitByType;
    std::function<QList<IFunctionUnit *>(bool includeDHWZones, bool onlyBoostCapable)> dhwFunctionUnits;
};

// Replaces the answers; an empty member leaves that question to the
// registry.
void setInstallationAnswers(InstallationAnswers answers);

IFunctionUnit *installationFunctionUnitByType(uint16_t id, int variant, int subtype);
QList<IFunctionUnit *> installationDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable);
