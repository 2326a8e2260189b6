#pragma once

#include "editors/timestampinputdatamodel.h"

// The unit's own date and time on "SetTimestampScreen": the timestamp editor
// without a datapoint. It opens on the present local time; a confirmed date
// and time is corrected for daylight saving (the clock keeps standard time,
// the local-time provider adds the hour while daylight saving applies),
// handed to applyDateTime, and recorded in settings entry 37, which tells the
// first-run wizard that the step is done.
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

    // Receives the standard-time date and time to put on the unit's clock.
    // This unit's clock is not set from here: the hook does nothing.
    virtual void applyDateTime(const QDateTime &dateTime);
    // Whether daylight saving applies then, as the local-time provider says.
    virtual bool isDaylightTime(const QDateTime &dateTime);

public slots:
    void onEntry() override;
};
