/*
 * Runs the home-screen load-test tile. setupDatapoints binds the load-test mode of the unit's node
 * with one decimal. updateState refreshes that value and blinks the tile while the load test is in
 * any mode but 0. The header and big item read the same representation. Selecting the tile opens
 * the load-test menu built without a node.
 */
#include "menus/chimneyoverview.h"

#include "app/metadatapointrepresentation.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "dictionary/datapointindexes.h"
#include "menus/overviewtiles.h"
#include "system/functionunit.h"
#include "system/iloadtest.h"

ChimneyOverview::ChimneyOverview(FunctionUnit *unit)
    : SpecializedFunctionGroupRepresentation(unit)
{
    init();
}

ChimneyOverview::~ChimneyOverview() = default;

void ChimneyOverview::onSelected()
{
    // Without a node the menu offers every device with a load test.
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("LoadTestDataModel"), nullptr),
               QStringLiteral("LoadTestMenuScreen"));
}

void ChimneyOverview::updateState()
{
    // The representation is absent when the node has no load-test mode point.
    if (MetaDataPointRepresentation *representation = valueRepresentation())
        representation->updateValue();
    // A tile without a unit, or a unit without a load test, never blinks.
    ILoadTest *loadTest = functionUnit() ? functionUnit()->getLoadTest() : nullptr;
    setBlink(loadTest && loadTest->getCurrentMode() != 0);
}

void ChimneyOverview::setupDatapoints()
{
    MetaDataPointRepresentation *representation = nodeValueRepresentation(functionUnit(), DatapointIndex::LoadTestMode);
    setIcons(QStringLiteral("Chimney_sweep"), true);
    // The icon is already set, so a tile with no value still shows it.
    if (!representation)
        return;
    representation->setDecimals(1);
    setValueRepresentation(representation);
}

void ChimneyOverview::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    setDetailItem(QStringLiteral("headerNameText2"), qtTrId("MODE_CHIMNEY"));
}

void ChimneyOverview::updateBigItem()
{
    MetaDataPointRepresentation *representation = valueRepresentation();
    // Without a value, the big item keeps whatever it showed before.
    if (!representation)
        return;
    setDetailItem(QStringLiteral("bigItemValueText"), representation->getValueText());
    setDetailItem(QStringLiteral("bigItemUnitText"), qtTrId("MODE_CURRENT"));
}
