#include "menus/searchdatapointsrepresentation.h"

#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"
#include "foundation/iconpaths.h"

SearchDatapointsRepresentation::SearchDatapointsRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "DATAPOINTS_SEARCH_TITLE", "DATAPOINTS_SEARCH_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().installerCondition, RuleComparison::GREATER, 1);
    setOrder(0.99F);
    setIcon(getIconPath(QStringLiteral("Magnifying_glass"), false, false));
    setIconSelected(getIconPath(QStringLiteral("Magnifying_glass"), true, false));
}

void SearchDatapointsRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("SearchDatapointsDataModel")),
               QStringLiteral("SearchDatapointsScreen"));
}
