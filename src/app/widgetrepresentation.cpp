#include "app/widgetrepresentation.h"

#include "app/navigationmanager.h"
#include "app/screen.h"
#include "appliance/rulesengine.h"
#include "foundation/makeunique.h"

WidgetRepresentation::WidgetRepresentation()
    : MenuItemRepresentation(nullptr)
{
    setItemType(WIDGET);
}

bool WidgetRepresentation::isAvailable()
{
    if (!m_functionUnit)
        return true;
    return RulesEngine::evaluate(m_rules, m_functionUnit);
}

void WidgetRepresentation::setUp(IFunctionUnit *functionUnit, const char *nameId, const char *descriptionId)
{
    m_functionUnit = functionUnit;
    setName(qtTrId(nameId));
    setDescription(qtTrId(descriptionId));
}

void WidgetRepresentation::appendRule(RuleCombination combination, ConditionValue *condition, RuleComparison comparison,
                                      int operand)
{
    m_rules.append(Rule{combination, condition, comparison, operand, true});
}

void WidgetRepresentation::openScreen(const std::shared_ptr<DataModel> &model, const QString &page)
{
    if (!model)
        return;
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(model, page), NavigationRequest(10, nullptr));
}
