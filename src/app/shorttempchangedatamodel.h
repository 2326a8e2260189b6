#pragma once

#include "app/datamodel.h"

class IFunctionUnit;
class IMetaDataPointTimestamp;

// The screen of a unit's temporary change (a temporary temperature change of
// a zone, the boost of a hot-water zone or of the primary hot-water circuit):
// the change runs until the unit's end timestamp. Each kind is a subclass
// that sets its texts, its end timestamp and whether it has a set point.
//
// So far the constructors and the remaining-time text the menu rows show;
// the screen's entries, refresh and reset come with the screen itself.
class ShortTempChangeDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ShortTempChangeDataModel(IFunctionUnit *functionUnit);
    ~ShortTempChangeDataModel() override;

    // How long the change still runs, "hh:mm" then the "TEMP_OVERWRITE_REMAINING"
    // text; the "TEMP_OVERWRITE_NOT_SET" text without a unit, without the
    // timestamp, when it cannot be read, is not set or lies in the past.
    static QString remainingTimeText(IFunctionUnit *functionUnit, int timestampDatapointId);

    IFunctionUnit *functionUnit() const { return m_functionUnit; }
    int endTimestampDatapointId() const { return m_endTimestampId; }
    // Null when the unit has no timestamp of that id.
    IMetaDataPointTimestamp *endTimestampDatapoint() const { return m_endTimestamp; }
    bool hasSetpoint() const { return m_withSetpoint; }

protected:
    // Stores the id and looks the unit's timestamp of that id up.
    void setEndTimestampDatapoint(int datapointId);
    void setWithSetpoint(bool withSetpoint) { m_withSetpoint = withSetpoint; }
    // The unit's name, ": " and the translated title.
    QString unitTitle(const char *titleId) const;

private:
    IFunctionUnit *m_functionUnit;
    int m_endTimestampId = 0x3423;
    bool m_withSetpoint = false;
    IMetaDataPointTimestamp *m_endTimestamp = nullptr;
};
