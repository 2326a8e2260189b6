#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The schedule screen of one function unit: its weekly time programs, one
// day at a time. Each variant (zone heating with or without activities, zone
// cooling, hot-water zone, primary hot water, buffer tank) sets its texts.
//
// So far the constructors with the screen's texts; the programs, days and
// switch points come with the screen's own work.
class AbstractScheduleDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit AbstractScheduleDataModel(IFunctionUnit *functionUnit);
    ~AbstractScheduleDataModel() override;

    IFunctionUnit *functionUnit() const { return m_currentFunctionUnit; }

protected:
    // Title: the unit's name, ": " and the translated title.
    void setTexts(const char *titleId, const char *descriptionId);

private:
    IFunctionUnit *m_currentFunctionUnit;
};
