#include "appliance/coolingenabledcondition.h"

#include "datapoints/inode.h"
#include "system/installationanswers.h"

void CoolingEnabledCondition::update(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    INode *master = installationMasterNode(0);
    value = master && master->isCoolingSupported(false) ? 1 : 0;
}
