/*
 * Checks the two lookup functions for DbEntry: GetStringVersionOfEnum gives the key name and
 * GetDbLookupForEnum gives the group. A table lists every named entry with its name and group and
 * expects no log output at all. Entries without a name fall back to their number as text and log
 * one CRITICAL line. Entries without a group fall back to PL5VX7 and log one WARNING line. Each
 * row captures the log with LogCapture while it runs.
 */
#include "foundation/dbentries.h"
#include "logcapture.h"
#include "testmain.h"

#include <QtTest>

class TestDbEntries : public QObject
{
    Q_OBJECT

private slots:
    void namedEntries_data();
    void namedEntries();
    void entriesWithoutName_data();
    void entriesWithoutName();
    void entriesWithoutGroup_data();
    void entriesWithoutGroup();
};

void TestDbEntries::namedEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");

    // PL5VX7 is the group most entries share and also the default for entries that have none.
    const QString common = "Common", production = "Production", own = "PL5VX7", calibration = "CALIBRATION",
                  proximity = "ProximityCalibration", update = "UpdateManager";
    // The names are plain C strings and are turned into QString when the rows are added.
    const struct
    {
        int entry;
        const char *name;
        QString group;
    } rows[] = {
        {0, "Identification", common},
        {1, "Version/Major", common},
        {2, "Version/Minor", common},
        {3, "Version/Build", common},
        {4, "Version/Tag", common},
        {5, "BackendConnected", common},
        {6, "Serial", production},
        {7, "AssemblyDate", production},
        {8, "Brand", production},
        {9, "HardwareRevision", production},
        {10, "CurrentTemperature", own},
        {11, "MaxBrightnessPercentage", own},
        {12, "TemperatureOffset", own},
        {13, "TermsAccepted", own},
        {14, "WifiSettings", own},
        {15, "LargeDisplayNumberShowTargetTemperature", own},
        {16, "MultipleSchedules", own},
        {17, "PresenceSensorIsOn", own},
        {18, "ClickerIsOn", own},
        {19, "RemainingQaAlerts", own},
        {20, "RemainingQzAlerts", own},
        {21, "CountryISO3166", own},
        {22, "UpdateSuccess", own},
        {23, "InfoboxLeft", own},
        {24, "InfoboxRight", own},
        {26, "ChildLock", own},
        {27, "DisableReminderToConnectToInternet", own},
        {28, "wizardCompleteTime_t_time", own},
        {29, "lastReminderToInternetTime_t_time", own},
        {30, "EventAutofillIsRead", own},
        {31, "GDPRAcceptedVersion", own},
        {32, "AutoFillingCompleted", own},
        {33, "USTimeZone", own},
        {34, "CountriesWithMultipleTimezones", own},
        {35, "FunctionGroupData", own},
        {36, "CommissioningSettings", own},
        {37, "WizardTimeSet", own},
        {38, "WizardDSTEnabled", own},
        {39, "CountrySelected", own},
        {40, "LanguageSelected", own},
        {41, "ActivityMap", own},
        {42, "InstallerDetails", own},
        {43, "TemperatureUnit", own},
        {44, "UnitSystem", own},
        {45, "WizardCompleted", own},
        {46, "DisplayFadeTimeout", own},
        {47, "ParApLocaleFix", own},
        {51, "KeyboardSelected", own},
        {52, "MagEncoderHighMax", calibration},
        {53, "MagEncoderHighMin", calibration},
        {54, "MagEncoderLowMax", calibration},
        {55, "MagEncoderLowMin", calibration},
        {56, "MagEncoderSensorPhaseDiff", calibration},
        {57, "ProximityIgnoreThresholdValue", calibration},
        {58, "ProximityCloseThresholdValue", calibration},
        {59, "NaturalMaximum", proximity},
        {60, "SingleSampleThreshold", proximity},
        {61, "VarianceFactor", proximity},
        {62, "SDForgetFactor", proximity},
        {63, "SDFilterAlpha", proximity},
        {64, "SkewFilterAlpha", proximity},
        {65, "SkewFilterThreshold", proximity},
        {66, "OutputTriggerSDHysteresis", proximity},
        {67, "OutputTriggerThreshold", proximity},
        {68, "OutputTriggerMaxSampleCount", proximity},
        {69, "Firmware/Updated", update},
        {70, "Firmware/State", update},
    };
    // Each row is named by its entry number, so row "39" expects "CountrySelected" in PL5VX7.
    // Entries 25 and 48 to 50 are left out of the table and covered by the tests below.
    for (const auto &row : rows)
        QTest::addRow("%d", row.entry) << row.entry << QString::fromLatin1(row.name) << row.group;
}

void TestDbEntries::namedEntries()
{
    QFETCH(int, entry);
    LogCapture log;
    // QTEST compares the result with the row's column of that name.
    QTEST(GetStringVersionOfEnum(DbEntry(entry)), "name");
    QTEST(GetDbLookupForEnum(DbEntry(entry)), "group");
    // A named entry that has a group produces no log line; on failure the captured text is
    // printed.
    QVERIFY2(log.lines().isEmpty(), qPrintable(log.text()));
}

void TestDbEntries::entriesWithoutName_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    // 25 falls in a gap of the table, 71 lies past its last entry and -1 below its first; each one
    // comes back as its own number.
    QTest::newRow("25") << 25 << "25";
    QTest::newRow("71") << 71 << "71";
    QTest::newRow("-1") << -1 << "-1";
}

void TestDbEntries::entriesWithoutName()
{
    QFETCH(int, entry);
    QFETCH(QString, name);
    LogCapture log;
    QCOMPARE(GetStringVersionOfEnum(DbEntry(entry)), name);

    const QStringList lines = log.lines();
    // Exactly one log line for each name lookup that falls back.
    QCOMPARE(lines.size(), 1);
    const QString line = stripAnsi(lines.first());
    QVERIFY2(line.contains("CRITICAL"), qPrintable(line));
    QVERIFY2(line.contains(":GetStringVersionOfEnum()"), qPrintable(line));
    // %1 takes the entry number, so row 71 expects "No lookup string available for 71, using
    // this…".
    QVERIFY2(line.endsWith(QString("[No lookup string available for %1, using this in string format instead. Please "
                                   "check the string lookup table]")
                               .arg(entry)),
             qPrintable(line));
}

void TestDbEntries::entriesWithoutGroup_data()
{
    QTest::addColumn<int>("entry");
    // 48 to 50 have names but no group; 25, 71 and -1 have neither.
    for (int entry : {25, 48, 49, 50, 71, -1})
        QTest::addRow("%d", entry) << entry;
}

void TestDbEntries::entriesWithoutGroup()
{
    QFETCH(int, entry);
    LogCapture log;
    // Every entry in this set falls back to PL5VX7.
    QCOMPARE(GetDbLookupForEnum(DbEntry(entry)), QString("PL5VX7"));

    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 1);
    const QString line = stripAnsi(lines.first());
    QVERIFY2(line.contains("WARNING"), qPrintable(line));
    QVERIFY2(line.contains(":GetDbLookupForEnum()"), qPrintable(line));
    QVERIFY2(line.endsWith(QString("[No lookup string available for %1, using this in string format instead. Please "
                                   "check the string lookup table, using default: PL5VX7]")
                               .arg(entry)),
             qPrintable(line));

    // Their key names stay their own.
    if (entry >= 48 && entry <= 50) {
        // Clearing removes the group warning, so the check below sees only what the name lookup
        // logs.
        log.clear();
        // 48 gives InstallationSite, 49 gives ServiceContact and 50 gives CustomerContact.
        QCOMPARE(GetStringVersionOfEnum(DbEntry(entry)), QString(entry == 48   ? "InstallationSite"
                                                                 : entry == 49 ? "ServiceContact"
                                                                               : "CustomerContact"));
        QVERIFY(log.lines().isEmpty());
    }
}

TAVRINO_TEST_GUILESS_MAIN(TestDbEntries)
#include "tst_dbentries.moc"
