/*
 * Menu row for the deaeration wizard. Both availability and selection make a deair object through
 * the unit's IProducer interface; availability asks a probe object for its status flag and drops
 * it, while selection hands a new object, with the node's progress state, water-pressure datapoint
 * and service, to the factory-made wizard.
 */
#include "app/deairationrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "foundation/functiongroupids.h"
#include "system/ideairobject.h"
#include "system/installationanswers.h"
#include "system/iproducer.h"

namespace {

constexpr uint16_t DeaerationGroup = 0x0318;
constexpr uint16_t WaterPressure = 0x5016;

// Null for a null unit or one that is not an IProducer; the returned pointer takes ownership of
// what createDeairObject makes.
std::unique_ptr<IDeairObject> createDeairObject(IFunctionUnit *unit)
{
    auto *producer = dynamic_cast<IProducer *>(unit);
    return std::unique_ptr<IDeairObject>(producer ? producer->createDeairObject() : nullptr);
}

} // namespace

DeairationRepresentation::DeairationRepresentation()
{
    setTexts("BOILER_DEAERATION_TITLE", "BOILER_DEAERATION_DESCRIPTION");
}

bool DeairationRepresentation::isAvailable()
{
    // The flag that offers deaeration is byte 0 bit 5, not the running
    // state: that one is set only while a deaeration already runs.
    const std::unique_ptr<IDeairObject> probe =
        createDeairObject(installationFunctionUnitByType(DeaerationGroup, -1, -1));
    return probe && probe->isStatusByte0Bit5Set();
}

void DeairationRepresentation::onSelected()
{
    // Falls back to the producer group, with arguments 1 and -1, when no deaeration unit of
    // variant 0 exists.
    IFunctionUnit *unit = installationFunctionUnitByType(DeaerationGroup, 0, -1);
    if (!unit)
        unit = installationFunctionUnitByType(FunctionGroupId::Producer, 1, -1);
    INode *node = unit ? unit->getNode() : nullptr;
    std::unique_ptr<IDeairObject> deairObject = createDeairObject(unit);
    // Without a node or a deair object the selection does nothing.
    if (!node || !deairObject)
        return;
    // The node takes -1 as sub-index 0.
    openScreen(ScreenModelFactory::instance().createDeairationWizard(std::move(deairObject), node->getProgressState(),
                                                                     node->getMetaDataPoint(WaterPressure, -1),
                                                                     node->getWaterPressureService(), true),
               QStringLiteral("BackgroundOnlyScreen"));
}
