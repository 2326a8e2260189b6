/*
 * Translates a settings entry number into the key name and the group under which it is stored. The
 * name comes from a table indexed by the number, and the group from fixed number ranges. A number
 * outside the table, or entry 25, which has no name, gets its decimal number as the key. A number
 * in no range gets the PL5VX7 group. Each fallback is logged.
 */
#include "foundation/dbentries.h"

#include "foundation/logger.h"

namespace {

// Indexed by entry number; 25 has no name.
const char *const kKeyNames[] = {
    "Identification",
    "Version/Major",
    "Version/Minor",
    "Version/Build",
    "Version/Tag",
    "BackendConnected",
    "Serial",
    "AssemblyDate",
    "Brand",
    "HardwareRevision",
    "CurrentTemperature",
    "MaxBrightnessPercentage",
    "TemperatureOffset",
    "TermsAccepted",
    "WifiSettings",
    "LargeDisplayNumberShowTargetTemperature",
    "MultipleSchedules",
    "PresenceSensorIsOn",
    "ClickerIsOn",
    "RemainingQaAlerts",
    "RemainingQzAlerts",
    "CountryISO3166",
    "UpdateSuccess",
    "InfoboxLeft",
    "InfoboxRight",
    nullptr,
    "ChildLock",
    "DisableReminderToConnectToInternet",
    "wizardCompleteTime_t_time",
    "lastReminderToInternetTime_t_time",
    "EventAutofillIsRead",
    "GDPRAcceptedVersion",
    "AutoFillingCompleted",
    "USTimeZone",
    "CountriesWithMultipleTimezones",
    "FunctionGroupData",
    "CommissioningSettings",
    "WizardTimeSet",
    "WizardDSTEnabled",
    "CountrySelected",
    "LanguageSelected",
    "ActivityMap",
    "InstallerDetails",
    "TemperatureUnit",
    "UnitSystem",
    "WizardCompleted",
    "DisplayFadeTimeout",
    "ParApLocaleFix",
    "InstallationSite",
    "ServiceContact",
    "CustomerContact",
    "KeyboardSelected",
    "MagEncoderHighMax",
    "MagEncoderHighMin",
    "MagEncoderLowMax",
    "MagEncoderLowMin",
    "MagEncoderSensorPhaseDiff",
    "ProximityIgnoreThresholdValue",
    "ProximityCloseThresholdValue",
    "NaturalMaximum",
    "SingleSampleThreshold",
    "VarianceFactor",
    "SDForgetFactor",
    "SDFilterAlpha",
    "SkewFilterAlpha",
    "SkewFilterThreshold",
    "OutputTriggerSDHysteresis",
    "OutputTriggerThreshold",
    "OutputTriggerMaxSampleCount",
    "Firmware/Updated",
    "Firmware/State",
};

// Counted from the table, so the static_assert catches an added or dropped name; this count also
// bounds the name lookup.
constexpr unsigned kEntryCount = sizeof(kKeyNames) / sizeof(kKeyNames[0]);
static_assert(kEntryCount == 71, "one key name per entry 0 to 70");

// The ranges are tested in rising order, so each test needs only its upper bound where the one
// before covers the lower. For example, 7 fails entry <= 5 and then matches entry <= 9, giving
// Production. Entry 25, entries 48 to 50 and any number above 70 get null.
const char *groupOf(unsigned entry)
{
    if (entry <= 5)
        return "Common";
    if (entry <= 9)
        return "Production";
    if (entry <= 24 || (entry >= 26 && entry <= 47) || entry == 51)
        return "PL5VX7";
    if (entry >= 52 && entry <= 58)
        return "CALIBRATION";
    if (entry >= 59 && entry <= 68)
        return "ProximityCalibration";
    if (entry == 69 || entry == 70)
        return "UpdateManager";
    return nullptr;
}

} // namespace

QString GetStringVersionOfEnum(DbEntry entry)
{
    const int number = static_cast<int>(entry);
    // Casting to unsigned turns a negative number into a huge one, so the single bound check
    // rejects it too: -1 fails index < 71 and comes back as "-1".
    const unsigned index = static_cast<unsigned>(number);
    if (index < kEntryCount && kKeyNames[index])
        return QString::fromLatin1(kKeyNames[index]);
    LOGF(LogLevel::Critical,
         "No lookup string available for %d, using this in string format instead. Please check the string lookup "
         "table",
         number);
    return QString::number(number);
}

QString GetDbLookupForEnum(DbEntry entry)
{
    const int number = static_cast<int>(entry);
    if (const char *group = groupOf(static_cast<unsigned>(number)))
        return QString::fromLatin1(group);
    // An unknown number still gets a group, so reads and writes go ahead under it and only the
    // warning shows the gap.
    const char *fallback = "PL5VX7";
    LOGF(LogLevel::Warning,
         "No lookup string available for %d, using this in string format instead. Please check the string lookup "
         "table, using default: %s",
         number, fallback);
    return QString::fromLatin1(fallback);
}
