/*
 * Reads the installer mode's access level as the condition's value.
 */
#include "appliance/installercondition.h"

#include "foundation/installermode.h"

void InstallerCondition::update(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    value = InstallerMode::instance().getAccessModeInt();
}
