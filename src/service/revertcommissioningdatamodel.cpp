/*
 * Confirmation screen model that writes the saved commissioning settings back onto the devices.
 * Confirming first checks that saved settings exist, then posts an in-progress notice at level 1.
 * It ends with a success notice at level 0, or with a level 1 failure notice that lists each
 * unmatched device under its kind label.
 */
#include "service/revertcommissioningdatamodel.h"

#include "app/navigationmanager.h"
#include "system/systemconfigurationhelper.h"

namespace {

// Kinds other than these two give an empty label, so their notice line starts with a space.
QString kindLabel(int kind)
{
    if (kind == ExtraDevice)
        return qtTrId("DEVICE_UNKNOWN");
    if (kind == MissingDevice)
        return qtTrId("DEVICE_MISSING");
    return QString();
}

} // namespace

RevertCommissioningDataModel::RevertCommissioningDataModel()
{
    setTitle(qtTrId("COMMISSIONING_SETTINGS_REVERT_TO_TITLE"));
    setDescription(qtTrId("SETTINGS_OVERWRITE_DESCRIPTION"));
    publishProperties();
}

RevertCommissioningDataModel::~RevertCommissioningDataModel() = default;

void RevertCommissioningDataModel::onConfirmed()
{
    if (!commissioningSettingsExist())
        return;
    NavigationManager &navigation = NavigationManager::instance();
    navigation.setNotificationText(1, qtTrId("COMMISSIONG_SETTINGS_RESETTING_NOTIFICATION"), NotificationMs);
    SettingsMismatches mismatches;
    if (resetToCommissioningSettings(mismatches)) {
        navigation.setNotificationText(0, qtTrId("COMMISSIONING_SETTINGS_LOADED_NOTIFICATION"), NotificationMs);
        return;
    }
    // The multimap keeps the kinds in ascending order and, within a kind,
    // the order the devices were found in.
    QString text = qtTrId("COMMISSIONING_SETTINGS_FAILED_TO_LOAD_NOTIFICATION");
    for (const auto &mismatch : mismatches)
        text += QStringLiteral("\r\n%1 %2").arg(kindLabel(mismatch.first), QString::fromStdString(mismatch.second));
    navigation.setNotificationText(1, text, NotificationMs);
}
