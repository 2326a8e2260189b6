#include "system/installationanswers.h"

#include "system/functionunit.h"
#include "system/functionunitmapper.h"

namespace {

InstallationAnswers &answers()
{
    static InstallationAnswers current;
    return current;
}

} // namespace

void setInstallationAnswers(InstallationAnswers replacement)
{
    answers() = std::move(replacement);
}

IFunctionUnit *installationFunctionUnitByType(uint16_t id, int variant, int subtype)
{
    if (answers().functionUnitByType)
        return answers().functionUnitByType(id, variant, subtype);
    return FunctionUnitMapper::instance()->getFunctionUnitByType(id, variant, subtype);
}

QList<IFunctionUnit *> installationDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable)
{
    if (answers().dhwFunctionUnits)
        return answers().dhwFunctionUnits(includeDHWZones, onlyBoostCapable);
    QList<IFunctionUnit *> units;
    for (FunctionUnit *unit : FunctionUnitMapper::instance()->getDHWFunctionUnits(includeDHWZones, onlyBoostCapable))
        units.append(unit);
    return units;
}
