/*
 * The installer's row that opens the datapoint search screen on a model made by name alone, with
 * no unit or node.
 */
#include "menus/searchdatapointsrepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"

SearchDatapointsRepresentation::SearchDatapointsRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "DATAPOINTS_SEARCH_TITLE", "DATAPOINTS_SEARCH_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().installerCondition, RuleComparison::GREATER, 1);
    // Under the falling order of sortMenuItems, 0.99 puts this row ahead of rows with lower order
    // values.
    setOrder(0.99F);
    setIcons(QStringLiteral("Magnifying_glass"), false);
}

void SearchDatapointsRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("SearchDatapointsDataModel")),
               QStringLiteral("SearchDatapointsScreen"));
}
