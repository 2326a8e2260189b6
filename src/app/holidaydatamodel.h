#pragma once

#include "app/datamodel.h"
#include "foundation/kvodate.h"

#include <QPointer>

class FunctionUnit;
class IFunctionUnit;
class MenuItemRepresentation;
class MetaDataPointRepresentation;

// The holiday screen ("ListViewMenu"): a holiday period (start and end, each
// a date and time) and the holiday set point, and a row that clears the
// period. Zones keep their holiday in 0x3421 (start), 0x3422 (end) and 0x340A
// (set point), primary hot-water circuits in 0x365E and 0x365F.
//
// Of one unit, it edits that unit only. Of all zones (without a unit), it
// edits a reference unit (findHolidayFunctionUnit) and, after every
// confirmed edit, gives every zone and primary hot-water circuit the
// reference's period and every zone with a holiday set point the reference's
// set point. After each confirmed edit the period is put in order: an end
// before the start follows the edited value, an end set without a start
// starts the holiday now (or at the end, when that has passed).
//
// The datapoints are read on entry and after each confirmed edit; there is
// no periodic refresh. GUI thread only; every read and write is a blocking
// bus access.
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

    // The start (end) all zones and primary hot-water units share, read from
    // the devices: not set when no unit has a set value, two set values
    // differ, a unit read after a set one is not set, or a read fails.
    static KVODate getCommonHolidayStart();
    static KVODate getCommonHolidayEnd();

    // Writes the unit's holiday start and end. A unit with neither keeps no
    // holiday (a hot-water zone, say) and is passed over; one that lacks only
    // one of them is logged and its other datapoint still written. True when
    // every write made reached the device.
    static bool setStartEndDates(IFunctionUnit *functionUnit, const KVODate &start, const KVODate &end);
    // setStartEndDates for every zone, then every primary hot-water unit.
    static bool setCommonStartEndDates(const KVODate &start, const KVODate &end);
    // Writes the holiday set point of every zone that has one.
    static bool setCommonHolidaySetpoint(double value);

    // Null in the all-zones form.
    IFunctionUnit *functionUnit() const { return m_functionUnit; }
    // The unit the rows show and the editors write: the given unit, or the
    // reference unit found on entry; null before the first entry and when
    // there is none.
    IFunctionUnit *holidayFunctionUnit() const { return m_holidayFunctionUnit; }

    // The page's select: highlights the row and opens what it offers; an
    // index outside the list only moves the highlight.
    Q_INVOKABLE void setSelectedIndex(int index);

    // Adds the row of the unit's datapoint (its own sub-index); a non-empty
    // name replaces the row's dictionary name and is also the title and
    // description of the editor it opens. Null when the unit lacks the
    // datapoint or it is of no row kind.
    MetaDataPointRepresentation *appendDatapointItem(IFunctionUnit *functionUnit, int datapointId,
                                                     const QString &name);
    // Adds the row that clears the period.
    void appendResetItem();
    // Clears the period (all six fields zero) of the unit, or of every zone
    // and primary hot-water unit; the set point stays. The notification
    // says so only when every write reached the device.
    void resetHoliday();
    // Reads the datapoints of the rows again.
    void updateMenuItemValues();

    void onEntry() override;
    void onConfirmReEntry() override;

private:
    static KVODate getCommonHolidayTimestamp(bool end);
    // Orders the period of the holiday unit after the edit of the selected
    // row, then copies it in the all-zones form.
    void applyEditedPeriod();

    const bool m_allZones;
    IFunctionUnit *m_functionUnit = nullptr;
    IFunctionUnit *m_holidayFunctionUnit = nullptr;
    // The row last selected; it tells which value an editor just wrote.
    QPointer<MenuItemRepresentation> m_selectedItem;
};
