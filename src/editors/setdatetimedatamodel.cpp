#include "editors/setdatetimedatamodel.h"

#include "appliance/systemtimechangeevent.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/localtimeprovider.h"

#include <QDate>
#include <QTime>

namespace {

constexpr int DaylightSavingSeconds = 3600;

} // namespace

SetDateTimeDataModel::SetDateTimeDataModel()
    : TimestampInputDataModel(nullptr, QString(), QString())
{
    setTexts();
}

void SetDateTimeDataModel::setTexts()
{
    setTitle(qtTrId("DATE_TIME_SET_TITLE"));
    setDescription(qtTrId("DATE_TIME_SET_DESCRIPTION"));
}

SetDateTimeDataModel::~SetDateTimeDataModel() = default;

void SetDateTimeDataModel::onEntry()
{
    // As a wizard step the model is made before the user chooses the
    // language: the page is named in the language of the moment.
    setTexts();
    const QDateTime now = LocalTimeProvider::instance().currentDateTime();
    setTimestamp(now.isValid() ? QDateTime(now.date(), now.time(), Qt::LocalTime) : QDateTime());
    publishProperties();
}

void SetDateTimeDataModel::setNewTimestamp(const QVariant &modelObject)
{
    const KVODate value = wheelPositions(modelObject);
    QDateTime dateTime(QDate(value.year, value.month, value.day), QTime(value.hour, value.minute, 0, 0),
                       Qt::LocalTime);
    if (isDaylightTime(dateTime)) {
        // Counted on the wall clock, not in the process's time zone, so
        // that the hour lost at the switch to summer time does not move it.
        const QDateTime earlier = QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).addSecs(-DaylightSavingSeconds);
        dateTime = QDateTime(earlier.date(), earlier.time(), Qt::LocalTime);
    }
    const bool applied = applyDateTime(dateTime);
    // The step is done either way: a unit whose clock cannot be set is not
    // asked for the time again at every start.
    DatabaseManager::instance().setValue(DbEntry::WizardTimeSet, QStringLiteral("true"));
    if (!applied) {
        setNotificationText(ErrorNotification, qtTrId("DATE_TIME_UPDATE_FAILED_NOTIFICATION"), NotificationMs);
        return;
    }
    setNotificationText(InformationNotification, qtTrId("DATE_TIME_UPDATED_NOTIFICATION"), NotificationMs);
}

int SetDateTimeDataModel::getWizardRelevanceLevel()
{
    return DatabaseManager::instance().getValue(DbEntry::WizardTimeSet) == QLatin1String("true") ? 0 : 2;
}

bool SetDateTimeDataModel::applyDateTime(const QDateTime &dateTime)
{
    if (!LocalTimeProvider::instance().setStandardTime(dateTime))
        return false;
    // Whatever shows the time reads it again.
    HMIEventAggregator::postEvent(new SystemTimeChangeEvent(), 0);
    return true;
}

bool SetDateTimeDataModel::isDaylightTime(const QDateTime &dateTime)
{
    return LocalTimeProvider::instance().isDaylightTime(dateTime);
}
