#pragma once

#include "appliance/coolingenabledcondition.h"
#include "appliance/dhwopenthermpresentcondition.h"
#include "appliance/enumdatapointcondition.h"
#include "appliance/installercondition.h"
#include "appliance/rule.h"

#include <QList>
#include <QVector>

class INodeProvider;

// Decides whether a menu row applies, from its rule list: the rules fold left
// to right, without precedence, into a result that starts as false. The
// engine holds the conditions the rules test; each keeps its value, computed
// for the first unit that needs it, until invalidate(). Menu builders
// invalidate before they build, so all rows of one menu see one snapshot of
// the installation. GUI thread only.
class RulesEngine
{
public:
    static RulesEngine &instance();
    RulesEngine(const RulesEngine &) = delete;
    RulesEngine &operator=(const RulesEngine &) = delete;

    // True for an empty list. Callers never pass a null unit: a row without
    // a unit applies without asking.
    static bool evaluate(const QList<Rule> &rules, IFunctionUnit *functionUnit);
    // Every condition computes its value afresh when next needed.
    void invalidate();
    // Where the cooling condition finds the master node; null stands for the
    // registry. Not owned.
    void setNodeProvider(INodeProvider *nodes) { coolingEnabledCondition.setNodeProvider(nodes); }

    // Rules point at these.
    InstallerCondition installerCondition;
    OpenThermPresentCondition openThermPresentCondition;
    DHWOpenThermPresentCondition dhwOpenThermPresentCondition;
    CoolingEnabledCondition coolingEnabledCondition;
    RoomUnitPresentCondition roomUnitPresentCondition;
    OutdoorSensorPresentCondition outdoorSensorPresentCondition;
    HeatingStrategyCondition heatingStrategyCondition;
    CascadeTypeCondition cascadeTypeCondition;
    CascadeCoolingCondition cascadeCoolingCondition;
    CascadePermutationTypeCondition cascadePermutationTypeCondition;
    CascadeAlgorithmTypeCondition cascadeAlgorithmTypeCondition;
    BufferStrategyCondition bufferStrategyCondition;
    DHWTypeCondition dhwTypeCondition;
    XelbusMasterCondition xelbusMasterCondition;
    ZoneCurrentModeCondition zoneCurrentModeCondition;
    AutoFillingModeCondition autoFillingModeCondition;
    ManualHeatDemandModeCondition manualHeatDemandModeCondition;

    // The seventeen conditions, in the order above.
    const QVector<ConditionValue *> &conditions() const { return m_conditions; }

private:
    RulesEngine();

    QVector<ConditionValue *> m_conditions;
};
