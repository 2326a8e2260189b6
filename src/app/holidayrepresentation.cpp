/*
 * Holiday-mode menu row; selecting it opens a fresh all-zones HolidayDataModel on the ListViewMenu
 * screen.
 */
#include "app/holidayrepresentation.h"

#include "app/holidaydatamodel.h"

HolidayRepresentation::HolidayRepresentation()
{
    setTexts("HOLIDAY_MODE_TITLE", "HOLIDAY_MODE_CONFIGURE_DESCRIPTION");
}

void HolidayRepresentation::onSelected()
{
    openScreen(std::make_shared<HolidayDataModel>(), QStringLiteral("ListViewMenu"));
}
