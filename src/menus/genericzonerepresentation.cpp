/*
 * Implements what zone tiles share: icons from the zone-icon datapoint, the demand blink, and
 * header and detail items from the unit and its consumer activity. It also supplies helpers that
 * concrete tiles call to bind the flow temperature, label the header and open screens. initZone
 * must run once after construction. setZoneIcons, updateHeaderItems and the helpers call
 * functionUnit() without a null check, so they need a unit.
 */
#include "menus/genericzonerepresentation.h"

#include "app/metadatapointrepresentation.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "datapoints/imetadatapointenum.h"
#include "dictionary/datapointindexes.h"
#include "foundation/iconpaths.h"
#include "system/functionunit.h"
#include "system/iconsumeractivity.h"

namespace {

const uint16_t ZoneIconIndex = 0x3463;

} // namespace

void GenericZoneRepresentation::initZone()
{
    init();
    setZoneIcons();
}

void GenericZoneRepresentation::setZoneIcons()
{
    // A unit without the icon datapoint, or whose datapoint is not an enum, gets the generic
    // all-zone icons.
    auto *zoneIcon = dynamic_cast<IMetaDataPointEnum *>(functionUnit()->getMetaDataPoint(ZoneIconIndex, -1));
    if (!zoneIcon) {
        setIcons(QStringLiteral("All_zone"), true);
        return;
    }
    bool ok = false;
    const uint8_t value = zoneIcon->getValue(&ok, 0);
    // A failed read gives 0, the "CH_On" image.
    const unsigned int icon = ok ? value : 0;
    setIcon(getZoneIconPath(icon, false, true));
    setIconSelected(getZoneIconPath(icon, true, true));
}

void GenericZoneRepresentation::updateState()
{
    SpecializedFunctionGroupRepresentation::updateState();
    // With no unit or no consumer activity, the blink is left as it was.
    IConsumerActivity *activity = functionUnit() ? functionUnit()->getConsumerActivity() : nullptr;
    if (!activity)
        return;
    const int32_t demand = activity->getDemandState();
    // The tile blinks only for demand states 2, 4 and 6; any other value, 0 included, turns the
    // blink off.
    setBlink(demand == 2 || demand == 4 || demand == 6);
}

void GenericZoneRepresentation::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    setDetailItem(QStringLiteral("headerNameText2"), functionUnit()->getName());
}

void GenericZoneRepresentation::updateDetailItems()
{
    IConsumerActivity *activity = functionUnit() ? functionUnit()->getConsumerActivity() : nullptr;
    if (!activity)
        return;
    // An OpenTherm-controlled zone shows that single line and none of the activity lines.
    if (activity->isOpenThermControlled()) {
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("OPENTHERM_CONTROLLED"));
        return;
    }
    setActivityDetailItems(activity);
}

MetaDataPointRepresentation *GenericZoneRepresentation::createValueRepresentation(IMetaDataPoint *dataPoint)
{
    MetaDataPointRepresentation *representation = MetaDataPointRepresentation::create(dataPoint, true);
    // A null result is passed through untouched; one decimal is set only when an entry was made.
    if (representation)
        representation->setDecimals(1);
    return representation;
}

void GenericZoneRepresentation::bindFlowTemperature()
{
    IMetaDataPoint *flow = functionUnit()->getMetaDataPoint(DatapointIndex::ZoneFlowTemperature, -1);
    // A zone without a flow-temperature datapoint gets neither a value nor the "FLOW_TEMP"
    // caption.
    if (!flow)
        return;
    setValueRepresentation(createValueRepresentation(flow));
    setUnitText(qtTrId("FLOW_TEMP"));
}

void GenericZoneRepresentation::setZoneLabel(const QString &prefix)
{
    // The prefix "CH" with sub-index 3 gives "CH3"; the number is appended with no separator.
    setDetailItem(QStringLiteral("headerIconText"), prefix + QString::number(functionUnit()->getSubIndex()));
}

void GenericZoneRepresentation::openUnitScreen(const QString &modelClass, const QString &screenName)
{
    // The model is looked up by class name in the screen-model factory and built for this tile's
    // unit.
    openScreen(ScreenModelFactory::instance().createForUnit(modelClass, functionUnit()), screenName);
}
