/*
 * Builds the parameter menu for an algorithm-B cascade manager. The constructor names it and picks
 * the list-view screen. Every unit gets the same cascade setup title. The rows start with the
 * generic group and the cascade's enable, type, algorithm and mode entries, followed by sub-menus
 * for temperature, pumps, outdoor temperature and producer switching.
 */
#include "menus/producermanageralgorithmb.h"

#include "menus/cascadeoutsidetemperaturecontrol.h"
#include "menus/cascadeproducerswitching.h"
#include "menus/cascadepumpmanagement.h"
#include "menus/cascadetemperaturecontrol.h"
#include "menus/genericfunctiongroup.h"
#include "menus/nameddatapointentries.h"

ProducerManagerAlgorithmB::ProducerManagerAlgorithmB()
{
    setName(QStringLiteral("FG1001_B_03"));
    setScreenName(QStringLiteral("ListViewMenu"));
}

QString ProducerManagerAlgorithmB::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    // The title does not depend on the unit.
    Q_UNUSED(functionUnit)
    return qtTrId("CASCADE_SETUP_TITLE");
}

void ProducerManagerAlgorithmB::appendFunctionGroupMenuItems(IFunctionUnit *cascade, QList<QObject *> &rows) const
{
    // The list order follows the order of these calls.
    appendMenuItem(new GenericFunctionGroup(cascade), rows);
    appendMenuItem(new CascadeMasterEnabled(cascade), rows);
    appendMenuItem(new CascadeType(cascade), rows);
    appendMenuItem(new CascadeAlgorithmType(cascade), rows);
    appendMenuItem(new CascadeMode(cascade), rows);
    appendMenuItem(new CascadeTemperatureControl(cascade), rows);
    appendMenuItem(new CascadePumpManagement(cascade), rows);
    appendMenuItem(new CascadeOutsideTemperatureControl(cascade), rows);
    appendMenuItem(new CascadeProducerSwitching(cascade), rows);
}
