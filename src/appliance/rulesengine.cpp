/*
 * Holds the datapoint reader behind the enumeration conditions, the engine singleton and the rule
 * fold. The constructor lists every condition member so that invalidate() can mark them all dirty
 * in one pass. evaluate() reads each condition through its cache, so a value is computed at most
 * once between invalidations.
 */
#include "appliance/rulesengine.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"
#include "foundation/logger.h"

int getDatapointValue(uint16_t objectIndex, IFunctionUnit *functionUnit)
{
    // A null unit and a datapoint that is not an enumeration both end in the warning and -1.
    IMetaDataPoint *dataPoint = functionUnit ? functionUnit->getMetaDataPoint(objectIndex, -1) : nullptr;
    if (auto *enumeration = dynamic_cast<IMetaDataPointEnum *>(dataPoint)) {
        // A failed read gives 0; only the presence of the datapoint counts.
        bool ok = false;
        return enumeration->getValue(&ok, 0);
    }
    LOGF(LogLevel::Warning, "Datapoint %x not found", unsigned(objectIndex));
    return -1;
}

RulesEngine &RulesEngine::instance()
{
    // Built on first call and kept until exit, because rules hold pointers to its conditions.
    static RulesEngine engine;
    return engine;
}

// This list must name each condition member; a member left out keeps its old value across
// invalidate().
RulesEngine::RulesEngine()
    : m_conditions({&installerCondition, &openThermPresentCondition, &dhwOpenThermPresentCondition,
                    &coolingEnabledCondition, &roomUnitPresentCondition, &outdoorSensorPresentCondition,
                    &heatingStrategyCondition, &cascadeTypeCondition, &cascadeCoolingCondition,
                    &cascadePermutationTypeCondition, &cascadeAlgorithmTypeCondition, &bufferStrategyCondition,
                    &dhwTypeCondition, &xelbusMasterCondition, &zoneCurrentModeCondition, &autoFillingModeCondition,
                    &manualHeatDemandModeCondition})
{}

void RulesEngine::invalidate()
{
    for (ConditionValue *condition : qAsConst(m_conditions))
        condition->invalidate();
}

bool RulesEngine::evaluate(const QList<Rule> &rules, IFunctionUnit *functionUnit)
{
    if (rules.isEmpty())
        return true;
    // Because the result starts false, a first rule combined with AND always gives false, and a
    // first rule combined with XOR gives its own outcome.
    bool result = false;
    for (const Rule &rule : rules) {
        bool outcome = false;
        // An unknown test never holds and asks nothing; neither does a rule
        // without a condition.
        if (rule.condition) {
            switch (rule.comparison) {
            case RuleComparison::EQUAL:
                outcome = (rule.condition->getValue(functionUnit) == rule.operand) == rule.expected;
                break;
            case RuleComparison::GREATER:
                outcome = (rule.condition->getValue(functionUnit) > rule.operand) == rule.expected;
                break;
            case RuleComparison::LESS:
                outcome = (rule.condition->getValue(functionUnit) < rule.operand) == rule.expected;
                break;
            default:
                break;
            }
        }
        // Example: outcomes true, false, true with OR, AND, OR give false||true=true, then
        // true&&false=false, then false||true=true; the AND binds everything before it.
        switch (rule.combination) {
        case RuleCombination::OR:
            result = result || outcome;
            break;
        case RuleCombination::AND:
            result = result && outcome;
            break;
        case RuleCombination::XOR:
            result = result != outcome;
            break;
        default:
            break;
        }
    }
    return result;
}
