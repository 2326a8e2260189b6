/*
 * Shows and edits a holiday period, either shared by all zones and primary hot-water units or kept
 * on one unit. In all-zones mode a reference unit supplies the rows for start, end and set point:
 * the first zone with a numeric set point, else the first zone with a zone holiday start, else the
 * first primary hot-water unit with its holiday start. The start and end rows show the period that
 * all units share. After a confirmed edit, the reference unit's period is read back from the
 * device and repaired, and in all-zones mode copied with its set point to every unit. A reset row
 * clears the period.
 */
#include "app/holidaydatamodel.h"

#include "app/callbackrepresentation.h"
#include "app/consumerperiodindexes.h"
#include "app/metadatapointrepresentation.h"
#include "app/screentitle.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/timeconversion.h"
#include "foundation/localtimeprovider.h"
#include "foundation/logger.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

namespace {

// Looked up on zone units only; hot-water units are never given a set point here.
constexpr uint16_t HolidaySetpoint = 0x340A;
constexpr uint16_t ZoneHolidayStart = 0x3421;
constexpr uint16_t HotWaterHolidayStart = 0x365E;
constexpr int ReadFromDevice = 0;

// Every zone of the active nodes, of every kind, without the primary
// hot-water circuits.
QList<FunctionUnit *> zoneUnits()
{
    return FunctionUnitMapper::instance()->getZoneFunctionUnits(true, true, true, false);
}

QList<FunctionUnit *> primaryHotWaterUnits()
{
    return FunctionUnitMapper::instance()->getDHWFunctionUnits(false, false);
}

// The unit's own datapoint of that kind; null when it has none.
template <class Kind> Kind *dataPointOf(IFunctionUnit *unit, int index)
{
    // dynamic_cast makes a datapoint of another kind count as absent, the same as no datapoint.
    return unit ? dynamic_cast<Kind *>(unit->getMetaDataPoint(uint16_t(index), -1)) : nullptr;
}

// The first unit in list order that has the datapoint; null for an empty list.
template <class Kind> FunctionUnit *firstWith(const QList<FunctionUnit *> &units, uint16_t index)
{
    for (FunctionUnit *unit : units) {
        if (dataPointOf<Kind>(unit, index))
            return unit;
    }
    return nullptr;
}

IMetaDataPointTimestamp *holidayStartOf(IFunctionUnit *unit)
{
    // The index comes from consumerPeriodIndexes for each unit, so zones and hot-water units may
    // use different ones.
    return dataPointOf<IMetaDataPointTimestamp>(unit, HolidayDataModel::getHolidayStartDatapointId(unit));
}

IMetaDataPointTimestamp *holidayEndOf(IFunctionUnit *unit)
{
    return dataPointOf<IMetaDataPointTimestamp>(unit, HolidayDataModel::getHolidayEndDatapointId(unit));
}

// The holiday timestamp as the device holds it, the null date when it is not
// set; false only when it cannot be read. (The datapoint's typed read
// answers "not ok" for a date that is not set as well, which would make
// every unit without a holiday look unreadable.)
bool readTimestamp(IMetaDataPointTimestamp *dataPoint, KVODate *value)
{
    *value = KVODate();
    bool read = false;
    // An unsupported datapoint is not read, so read stays false and the call fails.
    const QByteArray raw = dataPoint->isSupported() ? dataPoint->readRaw(&read, ReadFromDevice) : QByteArray();
    // Anything other than exactly TimeConversion::kSize bytes counts as unreadable.
    if (!read || raw.size() != TimeConversion::kSize)
        return false;
    TimeConversion::fromBytes(*value, std::vector<unsigned char>(raw.constBegin(), raw.constEnd()));
    return true;
}

// Whether the row stands for that datapoint.
bool isRowOf(const MenuItemRepresentation *row, IMetaDataPointTimestamp *dataPoint)
{
    const auto *datapointRow = qobject_cast<const MetaDataPointRepresentation *>(row);
    // Matched by pointer identity; a null row or datapoint never matches.
    return datapointRow && dataPoint && datapointRow->getMetaDataPoint() == static_cast<IMetaDataPoint *>(dataPoint);
}

} // namespace

HolidayDataModel::HolidayDataModel()
    : DataModel(QString(), QString())
    , m_allZones(true)
{
    // Values are refreshed here only after a reset or a confirmed edit, through
    // updateMenuItemValues.
    periodicUpdateEnabled = false;
    setTitle(qtTrId("HOLIDAY_MODE_TITLE"));
    setDescription(qtTrId("HOLIDAY_SET_ALL_ZONES_DESCRIPTION"));
}

HolidayDataModel::HolidayDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_allZones(false)
    , m_functionUnit(functionUnit)
{
    periodicUpdateEnabled = false;
    // A null unit gives an empty name in the title and description.
    const QString unitName = functionUnit ? functionUnit->getName() : QString();
    setTitle(unitScreenTitle(unitName, qtTrId("HOLIDAY_PROGRAM_TITLE")));
    setDescription(qtTrId("HOLIDAY_SET_FOR_DESCRIPTION") + QLatin1Char(' ') + unitName);
}

HolidayDataModel::~HolidayDataModel() = default;

FunctionUnit *HolidayDataModel::findHolidayFunctionUnit()
{
    const QList<FunctionUnit *> zones = zoneUnits();
    // The order of the checks sets the preference: a set point first, then a zone start, then hot
    // water.
    if (FunctionUnit *unit = firstWith<IMetaDataPointNumeric>(zones, HolidaySetpoint))
        return unit;
    if (FunctionUnit *unit = firstWith<IMetaDataPointTimestamp>(zones, ZoneHolidayStart))
        return unit;
    return firstWith<IMetaDataPointTimestamp>(primaryHotWaterUnits(), HotWaterHolidayStart);
}

int HolidayDataModel::getHolidayStartDatapointId(IFunctionUnit *functionUnit)
{
    return consumerPeriodIndexes(functionUnit).holidayStart;
}

int HolidayDataModel::getHolidayEndDatapointId(IFunctionUnit *functionUnit)
{
    return consumerPeriodIndexes(functionUnit).holidayEnd;
}

KVODate HolidayDataModel::getCommonHolidayStart()
{
    return getCommonHolidayTimestamp(false);
}

KVODate HolidayDataModel::getCommonHolidayEnd()
{
    return getCommonHolidayTimestamp(true);
}

KVODate HolidayDataModel::getCommonHolidayTimestamp(bool end)
{
    const KVODate notSet;
    KVODate common;
    // Zones first, then primary hot-water units; units lacking the datapoint do not take part.
    for (FunctionUnit *unit : zoneUnits() + primaryHotWaterUnits()) {
        IMetaDataPointTimestamp *dataPoint = end ? holidayEndOf(unit) : holidayStartOf(unit);
        if (!dataPoint)
            continue;
        KVODate value;
        // One unreadable unit makes the whole result not set.
        if (!readTimestamp(dataPoint, &value))
            return notSet;
        // A unit without a holiday is passed over only before the first one
        // with a holiday.
        if (common.isNull())
            common = value;
        else if (value != common)
            return notSet;
    }
    // Example: A not set, B and C both at date d gives d; A at d and B not set gives not set. No
    // unit with a holiday, or none with the datapoint, gives the null date.
    return common;
}

bool HolidayDataModel::setStartEndDates(IFunctionUnit *functionUnit, const KVODate &start, const KVODate &end)
{
    IMetaDataPointTimestamp *startPoint = holidayStartOf(functionUnit);
    IMetaDataPointTimestamp *endPoint = holidayEndOf(functionUnit);
    // Nothing failed: the unit has no holiday to set.
    if (!startPoint && !endPoint)
        return true;
    bool written = true;
    // setValue comes first in the expression, so the end is still written after the start fails.
    if (startPoint)
        written = startPoint->setValue(start) && written;
    else
        LOGF(LogLevel::Error, "datapointTSStart == NULL");
    if (endPoint)
        written = endPoint->setValue(end) && written;
    else
        LOGF(LogLevel::Error, "datapointTSEnd == NULL");
    return written;
}

bool HolidayDataModel::setCommonStartEndDates(const KVODate &start, const KVODate &end)
{
    bool written = true;
    for (FunctionUnit *unit : zoneUnits() + primaryHotWaterUnits())
        written = setStartEndDates(unit, start, end) && written;
    return written;
}

bool HolidayDataModel::setCommonHolidaySetpoint(double value)
{
    bool written = true;
    for (FunctionUnit *unit : zoneUnits()) {
        // Units without a numeric set point are skipped without counting as a failure.
        if (auto *setPoint = dataPointOf<IMetaDataPointNumeric>(unit, HolidaySetpoint))
            written = setPoint->setValue(value) && written;
    }
    return written;
}

void HolidayDataModel::setSelectedIndex(int index)
{
    // The index becomes current even when it is out of range, but then nothing is selected.
    setCurrentIndex(index);
    const QList<QObject *> rows = menuItems();
    if (index < 0 || index >= rows.size())
        return;
    // Remembered so that applyEditedPeriod can tell whether the start or the end was edited; null
    // when the row is not a MenuItemRepresentation.
    m_selectedItem = qobject_cast<MenuItemRepresentation *>(rows.at(index));
    selectMenuRow(index);
}

MetaDataPointRepresentation *HolidayDataModel::appendDatapointItem(IFunctionUnit *functionUnit, int datapointId,
                                                                   const QString &name)
{
    IMetaDataPoint *dataPoint = functionUnit ? functionUnit->getMetaDataPoint(uint16_t(datapointId), -1) : nullptr;
    MetaDataPointRepresentation *row = MetaDataPointRepresentation::create(dataPoint, false);
    if (!row)
        return nullptr;
    // An empty name keeps the row's own name and editor texts.
    if (!name.isEmpty()) {
        row->setName(name);
        row->setEditorTitle(name);
        row->setEditorDescription(name);
    }
    // The row is added by publishing a new list with it appended.
    setMenuItems(menuItems() << row);
    return row;
}

void HolidayDataModel::appendResetItem()
{
    auto *row = new CallbackRepresentation();
    row->setName(qtTrId("HOLIDAY_RESET_NAME"));
    row->setDescription(qtTrId("HOLIDAY_RESET_DURATION_DESCRIPTION"));
    row->setCallback([this] { resetHoliday(); });
    setMenuItems(menuItems() << row);
}

void HolidayDataModel::resetHoliday()
{
    // A default KVODate is the date that is not set; writing it to start and end clears the
    // period.
    const KVODate cleared;
    if (m_allZones) {
        // The notification shows only when every write succeeded; the values are refreshed either
        // way.
        if (setCommonStartEndDates(cleared, cleared))
            setNotificationText(InformationNotification, qtTrId("HOLIDAY_RESET_PROGRAMS_NOTIFICATION"), NotificationMs);
    } else if (setStartEndDates(m_functionUnit, cleared, cleared)) {
        setNotificationText(InformationNotification, qtTrId("HOLIDAY_RESET_PROGRAM_NOTIFICATION"), NotificationMs);
    }
    updateMenuItemValues();
}

void HolidayDataModel::updateMenuItemValues()
{
    updateRowValues(menuItems());
}

void HolidayDataModel::onEntry()
{
    setCurrentIndex(0);
    // Rows are rebuilt from scratch on each entry, and m_selectedItem is dropped because it
    // pointed into the old rows.
    deleteMenuItems();
    m_selectedItem = nullptr;
    m_holidayFunctionUnit = nullptr;

    if (m_allZones) {
        IFunctionUnit *unit = findHolidayFunctionUnit();
        // Without any suitable unit the screen shows only a warning, with no rows and no reset
        // row.
        if (!unit) {
            setNotificationText(WarningNotification, qtTrId("HOLIDAY_NO_ZONES_NOTIFICATION"), NotificationMs);
            publishProperties();
            return;
        }
        m_holidayFunctionUnit = unit;
        // The period every unit shares, rather than the reference's own.
        if (MetaDataPointRepresentation *start =
                appendDatapointItem(unit, getHolidayStartDatapointId(unit), qtTrId("HOLIDAY_START_DATE")))
            start->setValue(getCommonHolidayStart().toLocalString());
        if (MetaDataPointRepresentation *end =
                appendDatapointItem(unit, getHolidayEndDatapointId(unit), qtTrId("HOLIDAY_END_DATE")))
            end->setValue(getCommonHolidayEnd().toLocalString());
        // The set point row shows the reference unit's own value.
        appendDatapointItem(unit, HolidaySetpoint, qtTrId("HOLIDAY_SETPOINT_TEMP"));
    } else {
        // A null unit yields null datapoints, and then only the reset row is added.
        m_holidayFunctionUnit = m_functionUnit;
        appendDatapointItem(m_functionUnit, getHolidayStartDatapointId(m_functionUnit), QString());
        appendDatapointItem(m_functionUnit, getHolidayEndDatapointId(m_functionUnit), QString());
        appendDatapointItem(m_functionUnit, HolidaySetpoint, QString());
    }
    appendResetItem();
    publishProperties();
}

void HolidayDataModel::onConfirmReEntry()
{
    // Applied before publishing, so the published rows already hold the repaired values.
    applyEditedPeriod();
    publishProperties();
}

void HolidayDataModel::applyEditedPeriod()
{
    IFunctionUnit *unit = m_holidayFunctionUnit;
    // When onEntry found no unit, both lookups are null and nothing is applied.
    IMetaDataPointTimestamp *startPoint = holidayStartOf(unit);
    IMetaDataPointTimestamp *endPoint = holidayEndOf(unit);
    if (!startPoint || !endPoint)
        return;

    KVODate start;
    KVODate end;
    const bool startRead = readTimestamp(startPoint, &start);
    // The end is read only when the start could be read, so the log names the one that failed
    // first.
    const bool endRead = startRead && readTimestamp(endPoint, &end);
    if (!startRead || !endRead) {
        // Taken as not set, the period would be cleared on every unit.
        LOGF(LogLevel::Error, "Holiday %s of %s cannot be read; the period is left as it is",
             startRead ? "end" : "start", qUtf8Printable(unit->getName()));
        updateMenuItemValues();
        return;
    }

    // An end before the start (a start without an end too) follows the
    // value just edited.
    if (!start.isNull() && start > end) {
        // Example: start at day 5, end at day 2. If the start was edited, the end becomes day 6;
        // otherwise the start becomes day 2.
        if (isRowOf(m_selectedItem, startPoint)) {
            end = KVODate(start.toQDateTime().addDays(1));
            endPoint->setValue(end);
        } else {
            start = end;
            startPoint->setValue(start);
        }
    }
    // An end set without a start: the holiday starts now, or at the end
    // when that has passed.
    const KVODate now(LocalTimeProvider::instance().currentDateTime());
    // Only an edit of the end row starts the holiday; editing another row leaves the start unset.
    if (!end.isNull() && start.isNull() && isRowOf(m_selectedItem, endPoint)) {
        // Example: an end tomorrow gives a start of now; an end that has passed gives start and
        // end at that end.
        start = end > now ? now : end;
        startPoint->setValue(start);
    }

    // The repaired period is copied to every unit, then the reference's set point as read from the
    // device; in single-unit mode only the repairs above are written.
    if (m_allZones) {
        setCommonStartEndDates(start, end);
        if (auto *setPoint = dataPointOf<IMetaDataPointNumeric>(unit, HolidaySetpoint)) {
            bool read = false;
            const double value = setPoint->getValue(&read, ReadFromDevice);
            // An unreadable set point is not copied, and the other zones keep theirs.
            if (read)
                setCommonHolidaySetpoint(value);
            else
                LOGF(LogLevel::Error, "Holiday set point of %s cannot be read; not copied",
                     qUtf8Printable(unit->getName()));
        }
    }
    // Refreshed even when nothing was repaired, so the rows show what the device now holds.
    updateMenuItemValues();
}
