/*
 * Builds the outdoor-sensor parameter menu. The constructor names it and picks the list-view
 * screen. The title is the plain setup title for a user, and an installer also sees the node's
 * display name. The rows are appended in a fixed order, starting with the generic function-group
 * row followed by the sensor's own settings.
 */
#include "menus/outdoorsensormenudescription.h"

#include "app/screentitle.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "foundation/installermode.h"
#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"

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
    // A null unit or a unit without a node passes an empty display name to unitScreenTitle.
    return unitScreenTitle(node ? node->getDisplayName() : QString(), title);
}

void OutdoorSensorMenuDescription::appendFunctionGroupMenuItems(IFunctionUnit *sensor, QList<QObject *> &rows) const
{
    // Rows appear in the order they are appended, so this generic row always comes first.
    appendMenuItem(new GenericFunctionGroup(sensor), rows);
    appendMenuItem(new SummerWinter(sensor), rows);
    appendMenuItem(new ForceSummerMode(sensor), rows);
    appendMenuItem(new FrostMinTOutside(sensor), rows);
    appendMenuItem(new OutdoorSensorConnected(sensor), rows);
    appendMenuItem(new OutdoorTemp(sensor), rows);
    appendMenuItem(new SeasonMode(sensor), rows);
}
