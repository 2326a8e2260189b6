/*
 * The hot-water boost row of the primary circuit: it applies while the hot-water OpenTherm
 * condition equals 0, shows the remaining time from datapoint 0x3660, and opens a boost model made
 * for the unit.
 */
#include "menus/shorttempchangedhwrepresentation.h"

#include "app/shorttempchangedhwdatamodel.h"
#include "appliance/rulesengine.h"

namespace {

constexpr int DhwShortTempChangeEnd = 0x3660;

} // namespace

ShortTempChangeDHWRepresentation::ShortTempChangeDHWRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "DHW_BOOST_TITLE", "DHW_BOOST_CONFIGURE_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().dhwOpenThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.9F);
    // Set once here so the row has a value before the first refresh of the menu's values.
    updateValue();
}

void ShortTempChangeDHWRepresentation::onSelected()
{
    openScreen(std::make_shared<ShortTempChangeDHWDataModel>(functionUnit()), QStringLiteral("ListViewMenu"));
}

void ShortTempChangeDHWRepresentation::updateValue()
{
    setValue(ShortTempChangeDataModel::remainingTimeText(functionUnit(), DhwShortTempChangeEnd));
}
