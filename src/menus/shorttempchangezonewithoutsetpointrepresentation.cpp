#include "menus/shorttempchangezonewithoutsetpointrepresentation.h"

#include "app/shorttempchangezonewithoutsetpointdatamodel.h"
#include "appliance/rulesengine.h"

namespace {

constexpr int EndTimestamp = 0x3423;

} // namespace

ShortTempChangeZoneWithoutSetPointRepresentation::ShortTempChangeZoneWithoutSetPointRepresentation(
    IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "DHW_BOOST_TITLE", "DHW_BOOST_CONFIGURE_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().openThermPresentCondition, RuleComparison::EQUAL, 0);
    setOrder(0.9F);
    updateValue();
}

void ShortTempChangeZoneWithoutSetPointRepresentation::onSelected()
{
    openScreen(std::make_shared<ShortTempChangeZoneWithoutSetPointDataModel>(functionUnit()),
               QStringLiteral("ListViewMenu"));
}

void ShortTempChangeZoneWithoutSetPointRepresentation::updateValue()
{
    setValue(ShortTempChangeDataModel::remainingTimeText(functionUnit(), EndTimestamp));
}
