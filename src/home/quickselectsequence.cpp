#include "home/quickselectsequence.h"

#include "app/navigationmanager.h"
#include "app/screen.h"
#include "system/functionunit.h"
#include "system/installationanswers.h"

namespace {

bool isDHWPrimary(FunctionUnit *unit)
{
    return unit && installationDHWFunctionUnits(false, false).contains(static_cast<IFunctionUnit *>(unit));
}

} // namespace

QuickSelectSequence::QuickSelectSequence(FunctionUnit *unit)
    : QObject(nullptr)
    , mUnit(unit)
    , mHolidayStartIndex(isDHWPrimary(unit) ? 0x365E : 0x3421)
    , mHolidayEndIndex(isDHWPrimary(unit) ? 0x365F : 0x3422)
    , mShortTempChangeEndIndex(isDHWPrimary(unit) ? 0x3660 : 0x3423)
    , mEraseHolidayAndTempChangeText(qtTrId("QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE"))
    , mEraseTempChangeText(qtTrId("QUICK_SELECT_EREASE_TEMP_CHANGE"))
    , mEraseHolidayText(qtTrId("QUICK_SELECT_EREASE_HOLIDAY"))
{}

QuickSelectSequence::~QuickSelectSequence() = default;

void QuickSelectSequence::populateScreens() {}

void QuickSelectSequence::showScreen(int index)
{
    mScreens.clear();
    populateScreens();
    const int count = numberOfScreens();
    if (count == 0) {
        commit();
        NavigationManager::instance().setNotificationText(0, qtTrId("OPERATING_MODE_CHANGED"), 5000);
        return;
    }
    index = qBound(0, index, count - 1);
    NavigationManager::instance().showScreen(std::move(mScreens[size_t(index)]), NavigationRequest(10, nullptr));
    // The other steps' models are never entered; the count stays.
    for (auto &screen : mScreens)
        screen.reset();
}
