#include "menus/outdoorsensormenudescription.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "foundation/installermode.h"

OutdoorSensorMenuDescription::OutdoorSensorMenuDescription()
{
    setName(QStringLiteral("FG0302_A_00"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString OutdoorSensorMenuDescription::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    const QString title = qtTrId("OUTDOOR_SENSOR_SETUP_TITLE");
    // Only an installer needs to tell the devices apart.
    if (InstallerMode::instance().getAccessMode() == InstallerModeType::User)
        return title;
    INode *node = functionUnit ? functionUnit->getNode() : nullptr;
    return title + QStringLiteral(": ") + (node ? node->getDisplayName() : QString());
}
