#include "appliance/coolingenabledcondition.h"

#include "datapoints/inode.h"
#include "system/inodeprovider.h"

void CoolingEnabledCondition::update(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    INode *master = m_nodes ? m_nodes->getMasterNode(0) : nullptr;
    value = master && master->isCoolingSupported(false) ? 1 : 0;
}
