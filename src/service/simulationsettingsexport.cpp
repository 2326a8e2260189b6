/*
 * Shows a saving notice on the given model, then replaces it with a saved notice at level 0 or a
 * failure notice at level 2, depending on saveSimulationSettings.
 */
#include "service/simulationsettingsexport.h"

#include "app/datamodel.h"
#include "system/systemconfigurationhelper.h"

void saveSimulationSettingsWithNotices(DataModel &model)
{
    model.setNotificationText(0, qtTrId("LOAD_TEST_SIMPOINTS_SAVING_NOTIFICATION"), DataModel::NotificationMs);
    if (saveSimulationSettings())
        model.setNotificationText(0, qtTrId("LOAD_TEST_SIMPOINTS_SAVED_NOTIFICATION"), DataModel::NotificationMs);
    else
        model.setNotificationText(2, qtTrId("LOAD_TEST_SIMPOINTS_SAVE_FAILED_NOTIFICATION"), DataModel::NotificationMs);
}
