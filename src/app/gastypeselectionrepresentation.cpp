/*
 * Offers the gas type selection while the burner's unit has the datapoint 0x222C, and runs the
 * steps of the "SystemSettingsGasSelectionMenu" description as a sequence over a background-only
 * screen.
 */
#include "app/gastypeselectionrepresentation.h"

#include "app/menudescriptionmanager.h"
#include "app/screenmodelfactory.h"
#include "datapoints/ifunctionunit.h"
#include "system/installationanswers.h"

GasTypeSelectionRepresentation::GasTypeSelectionRepresentation()
{
    setTexts("GAS_TYPE_SELECTION_TITLE", "GAS_TYPE_SELECTION_DESCRIPTION");
}

bool GasTypeSelectionRepresentation::isAvailable()
{
    IFunctionUnit *unit = installationFunctionUnitByType(0x1020, 0, 5);
    // Only the datapoint's presence counts; its value is not read.
    return unit && unit->getMetaDataPoint(0x222C, -1);
}

void GasTypeSelectionRepresentation::onSelected()
{
    // A missing description is logged by the lookup.
    MenuDescription *steps =
        MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("SystemSettingsGasSelectionMenu"));
    // Without the description nothing opens.
    if (!steps)
        return;
    openScreen(ScreenModelFactory::instance().createForMenu(QStringLiteral("GenericSequenceMenuDataModel"), steps),
               QStringLiteral("BackgroundOnlyScreen"));
}
