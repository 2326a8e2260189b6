#include "appliance/coolingenabledcondition.h"

#include "datapoints/inode.h"
#include "system/functionunitmapper.h"

void CoolingEnabledCondition::update(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    INodeProvider *nodes = m_nodes ? m_nodes : FunctionUnitMapper::instance();
    INode *master = nodes->getMasterNode(0);
    value = master && master->isCoolingSupported(false) ? 1 : 0;
}
