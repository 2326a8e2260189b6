#pragma once

#include "editors/timestampinputdatamodel.h"

// The unit's own date and time on "SetTimestampScreen": the timestamp editor
// without a datapoint. It opens on the present local time; a confirmed date
// and time is corrected for daylight saving (the clock keeps standard time,
// the local-time provider adds the hour while daylight saving applies) and
// handed to applyDateTime. Settings entry 37 then records that the time was
// set (which tells the first-run wizard that the step is done), also when the
// clock did not take it, so that a unit whose clock cannot be set does not ask
// at every start; the user is told it was updated, or that it could not be
// set.
class SetDateTimeDataModel : public TimestampInputDataModel
{
    Q_OBJECT

public:
    SetDateTimeDataModel();
    ~SetDateTimeDataModel() override;

    // The barrels' positions as the base takes them; the page calls this one
    // by name, then leaves with confirmAndExit.
    Q_INVOKABLE void setNewTimestamp(const QVariant &modelObject);

    // 0 once entry 37 is "true", else 2.
    int getWizardRelevanceLevel() override;

    // Puts the standard-time date and time on the clock the local-time
    // provider reads (the master appliance's, where the installation has
    // one) and announces the change; false where no clock took it.
    virtual bool applyDateTime(const QDateTime &dateTime);
    // Whether daylight saving applies then, as the local-time provider says.
    virtual bool isDaylightTime(const QDateTime &dateTime);

public slots:
    void onEntry() override;

private:
    void setTexts();
};
