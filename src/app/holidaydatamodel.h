#pragma once

#include "app/datamodel.h"

class FunctionUnit;
class IFunctionUnit;

// The holiday screen: of one unit, or of all zones and primary hot-water
// circuits together (without a unit). Zones keep their holiday in 0x3421
// (start) and 0x3422 (end), primary hot-water circuits in 0x365E and 0x365F.
//
// So far the constructors and the datapoint ids the menu rows read; the
// screen's entries, the common holiday and its writes come with the screen.
class HolidayDataModel : public DataModel
{
    Q_OBJECT
public:
    // All zones.
    HolidayDataModel();
    // One unit.
    explicit HolidayDataModel(IFunctionUnit *functionUnit);
    ~HolidayDataModel() override;

    // The unit whose holiday stands for the installation's: the first zone
    // with a holiday set point (0x340A), else the first zone with a holiday
    // start (0x3421), else the first primary hot-water unit with one
    // (0x365E); null without. Only the presence of the datapoints counts.
    static FunctionUnit *findHolidayFunctionUnit();
    // 0x365E for a primary hot-water unit, else 0x3421.
    static int getHolidayStartDatapointId(IFunctionUnit *functionUnit);
    // 0x365F for a primary hot-water unit, else 0x3422.
    static int getHolidayEndDatapointId(IFunctionUnit *functionUnit);

    // Null in the all-zones form.
    IFunctionUnit *functionUnit() const { return m_functionUnit; }

private:
    IFunctionUnit *m_functionUnit = nullptr;
};
