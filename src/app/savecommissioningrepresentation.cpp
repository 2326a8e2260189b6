/*
 * A menu row that, when selected, opens a confirmation over the "SaveCommissioningDataModel" made
 * by the screen model factory.
 */
#include "app/savecommissioningrepresentation.h"

#include "app/screenmodelfactory.h"

SaveCommissioningRepresentation::SaveCommissioningRepresentation()
{
    setName(qtTrId("COMMISSIONING_SETTINGS_SAVE_AS_TITLE"));
    setDescription(qtTrId("COMMISSIONING_SETTIGS_SAVE_AS_DESCRIPTION"));
}

void SaveCommissioningRepresentation::onSelected()
{
    openConfirmation(ScreenModelFactory::instance().create(QStringLiteral("SaveCommissioningDataModel")));
}
