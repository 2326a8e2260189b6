/*
 * Builds the widget row with icon that opens "CascadeLowLossHeaderMenu" at order 0.38. The OR-led
 * first rule needs the installer condition above 1, and the AND rule needs the bus-master
 * condition above 0.
 */
#include "menus/cascadelowlossheader.h"

#include "appliance/rulesengine.h"

CascadeLowLossHeader::CascadeLowLossHeader(IFunctionUnit *functionUnit)
    : MenuDescriptionWidgetRepresentation(QStringLiteral("CascadeLowLossHeaderMenu"), functionUnit)
{
    RulesEngine &engine = RulesEngine::instance();
    appendRule(Rule{RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1, true});
    appendRule(Rule{RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0, true});
    setOrder(0.38F);
    setItemType(WIDGET);
    setIcons(QStringLiteral("Cascade_low_loss_header"), true);
}
