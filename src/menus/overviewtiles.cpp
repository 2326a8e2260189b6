/*
 * Provides the node datapoint helper that the chimney-sweep and service tiles use, and registers
 * the overview tiles. Four tiles are registered as unit tiles and the operating-mode tile as a
 * node tile. It also registers the model factory that the operating-mode tile's selection asks for
 * by name.
 */
#include "menus/overviewtiles.h"

#include "app/metadatapointrepresentation.h"
#include "app/operatingmodedatamodel.h"
#include "app/screenmodelfactory.h"
#include "app/specializedfunctiongrouprepresentation.h"
#include "app/tilefactory.h"
#include "datapoints/inode.h"
#include "menus/chimneyoverview.h"
#include "menus/holidayoverview.h"
#include "menus/operatingmodeoverview.h"
#include "menus/servicestatusoverview.h"
#include "menus/systemstatusoverview.h"
#include "system/functionunit.h"

MetaDataPointRepresentation *nodeValueRepresentation(FunctionUnit *unit, uint16_t objectIndex)
{
    INode *node = unit ? unit->getNode() : nullptr;
    if (!node)
        return nullptr;
    // The sub-index is always 0; the node lookup result goes straight to create.
    return MetaDataPointRepresentation::create(node->getMetaDataPoint(objectIndex, 0), false);
}

void registerOverviewTiles()
{
    TileFactory &tiles = TileFactory::instance();
    tiles.registerUnitTile<SystemStatusOverview>(QStringLiteral("SystemStatusOverview"));
    tiles.registerUnitTile<ChimneyOverview>(QStringLiteral("ChimneyOverview"));
    tiles.registerUnitTile<ServiceStatusOverview>(QStringLiteral("ServiceStatusOverview"));
    tiles.registerUnitTile<HolidayOverview>(QStringLiteral("HolidayOverview"));
    // Registered per node rather than per unit, matching OperatingModeOverview's INode
    // constructor.
    tiles.registerNodeTile<OperatingModeOverview>(QStringLiteral("OperatingModeOverview"));
    ScreenModelFactory::instance().registerDatapointModel(
        QStringLiteral("OperatingModeDataModel"), [](std::shared_ptr<IMetaDataPoint> dataPoint) {
            return std::make_shared<OperatingModeDataModel>(std::move(dataPoint));
        });
}
