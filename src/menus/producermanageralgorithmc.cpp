/*
 * Builds the parameter menu for an algorithm-C cascade manager. It is shown on the multiple-icon
 * list-view screen and keeps rows that do not apply, hidden, in the list. The title is shared with
 * the algorithm-B menu. The rows are only sub-menus: general setup first, then temperature, pumps,
 * outdoor temperature, switching, power, manual heat demand and the low-loss header.
 */
#include "menus/producermanageralgorithmc.h"

#include "menus/cascadegeneralsetup.h"
#include "menus/cascadelowlossheader.h"
#include "menus/cascademanualheatdemand.h"
#include "menus/cascadeoutsidetemperaturecontrol.h"
#include "menus/cascadepowercontrol.h"
#include "menus/cascadeproducerswitching.h"
#include "menus/cascadepumpmanagement.h"
#include "menus/cascadetemperaturecontrol.h"

ProducerManagerAlgorithmC::ProducerManagerAlgorithmC()
{
    setName(QStringLiteral("FG1001_B_04"));
    // Uses a different screen from the algorithm-B menu, which uses the plain list view.
    setScreenName(QStringLiteral("MultipleIconListViews"));
    // Rows that do not apply stay in the list, invisible.
    setKeepHiddenItems(true);
}

QString ProducerManagerAlgorithmC::titleForFunctionUnit(IFunctionUnit *functionUnit) const
{
    // The unit is ignored, so every cascade shows the same title.
    Q_UNUSED(functionUnit)
    return qtTrId("CASCADE_SETUP_TITLE");
}

void ProducerManagerAlgorithmC::appendFunctionGroupMenuItems(IFunctionUnit *cascade, QList<QObject *> &rows) const
{
    // Every entry stays: one that does not apply is shown dimmed.
    appendMenuItem(new CascadeGeneralSetup(cascade), rows);
    // The temperature, pump, outdoor and switching sub-menus are the same classes the algorithm-B
    // menu uses.
    appendMenuItem(new CascadeTemperatureControl(cascade), rows);
    appendMenuItem(new CascadePumpManagement(cascade), rows);
    appendMenuItem(new CascadeOutsideTemperatureControl(cascade), rows);
    appendMenuItem(new CascadeProducerSwitching(cascade), rows);
    appendMenuItem(new CascadePowerControl(cascade), rows);
    appendMenuItem(new CascadeManualHeatDemand(cascade), rows);
    appendMenuItem(new CascadeLowLossHeader(cascade), rows);
}
