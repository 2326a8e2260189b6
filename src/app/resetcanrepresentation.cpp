/*
 * A menu row whose selection opens a confirmation over the model registered as
 * "ResetCANDataModel".
 */
#include "app/resetcanrepresentation.h"

#include "app/screenmodelfactory.h"

ResetCANRepresentation::ResetCANRepresentation()
{
    setName(qtTrId("LOCAL_BUS_AUTODETECT_TITLE"));
    setDescription(qtTrId("LOCAL_BUS_AUTODETECT_DESCRIPTION"));
}

void ResetCANRepresentation::onSelected()
{
    openConfirmation(ScreenModelFactory::instance().create(QStringLiteral("ResetCANDataModel")));
}
