/*
 * Sends installation-wide questions either to answers handed in through setInstallationAnswers or
 * to the function-unit registry singleton, deciding per question. The answers live in one
 * function-local static, so a replacement holds until the next call replaces all of it.
 */
#include "system/installationanswers.h"

#include "datapoints/inode.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/inodeprovider.h"

#include <algorithm>

namespace {

const uint16_t ServiceNotificationState = 0x5048;

InstallationAnswers &answers()
{
    // Built on first use with every member empty, so each question goes to the registry until
    // answers are set.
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
    // Copies the registry's units into a list of the interface type, keeping the registry's order.
    for (FunctionUnit *unit : FunctionUnitMapper::instance()->getDHWFunctionUnits(includeDHWZones, onlyBoostCapable))
        units.append(unit);
    return units;
}

INodeProvider *installationNodes()
{
    if (answers().nodes)
        return answers().nodes;
    return FunctionUnitMapper::instance();
}

bool isServiceIndicationPresent()
{
    const QList<INode *> nodes = installationNodes()->getActiveNodes();
    // Only presence counts: a node whose pool lacks the datapoint answers null here, and the
    // datapoint's value is never read.
    return std::any_of(nodes.begin(), nodes.end(),
                       [](INode *node) { return node->getMetaDataPoint(ServiceNotificationState, 0) != nullptr; });
}

bool isLoadTestActive()
{
    const QList<INode *> nodes = installationNodes()->getActiveNodes();
    return std::any_of(nodes.begin(), nodes.end(), [](INode *node) { return node && node->isLoadTestSupported(); });
}
