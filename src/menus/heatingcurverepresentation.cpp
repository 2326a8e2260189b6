/*
 * Builds a zone's heating-curve row, which opens the heating-curve screen for that unit, and sets
 * its visibility with four rules and its order.
 */
#include "menus/heatingcurverepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

HeatingCurveRepresentation::HeatingCurveRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "HEATING_CURVE_TITLE", "HEATING_CURVE_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    // Read in order: an outdoor sensor present or a heating strategy above 1, and then an
    // installer level above 1 and no OpenTherm device present.
    appendRule(RuleCombination::OR, &engine.outdoorSensorPresentCondition, RuleComparison::GREATER, 0);
    appendRule(RuleCombination::OR, &engine.heatingStrategyCondition, RuleComparison::GREATER, 1);
    appendRule(RuleCombination::AND, &engine.installerCondition, RuleComparison::GREATER, 1);
    appendRule(RuleCombination::AND, &engine.openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.42F);
}

void HeatingCurveRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("HeatingCurveDataModel"), functionUnit()),
               QStringLiteral("HeatingCurveScreen"));
}
