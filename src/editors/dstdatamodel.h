#pragma once

#include "app/datamodel.h"

#include <QStringList>

// Automatic daylight saving on or off, on "EnumParameterScreen": the value
// texts of the master appliance's daylight-saving setting (0x3043), the entry
// index being the value. A choice goes through the process-wide DSTManager,
// which writes it to the daylight-saving datapoints it holds and records it
// in settings entry 38; a choice that cannot be recorded there is said to
// apply only until the unit restarts.
class DSTDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList valueList READ valueList WRITE setValueList NOTIFY valueListChanged)

public:
    static constexpr uint16_t DaylightSavingIndex = 0x3043;

    DSTDataModel();
    ~DSTDataModel() override;

    QStringList valueList() const { return m_valueList; }

    // The page calls it on select, then leaves with confirmAndExit.
    Q_INVOKABLE void setSelectedIndex(int index);

    // 0 once the date and time were set (entry 37 "true") or a choice was
    // stored (entry 38 "true" or "false"), else 2.
    int getWizardRelevanceLevel() override;

public slots:
    // Reads the master's value from the device and shows the dictionary's
    // texts; without the datapoint the first text is selected.
    void onEntry() override;
    void setValueList(const QStringList &valueList);

signals:
    void valueListChanged(const QStringList &valueList);

private:
    QStringList m_valueList;
};
