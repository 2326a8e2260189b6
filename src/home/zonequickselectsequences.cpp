/*
 * Defines fifteen mode sequences, one for each mode in each of three kinds of unit. Each
 * populateScreens appends its input screens through QuickSelectSequence helpers, naming an editor
 * model and a datapoint index. Each commit passes the mode datapoint to a base helper: zone
 * sequences pass ZoneMode and primary sequences pass PrimaryMode. Holiday sequences may first ask
 * a yes/no question and keep the answer for their commit. Some sequences override
 * savedValuesNotice to supply their own notice text.
 */
#include "home/zonequickselectsequences.h"

#include "app/screentitle.h"
#include "datapoints/imetadatapoint.h"

namespace {

// Datapoint indexes that the screens edit and the commits write; the primary hot water has its own
// mode and schedule indexes.
constexpr int ZoneMode = 0x341F;
constexpr int PrimaryMode = 0x3661;
constexpr int ZoneSchedule = 0x3458;
constexpr int PrimarySchedule = 0x3653;
constexpr int AntifrostSetPoint = 0x340A;
constexpr int ManualSetPoint = 0x3413;
constexpr int TemporarySetPoint = 0x3451;

// Mode values passed to commitMode and writeMode.
constexpr uint8_t Scheduling = 0;
constexpr uint8_t Manual = 1;
constexpr uint8_t Antifrost = 2;

// Model names of the editor screens, passed to appendEditor.
const QString NumericEditor = QStringLiteral("NumericInputDataModel");
const QString EnumEditor = QStringLiteral("EnumInputDataModel");
const QString DateEditor = QStringLiteral("TimestampInputDataModel");
const QString DurationEditor = QStringLiteral("TimeOfDayTimeStampDataModel");

} // namespace

// The sequences share their screens and writes through the base's helpers;
// a macro keeps the fifteen constructors alike.
#define QUICKSELECT_CONSTRUCTOR(Class)                                                                                \
    Class::Class(FunctionUnit *unit)                                                                                  \
        : QuickSelectSequence(unit)                                                                                   \
    {}

// Each constructor only passes the unit on to QuickSelectSequence.
QUICKSELECT_CONSTRUCTOR(CHZoneSchedulingSequence)
QUICKSELECT_CONSTRUCTOR(CHZoneManualSequence)
QUICKSELECT_CONSTRUCTOR(CHZoneShortTempChangeSequence)
QUICKSELECT_CONSTRUCTOR(CHZoneHolidaySequence)
QUICKSELECT_CONSTRUCTOR(CHZoneAntifrostSequence)
QUICKSELECT_CONSTRUCTOR(DHWZoneSchedulingSequence)
QUICKSELECT_CONSTRUCTOR(DHWZoneManualSequence)
QUICKSELECT_CONSTRUCTOR(DHWZoneShortTempChangeSequence)
QUICKSELECT_CONSTRUCTOR(DHWZoneHolidaySequence)
QUICKSELECT_CONSTRUCTOR(DHWZoneAntifrostSequence)
QUICKSELECT_CONSTRUCTOR(DHWPrimarySchedulingSequence)
QUICKSELECT_CONSTRUCTOR(DHWPrimaryManualSequence)
QUICKSELECT_CONSTRUCTOR(DHWPrimaryShortTempChangeSequence)
QUICKSELECT_CONSTRUCTOR(DHWPrimaryHolidaySequence)
QUICKSELECT_CONSTRUCTOR(DHWPrimaryAntifrostSequence)

#undef QUICKSELECT_CONSTRUCTOR

namespace {

// The duration screen of a temporary change: "<zone>: <title>".
QString durationTitle(IMetaDataPoint *end)
{
    // With no end datapoint, the title is built from an empty owner name.
    const QString owner = end ? end->getOwnerName() : QString();
    return unitScreenTitle(owner, qtTrId("TEMP_OVERWRITE_DURATION_TITLE"));
}

} // namespace

// Scheduling

void CHZoneSchedulingSequence::populateScreens()
{
    appendEndingConfirm(qtTrId("OPERATING_MODE_SCHEDULING_ENABLE"));
    // The program is chosen on an enum editor over the zone's schedule datapoint.
    appendEditor(EnumEditor, ZoneSchedule);
}

bool CHZoneSchedulingSequence::commit()
{
    // Writes the scheduling value to the zone's mode datapoint.
    return commitMode(ZoneMode, Scheduling);
}

void DHWZoneSchedulingSequence::populateScreens()
{
    appendEndingConfirm(qtTrId("OPERATION_MODE_SCHEDULING_ENABLE"));
    appendEditor(EnumEditor, ZoneSchedule);
}

bool DHWZoneSchedulingSequence::commit()
{
    return commitMode(ZoneMode, Scheduling);
}

void DHWPrimarySchedulingSequence::populateScreens()
{
    appendEndingConfirm(qtTrId("OPERATING_MODE_SCHEDULING_ENABLE"));
    // The primary hot water uses its own schedule datapoint.
    appendEditor(EnumEditor, PrimarySchedule);
}

bool DHWPrimarySchedulingSequence::commit()
{
    return commitMode(PrimaryMode, Scheduling);
}

// The choice of time program saved, the mode already scheduling.
QString CHZoneSchedulingSequence::savedValuesNotice() const
{
    return qtTrId("QUICK_SELECT_TIME_PROGRAM_SAVED_NOTIFICATION");
}

QString DHWZoneSchedulingSequence::savedValuesNotice() const
{
    return qtTrId("QUICK_SELECT_TIME_PROGRAM_SAVED_NOTIFICATION");
}

QString DHWPrimarySchedulingSequence::savedValuesNotice() const
{
    return qtTrId("QUICK_SELECT_TIME_PROGRAM_SAVED_NOTIFICATION");
}

// Manual

void CHZoneManualSequence::populateScreens()
{
    appendEndingConfirm(qtTrId("OPERATING_MODE_MANUAL_ENABLE"));
    // Only central-heating manual asks for a set point; the hot-water manual sequences show only
    // the confirm screen.
    appendEditor(NumericEditor, ManualSetPoint);
}

bool CHZoneManualSequence::commit()
{
    return commitMode(ZoneMode, Manual);
}

// The set point saved, the zone already in manual.
QString CHZoneManualSequence::savedValuesNotice() const
{
    return setPointSavedNotice();
}

void DHWZoneManualSequence::populateScreens()
{
    appendEndingConfirm(qtTrId("OPERATING_MODE_MANUAL_ENABLE"));
}

bool DHWZoneManualSequence::commit()
{
    return commitMode(ZoneMode, Manual);
}

void DHWPrimaryManualSequence::populateScreens()
{
    appendEndingConfirm(qtTrId("OPERATING_MODE_MANUAL_ENABLE"));
}

bool DHWPrimaryManualSequence::commit()
{
    return commitMode(PrimaryMode, Manual);
}

// Temporary change and boost: the boost's duration names the boost.

void CHZoneShortTempChangeSequence::populateScreens()
{
    // The duration editor edits the datapoint at shortTempChangeEndIndex and takes its title from
    // that datapoint's owner.
    appendEditor(DurationEditor, shortTempChangeEndIndex(), durationTitle(dataPoint(shortTempChangeEndIndex())),
                 qtTrId("TEMP_OVERWRITE_DURATION_DESCRIPTION"));
    // Central heating then asks for the temporary set point; hot-water boosts ask only for a
    // duration.
    appendEditor(NumericEditor, TemporarySetPoint);
}

bool CHZoneShortTempChangeSequence::commit()
{
    // The base helper receives only the mode datapoint index.
    return commitShortTempChange(ZoneMode);
}

void DHWZoneShortTempChangeSequence::populateScreens()
{
    appendEditor(DurationEditor, shortTempChangeEndIndex(), durationTitle(dataPoint(shortTempChangeEndIndex())),
                 qtTrId("DHW_BOOST_DURATION_DESCRIPTION"));
}

bool DHWZoneShortTempChangeSequence::commit()
{
    return commitShortTempChange(ZoneMode);
}

void DHWPrimaryShortTempChangeSequence::populateScreens()
{
    appendEditor(DurationEditor, shortTempChangeEndIndex(), durationTitle(dataPoint(shortTempChangeEndIndex())),
                 qtTrId("DHW_BOOST_DURATION_DESCRIPTION"));
}

bool DHWPrimaryShortTempChangeSequence::commit()
{
    return commitShortTempChange(PrimaryMode);
}

// Holiday

void CHZoneHolidaySequence::populateScreens()
{
    // The question appears only while a temporary change is running, and its answer goes to
    // commitHoliday.
    if (isShortTempChangeActive())
        appendQuestion(qtTrId("HOLIDAY_MODE_ENABLE"), qtTrId("HOLIDAY_MODE_CANCEL_TEMP_CHANGE_BEFORE_ENTERING"),
                       [this](bool yes) { mCancelShortTempChange = yes; });
    appendEditor(DateEditor, holidayEndIndex());
    // Central heating also asks for the antifrost set point after the holiday end.
    appendEditor(NumericEditor, AntifrostSetPoint);
}

bool CHZoneHolidaySequence::commit()
{
    return commitHoliday(mCancelShortTempChange);
}

void DHWZoneHolidaySequence::populateScreens()
{
    if (isShortTempChangeActive())
        appendQuestion(qtTrId("HOLIDAY_MODE_ENABLE"), qtTrId("HOLIDAY_MODE_CANCEL_DHW_BOOST_BEFORE_ENTERING"),
                       [this](bool yes) { mCancelShortTempChange = yes; });
    appendEditor(DateEditor, holidayEndIndex());
}

bool DHWZoneHolidaySequence::commit()
{
    return commitHoliday(mCancelShortTempChange);
}

void DHWPrimaryHolidaySequence::populateScreens()
{
    if (isShortTempChangeActive())
        appendQuestion(qtTrId("HOLIDAY_MODE_ENABLE"), qtTrId("HOLIDAY_MODE_CANCEL_DHW_BOOST_BEFORE_ENTERING"),
                       [this](bool yes) { mCancelShortTempChange = yes; });
    appendEditor(DateEditor, holidayEndIndex());
}

bool DHWPrimaryHolidaySequence::commit()
{
    return commitHoliday(mCancelShortTempChange);
}

// Antifrost

void CHZoneAntifrostSequence::populateScreens()
{
    // The antifrost set point is edited under its own title and description.
    appendEditor(NumericEditor, AntifrostSetPoint, qtTrId("ANTIFROST_SETPOINT_TITLE"),
                 qtTrId("ANTIFROST_SETPOINT_DESCRIPTION"));
}

bool CHZoneAntifrostSequence::commit()
{
    // Antifrost commits through writeMode rather than commitMode.
    return writeMode(ZoneMode, Antifrost);
}

QString CHZoneAntifrostSequence::savedValuesNotice() const
{
    return setPointSavedNotice();
}

// Hot-water antifrost lists no input screens; its commit only writes the mode.
void DHWZoneAntifrostSequence::populateScreens() {}

bool DHWZoneAntifrostSequence::commit()
{
    return writeMode(ZoneMode, Antifrost);
}

void DHWPrimaryAntifrostSequence::populateScreens() {}

bool DHWPrimaryAntifrostSequence::commit()
{
    return writeMode(PrimaryMode, Antifrost);
}
