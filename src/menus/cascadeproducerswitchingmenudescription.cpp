/*
 * Describes the cascade producer switching menu, whose rows depend on the cascade unit's subtype.
 * After the shared start check, subtype 3 gets five rows on permutation, stage timing and producer
 * counts. Subtype 4 gets seven rows on cycle delay, permutation type, fixed first and last
 * producers, burning hours and start counts. Any other subtype gets none of these. Every menu
 * built for a unit ends with the ResetXelbusRepresentation row.
 */
#include "menus/cascadeproducerswitchingmenudescription.h"

#include "menus/cascademenubuild.h"
#include "menus/nameddatapointentries.h"
#include "menus/resetxelbusrepresentation.h"

CascadeProducerSwitchingMenuDescription::CascadeProducerSwitchingMenuDescription()
{
    setName(QStringLiteral("CascadeProducerSwitchingMenu"));
    setScreenName(QStringLiteral("ListViewMenu"));
    setFunctionUnitBased(true);
}

QString CascadeProducerSwitchingMenuDescription::title() const
{
    return qtTrId("CASCADE_PRODUCER_SWITCHING_TITLE");
}

QString CascadeProducerSwitchingMenuDescription::description() const
{
    return qtTrId("CASCADE_PRODUCER_SWITCHING_DESCRIPTION");
}

QList<QObject *> CascadeProducerSwitchingMenuDescription::createMenuItems(IFunctionUnit *functionUnit)
{
    QList<QObject *> rows;
    if (!startCascadeMenuBuild(functionUnit))
        return rows;
    // The subtype is the top byte of the function-group type, so a type of 0x03000000 selects the
    // first list.
    switch (cascadeSubtype(functionUnit)) {
    case 3:
        appendMenuItem(new CascadePermutation(functionUnit), rows);
        appendMenuItem(new CascadeInterStageTime(functionUnit), rows);
        // The first-start producer-count row appears in both the subtype 3 and subtype 4 lists.
        appendMenuItem(new CascadeNumberProducerFirstStart(functionUnit), rows);
        appendMenuItem(new CascadeTempoBetweenStage(functionUnit), rows);
        appendMenuItem(new CascadeNumberProducersPresent(functionUnit), rows);
        break;
    case 4:
        appendMenuItem(new CascadeSwitchingCycleDelay(functionUnit), rows);
        appendMenuItem(new CascadePermutationType(functionUnit), rows);
        appendMenuItem(new CascadePermutationFixedFirst(functionUnit), rows);
        appendMenuItem(new CascadePermutationFixedLast(functionUnit), rows);
        appendMenuItem(new CascadeSequencePermutationBurningHours(functionUnit), rows);
        appendMenuItem(new CascadeNumberProducerFirstStart(functionUnit), rows);
        appendMenuItem(new CascadeCtrBurnHoursStartProducer(functionUnit), rows);
        break;
    // Any other subtype, such as 5, leaves the reset row as the menu's only entry.
    default:
        break;
    }
    // This row is appended after the switch, whatever the subtype.
    appendMenuItem(new ResetXelbusRepresentation(functionUnit), rows);
    return rows;
}
