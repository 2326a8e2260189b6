#pragma once

#include "app/menuitemrepresentation.h"
#include "app/openscreen.h"
#include "appliance/rule.h"

#include <QList>

class IFunctionUnit;

// A row of a function unit's menu that stands for a whole screen of the unit
// (its schedule, holiday, heating curve, ...). Each subclass fixes its texts,
// sort order, visibility rules and sometimes a value text, and opens its
// screen when selected. A row without a unit always applies.
class WidgetRepresentation : public MenuItemRepresentation
{
    Q_OBJECT
public:
    WidgetRepresentation();

    IFunctionUnit *functionUnit() const { return m_functionUnit; }
    const QList<Rule> &rules() const { return m_rules; }

    // The rules, for the unit.
    bool isAvailable() override;

protected:
    // What every subclass constructor sets: the unit and the translated name
    // and description.
    void setUp(IFunctionUnit *functionUnit, const char *nameId, const char *descriptionId);
    void appendRule(RuleCombination combination, ConditionValue *condition, RuleComparison comparison, int operand);

private:
    IFunctionUnit *m_functionUnit = nullptr;
    QList<Rule> m_rules;
};
