/*
 * Confirmation screen model that saves the devices' current settings as the commissioning
 * settings. It reports the outcome for 5000 ms, as a level 0 notice on success and a level 2
 * notice on failure.
 */
#include "service/savecommissioningdatamodel.h"

#include "system/systemconfigurationhelper.h"

SaveCommissioningDataModel::SaveCommissioningDataModel()
{
    setTitle(qtTrId("COMMISSIONING_SETTINGS_SAVE_TITLE"));
    setDescription(qtTrId("SETTINGS_SAVED_NOTIFICATION"));
    publishProperties();
}

SaveCommissioningDataModel::~SaveCommissioningDataModel() = default;

void SaveCommissioningDataModel::onConfirmed()
{
    if (saveCommissioningSettings())
        setNotificationText(0, qtTrId("COMMISSIONING_SETTINGS_SAVED_NOTIFICATION"), 5000);
    else
        setNotificationText(2, qtTrId("COMMISSIONING_SETTINGS_SAVE_FAILED_NOTIFICATION"), 5000);
}
