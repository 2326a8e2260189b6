/*
 * A central-heating zone's temporary temperature change row, applying while the OpenTherm
 * condition equals 0; its value is the time left until the zone's short change end datapoint, and
 * selecting it opens the zone model with a setpoint.
 */
#include "menus/shorttempchangezonewithsetpointrepresentation.h"

#include "app/shorttempchangezonewithsetpointdatamodel.h"
#include "appliance/rulesengine.h"
#include "dictionary/datapointindexes.h"

ShortTempChangeZoneWithSetpointRepresentation::ShortTempChangeZoneWithSetpointRepresentation(
    IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SHORT_TEMP_CHANGE_TITLE", "SHORT_TEMP_CHANGE_CONFIGURE_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.9F);
    updateValue();
}

void ShortTempChangeZoneWithSetpointRepresentation::onSelected()
{
    openScreen(std::make_shared<ShortTempChangeZoneWithSetpointDataModel>(functionUnit()),
               QStringLiteral("ListViewMenu"));
}

void ShortTempChangeZoneWithSetpointRepresentation::updateValue()
{
    // Uses the same end datapoint and formatter as the zone row without a setpoint; only the
    // captions and the opened model differ.
    setValue(ShortTempChangeDataModel::remainingTimeText(functionUnit(), DatapointIndex::ZoneShortTempChangeEnd));
}
