/*
 * Runs the click-sound setting: entry offers the two translated choices and preselects row 0 when
 * the stored entry reads "true", row 1 for anything else, an empty value included. A choice writes
 * the entry, announces it through the signal relayed in the constructor to the peripheral
 * controller, and shows an error notice only when the write failed.
 */
#include "editors/clickersettingsdatamodel.h"

#include "foundation/databasemanager.h"
#include "hardware/vx7peripheralcontroller.h"

ClickerSettingsDataModel::ClickerSettingsDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("CLICK_SOUND_TITLE"));
    setDescription(qtTrId("CLICK_SOUND_CONFIGURE_DESCRIPTION"));
    m_relay = connect(this, &ClickerSettingsDataModel::clickerSettingChanged, &VX7PeripheralController::instance(),
                      &VX7PeripheralController::clickerSettingChanged);
}

ClickerSettingsDataModel::~ClickerSettingsDataModel()
{
    disconnect(m_relay);
}

void ClickerSettingsDataModel::onEntry()
{
    // The texts are set again on every entry so they follow a language loaded since construction.
    setDescription(qtTrId("CLICK_SOUND_CONFIGURE_DESCRIPTION"));
    setTitle(qtTrId("CLICK_SOUND_TITLE"));
    setValueList({qtTrId("ENABLED"), qtTrId("DISABLED")});
    setCurrentIndex(DatabaseManager::instance().getValue(DbEntry::ClickerIsOn) == QLatin1String("true") ? 0 : 1);
    publishProperties();
}

void ClickerSettingsDataModel::setSelectedIndex(int index)
{
    const bool stored = DatabaseManager::instance().setValue(
        DbEntry::ClickerIsOn, index == 0 ? QStringLiteral("true") : QStringLiteral("false"));
    // The device side reads the entry as chosen until the unit restarts, also
    // when it could not be stored (the settings store logged why).
    emit clickerSettingChanged();
    if (!stored)
        setNotificationText(ErrorNotification, qtTrId("CLICK_SOUND_WRITE_FAILED_NOTIFICATION"), NotificationMs);
}

void ClickerSettingsDataModel::setValueList(const QStringList &valueList)
{
    // An unchanged list is neither stored nor signalled.
    if (valueList == m_valueList)
        return;
    m_valueList = valueList;
    emit valueListChanged(m_valueList);
}
