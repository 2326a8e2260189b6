#include "system/installationanswers.h"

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

QList<INode *> installationActiveNodes()
{
    return answers().activeNodes ? answers().activeNodes() : QList<INode *>();
}

INode *installationMasterNode(uint8_t lineId)
{
    return answers().masterNode ? answers().masterNode(lineId) : nullptr;
}

IFunctionUnit *installationFunctionUnitByType(uint16_t id, int variant, int subtype)
{
    return answers().functionUnitByType ? answers().functionUnitByType(id, variant, subtype) : nullptr;
}

QList<IFunctionUnit *> installationDHWFunctionUnits(bool includeDHWZones, bool onlyBoostCapable)
{
    return answers().dhwFunctionUnits ? answers().dhwFunctionUnits(includeDHWZones, onlyBoostCapable)
                                      : QList<IFunctionUnit *>();
}
