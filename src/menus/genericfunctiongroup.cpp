/*
 * Builds the installer row that opens every datapoint of a unit in a multi-list screen, built from
 * a generic data model over that unit.
 */
#include "menus/genericfunctiongroup.h"

#include "app/genericfunctiongroupdatamodel.h"
#include "appliance/rulesengine.h"

GenericFunctionGroup::GenericFunctionGroup(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "GENERIC_PARAMS_TITLE", "GENERIC_PARAMS_EDIT_DESCRIPTION");
    // There is a single rule: the row is shown only while the installer condition is greater than
    // 1.
    appendRule(RuleCombination::OR, &RulesEngine::instance().installerCondition, RuleComparison::GREATER, 1);
    setOrder(0.3F);
}

void GenericFunctionGroup::onSelected()
{
    openScreen(std::make_shared<GenericFunctionGroupDataModel>(functionUnit()), QStringLiteral("MultipleListViews"));
}
