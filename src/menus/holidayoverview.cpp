/*
 * Implements the home-screen holiday tile. setupDatapoints binds the unit's holiday end as the
 * value entry and sets the icons. updateState reads the common holiday start and end, sets the
 * value text and records whether a period is still pending. updateDetailItems uses that record to
 * show the start or end date. Both updates compare against the local time at the moment they run.
 */
#include "menus/holidayoverview.h"

#include "app/holidaydatamodel.h"
#include "app/metadatapointrepresentation.h"
#include "app/openscreen.h"
#include "foundation/localtimeprovider.h"
#include "menus/overviewtiles.h"
#include "system/functionunit.h"

#include <QLocale>

namespace {

KVODate now()
{
    return KVODate(LocalTimeProvider::instance().currentDateTime());
}

QString dateText(const KVODate &date)
{
    // The format is two-digit day/month/year then hours:minutes, laid out under the default
    // locale.
    return QLocale().toString(date.toQDateTime(), QStringLiteral("dd/MM/yyyy hh:mm"));
}

} // namespace

HolidayOverview::HolidayOverview(FunctionUnit *unit)
    : SpecializedFunctionGroupRepresentation(unit)
{
    init();
}

HolidayOverview::~HolidayOverview() = default;

void HolidayOverview::onSelected()
{
    openScreen(std::make_shared<HolidayDataModel>(), QStringLiteral("ListViewMenu"));
}

void HolidayOverview::updateState()
{
    const KVODate start = HolidayDataModel::getCommonHolidayStart();
    const KVODate end = HolidayDataModel::getCommonHolidayEnd();
    MetaDataPointRepresentation *representation = valueRepresentation();
    // Without a value entry the method returns early, so the pending flag stays as setupDatapoints
    // left it, false.
    if (!representation)
        return;
    // An end equal to now has passed; a start equal to now has begun.
    if (start.isNull() || end.isNull() || !(end > now())) {
        m_holidayPending = false;
        representation->setValue(qtTrId("HOLIDAY_NOT_SET"));
        return;
    }
    m_holidayPending = true;
    m_holidayStart = start;
    m_holidayEnd = end;
    // A start still ahead shows "HOLIDAY_SET"; a start at or before now shows "HOLIDAY_ACTIVE".
    representation->setValue(start > now() ? qtTrId("HOLIDAY_SET") : qtTrId("HOLIDAY_ACTIVE"));
}

void HolidayOverview::setupDatapoints()
{
    // Cleared first so a rebind shows no stale dates until the next updateState.
    m_holidayPending = false;
    // A primary hot-water circuit keeps its holiday end elsewhere than a zone.
    FunctionUnit *unit = functionUnit();
    IMetaDataPoint *end = unit ? unit->getMetaDataPoint(uint16_t(HolidayDataModel::getHolidayEndDatapointId(unit)), -1)
                               : nullptr;
    // The icons are set even when no entry can be made; only a successfully created entry replaces
    // the value representation.
    MetaDataPointRepresentation *representation = MetaDataPointRepresentation::create(end, false);
    setIcons(QStringLiteral("Holiday_program"), true);
    if (representation)
        setValueRepresentation(representation);
}

void HolidayOverview::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    setDetailItem(QStringLiteral("headerNameText2"), qtTrId("HOLIDAY_MODE_TITLE"));
}

void HolidayOverview::updateBigItem()
{
    setDetailItem(QStringLiteral("bigItemUnitText"), qtTrId("SYSTEM_HOLIDAY_MODE"));
    // The big item repeats the tile's current value under the system holiday caption.
    setDetailItem(QStringLiteral("bigItemValueText"), value());
}

void HolidayOverview::updateDetailItems()
{
    // Compared with the time of this update: a holiday that ended since the
    // last refresh loses its line at once.
    if (!m_holidayPending || !(m_holidayEnd > now()))
        return;
    // The translated word is joined directly to the date, so any space between them must come from
    // the translation.
    if (m_holidayStart > now())
        setDetailItem(QStringLiteral("detailTextLine3"), qtTrId("STARTS") + dateText(m_holidayStart));
    else
        setDetailItem(QStringLiteral("detailTextLine3"), qtTrId("UNTIL") + dateText(m_holidayEnd));
}
