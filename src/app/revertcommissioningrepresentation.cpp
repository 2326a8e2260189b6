/*
 * A menu row that, when selected, opens a confirmation over the "RevertCommissioningDataModel"
 * made by the screen model factory.
 */
#include "app/revertcommissioningrepresentation.h"

#include "app/screenmodelfactory.h"

RevertCommissioningRepresentation::RevertCommissioningRepresentation()
{
    setName(qtTrId("COMMISSIONING_SETTINGS_REVERT_TITLE"));
    setDescription(qtTrId("COMMISSIONING_SETTINGS_REVERT_DESCRIPTION"));
}

void RevertCommissioningRepresentation::onSelected()
{
    openConfirmation(ScreenModelFactory::instance().create(QStringLiteral("RevertCommissioningDataModel")));
}
