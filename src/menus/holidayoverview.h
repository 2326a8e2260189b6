#pragma once

#include "app/specializedfunctiongrouprepresentation.h"
#include "foundation/kvodate.h"

// The home-screen tile of the holiday common to all zones: whether one is not
// set, set for later or running, and from or until when; selecting it opens
// the holiday program of all zones. Built over the unit that stands for the
// installation's holiday (HolidayDataModel::findHolidayFunctionUnit), whose
// holiday end carries the tile's value. The constructor runs init().
class HolidayOverview : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    explicit HolidayOverview(FunctionUnit *unit);
    ~HolidayOverview() override;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateBigItem() override;
    void updateDetailItems() override;

private:
    // The period found at the last refresh whose end lay ahead; kept when it
    // goes, hidden by m_holidayPending.
    KVODate m_holidayStart;
    KVODate m_holidayEnd;
    bool m_holidayPending = false;
};
