/*
 * A hot-water zone's boost row, with the boost captions, applying while the OpenTherm condition
 * equals 0; its value is the time left until the zone's short change end datapoint, and selecting
 * it opens the zone model without a setpoint.
 */
#include "menus/shorttempchangezonewithoutsetpointrepresentation.h"

#include "app/shorttempchangezonewithoutsetpointdatamodel.h"
#include "appliance/rulesengine.h"
#include "dictionary/datapointindexes.h"

ShortTempChangeZoneWithoutSetPointRepresentation::ShortTempChangeZoneWithoutSetPointRepresentation(
    IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "DHW_BOOST_TITLE", "DHW_BOOST_CONFIGURE_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.9F);
    // Filled here so the row shows the remaining time before the first refresh.
    updateValue();
}

void ShortTempChangeZoneWithoutSetPointRepresentation::onSelected()
{
    openScreen(std::make_shared<ShortTempChangeZoneWithoutSetPointDataModel>(functionUnit()),
               QStringLiteral("ListViewMenu"));
}

void ShortTempChangeZoneWithoutSetPointRepresentation::updateValue()
{
    setValue(ShortTempChangeDataModel::remainingTimeText(functionUnit(), DatapointIndex::ZoneShortTempChangeEnd));
}
