/*
 * Finds the burner's node through the installation's function unit of that type; the entry is
 * offered only while the node's calibration service says calibration is available, and selecting
 * it opens the calibration wizard over a background-only screen.
 */
#include "app/gascalibrationrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "system/igascalibrationservice.h"
#include "system/installationanswers.h"

namespace {

constexpr uint16_t BurnerGroup = 0x1020;
constexpr uint16_t FlowTemperature = 0x5013;

INode *burnerNode()
{
    // The node is looked up afresh on each call, so availability follows the installation as it is
    // now.
    IFunctionUnit *unit = installationFunctionUnitByType(BurnerGroup, 0, 5);
    return unit ? unit->getNode() : nullptr;
}

} // namespace

GasCalibrationRepresentation::GasCalibrationRepresentation()
{
    setTexts("BOILER_CALIBRATION_TITLE", "BOILER_CALIBRATION_DESCRIPTION");
}

bool GasCalibrationRepresentation::isAvailable()
{
    INode *node = burnerNode();
    // A missing node or service means not available.
    IGasCalibrationService *service = node ? node->getGasCalibrationService() : nullptr;
    return service && service->isCalibrationAvailable();
}

void GasCalibrationRepresentation::onSelected()
{
    INode *node = burnerNode();
    // Without a burner node nothing opens.
    if (!node)
        return;
    // The node takes -1 as sub-index 0.
    openScreen(ScreenModelFactory::instance().createGasCalibrationWizard(
                   node->getGasCalibrationService(), node->getProgressState(),
                   node->getMetaDataPoint(FlowTemperature, -1), node->getWaterPressureService(), true),
               QStringLiteral("BackgroundOnlyScreen"));
}
