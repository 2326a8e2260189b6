#pragma once

#include "appliance/conditionvalue.h"

// The current access level: 1 User, 2 Installer, 3 Advanced, 4 PL5,
// 5 Chimney. The unit plays no part.
class InstallerCondition : public ConditionValue
{
protected:
    void update(IFunctionUnit *functionUnit) override;
};
