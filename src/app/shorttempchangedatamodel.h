#pragma once

#include "app/datamodel.h"

#include <QTimer>

class IFunctionUnit;
class IMetaDataPointTimestamp;

// The screen of a unit's temporary change (a temporary temperature change of
// a zone, the boost of a hot-water zone or of the primary hot-water circuit),
// on the page "ListViewMenu": the change runs until the unit's end timestamp.
// Its rows: the time still to run (selected, the time-of-day editor sets a
// new end from a duration), for a zone with a set point that set point
// (0x3451, in the editor of its kind), and the reset, which ends the change
// at once. Each kind is a subclass that sets its texts, its end timestamp
// and whether it has a set point.
//
// The rows are built on entry; while the screen is on top their values are
// read again every 10 s, and at once when the screen comes back from an
// editor.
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

    // The row becomes current; a row of the list is selected at once.
    Q_INVOKABLE void setSelectedIndex(int row);

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;

    // Ends the change: writes "not set" to the end timestamp, tells the user
    // when the write succeeded, and refreshes the rows. The screen stays.
    void resetTimestamp();

public slots:
    // Reads the values of the datapoint rows again.
    void updateMenuItems();

protected:
    // Stores the id and looks the unit's timestamp of that id up.
    void setEndTimestampDatapoint(int datapointId);
    void setWithSetpoint(bool withSetpoint) { m_withSetpoint = withSetpoint; }
    // The unit's name, ": " and the translated title.
    QString unitTitle(const char *titleId) const;

private:
    void addTimeofDayTimeStampButton(QList<QObject *> &rows);
    // The row of the unit's datapoint of that index, of its kind; an empty
    // name keeps the dictionary's. Nothing when the unit lacks it.
    void addDatapointButton(uint16_t index, const QString &name, QList<QObject *> &rows);
    void addResetButton(QList<QObject *> &rows);

    IFunctionUnit *m_functionUnit;
    int m_endTimestampId = 0x3423;
    bool m_withSetpoint = false;
    IMetaDataPointTimestamp *m_endTimestamp = nullptr;
    QTimer m_refreshTimer{this};
};
