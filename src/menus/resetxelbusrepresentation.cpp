/*
 * A settings row that starts the system bus autodetection: it carries two visibility rules, and
 * selecting it opens a confirm screen on a model made for the unit's node.
 */
#include "menus/resetxelbusrepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"

ResetXelbusRepresentation::ResetXelbusRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SYSTEM_BUS_AUTODETECT_TITLE", "SYSTEM_BUS_AUTODETECT_DESCRIPTION");
    RulesEngine &engine = RulesEngine::instance();
    // The first rule asks for an installer level above 1; the second, joined with AND, asks for
    // the bus master condition above 0.
    appendRule(RuleCombination::OR, &engine.installerCondition, RuleComparison::GREATER, 1);
    appendRule(RuleCombination::AND, &engine.xelbusMasterCondition, RuleComparison::GREATER, 0);
    setOrder(0.85F);
}

void ResetXelbusRepresentation::onSelected()
{
    // Without a unit there is no node to build the model for, so the selection does nothing.
    if (!functionUnit())
        return;
    openScreen(
        ScreenModelFactory::instance().createForNode(QStringLiteral("ResetXelbusDataModel"), functionUnit()->getNode()),
        QStringLiteral("ConfirmScreen"));
}
