/*
 * Verifies through Qt's meta-object system that each enumeration holder class is a bare QObject
 * subclass carrying one unscoped, non-flag enumeration. Each key name, value and the declaration
 * order must match a fixed string. The data rows carry a class's staticMetaObject and the
 * enumeration's name, and listing turns the QMetaEnum into space-separated "Key=value" pairs for a
 * single comparison. Further checks pin that values falling in gaps have no key, that a negative
 * value maps both ways, and that the autoFillingModeActiveNames container holds exactly three
 * names.
 */
#include "dictionary/activitytype.h"
#include "dictionary/applianceoperatingmodetype.h"
#include "dictionary/autofillingeventtriggertype.h"
#include "dictionary/autofillingeventtype.h"
#include "dictionary/autofillingmodeactivetype.h"
#include "dictionary/autofillingmodetype.h"
#include "dictionary/busmodetype.h"
#include "dictionary/coolingallowedtype.h"
#include "dictionary/coolingtype.h"
#include "dictionary/countrytype.h"
#include "dictionary/currentheatingmodetype.h"
#include "dictionary/datatype.h"
#include "dictionary/daytype.h"
#include "dictionary/devicestatetype.h"
#include "dictionary/eventtype.h"
#include "dictionary/functiongroupvariabletype.h"
#include "dictionary/heatingcontrolstrategytype.h"
#include "dictionary/modetype.h"
#include "dictionary/offontype.h"
#include "dictionary/pairingoperationtype.h"
#include "dictionary/pairingtype.h"
#include "dictionary/serviceeventtype.h"
#include "dictionary/timeprogramschedulestype.h"
#include "dictionary/typeserviceupcoming.h"
#include "dictionary/unittype.h"
#include "dictionary/warningtype.h"
#include "dictionary/yesnotype.h"
#include "dictionary/zonelinktype.h"
#include "dictionary/zonetype.h"
#include "testmain.h"

#include <QMetaEnum>
#include <QtTest>

// QTest data columns need a registered metatype, so the meta-object pointer type is declared here
// for QFETCH to read back.
Q_DECLARE_METATYPE(const QMetaObject *)

// The holders' keys and values are what QML files and the rest of the program
// name, so each table is checked whole: keys, values and their order.
class TestEnumerationHolders : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void valueLookupsWithoutKey_data();
    void valueLookupsWithoutKey();
    void negativeValueLookup();
    void autoFillingModeActiveNames();
};

// Walks the keys by position, which is declaration order, so a reordered or renumbered enumerator
// changes the string even when the set of keys is the same; OffOnType gives "Off=0 On=1".
static QString listing(const QMetaEnum &e)
{
    QStringList pairs;
    for (int i = 0; i < e.keyCount(); ++i)
        pairs << QStringLiteral("%1=%2").arg(QString::fromLatin1(e.key(i))).arg(e.value(i));
    return pairs.join(QLatin1Char(' '));
}

void TestEnumerationHolders::table_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QString>("enumName");
    QTest::addColumn<QString>("expected");
    // The enumerator name passed to indexOfEnumerator need not match the class name; for example,
    // DeviceStateType holds DeviceStateEnum.
    QTest::newRow("ActivityType") << &ActivityType::staticMetaObject << "ActivityTypeEnum"
        << "Morning=0 Away=1 Home=2 Afternoon=3 Evening=4 Night=5 Custom=6 Delete=7";
    // Unknown=-1 comes first; negativeValueLookup checks the lookup in both directions separately.
    QTest::newRow("ApplianceOperatingModeType") << &ApplianceOperatingModeType::staticMetaObject << "ApplianceOperatingModeEnum"
        << "Unknown=-1 Off=0 Heating=1 Cooling=2 Auto=3";
    // Values start at 1, so 0 has no key; valueLookupsWithoutKey checks that.
    QTest::newRow("AutoFillingEventTriggerType") << &AutoFillingEventTriggerType::staticMetaObject << "AutoFillingEventTriggerTypeEnum"
        << "AF_EventTrigger_1=1 AF_EventTrigger_2=2 AF_EventTrigger_3=3 AF_EventTrigger_4=4";
    QTest::newRow("AutofillingEventType") << &AutofillingEventType::staticMetaObject << "AutofillingEventTypeEnum"
        << "AF_StandbyComplete=1 AF_FillingNeeded=2 AF_ConfirmFilling=3 AF_FillingError=4 AF_FillingStarted=5 AF_FillingPending=6";
    QTest::newRow("AutoFillingModeActiveType") << &AutoFillingModeActiveType::staticMetaObject << "AutoFillingModeActiveEnum"
        << "Standby=0 FillingNeeded=1 FillingActive=2";
    QTest::newRow("AutoFillingModeType") << &AutoFillingModeType::staticMetaObject << "AutoFillingModeEnum"
        << "AutoFillingDisabled=0 AutoFillingManual=1 AutoFillingAuto=2";
    QTest::newRow("BusModeType") << &BusModeType::staticMetaObject << "BusModeTypeEnum"
        << "Scheduling=0 Manual=1 Antifrost=2 ShortTemperatureChange=3 Unknown=4";
    QTest::newRow("CoolingAllowedType") << &CoolingAllowedType::staticMetaObject << "CoolingAllowedTypeEnum"
        << "CoolingNotAllowed=0 CoolingAllowed=1";
    QTest::newRow("CoolingType") << &CoolingType::staticMetaObject << "CoolingTypeEnum"
        << "CoolingOff=0 ActiveCoolingOn=1 FreeCoolingOn=2";
    QTest::newRow("CountryType") << &CountryType::staticMetaObject << "CountryTypeEnum"
        << "Spain=0 Belgium=1 Italy=2 UnitedKingdom=3 Holland=4 France=5 Germany=6 None=7";
    QTest::newRow("CurrentHeatingModeType") << &CurrentHeatingModeType::staticMetaObject << "CurrentHeatingModeTypeEnum"
        << "Stanby=0 Heating=1 Cooling=2";
    QTest::newRow("DataType") << &DataType::staticMetaObject << "DataTypeEnum"
        << "Unknown=0 Text=1 Enum=2 Number=3 Schedule=4 HeatingCurve=5 Timestamp=6 Bitfield=7 Struct=8 NumberCode4Time=9";
    // Count=7 is a key like the others and must be present after Sunday.
    QTest::newRow("DayType") << &DayType::staticMetaObject << "DayTypeEnum"
        << "Monday=0 Tuesday=1 Wednesday=2 Thursday=3 Friday=4 Saturday=5 Sunday=6 Count=7";
    // Values are not contiguous: 14 is skipped, and after 23 the values jump to 200 and then to
    // 254. valueLookupsWithoutKey probes those gaps.
    QTest::newRow("DeviceStateType") << &DeviceStateType::staticMetaObject << "DeviceStateEnum"
        << "Standby=0 HeatDemand=1 BurnerStart=2 BurningCh=3 BurningDhw=4 BurnerStop=5 PumpPostRun=6 CoolingActive=7 ControlledStop=8 BlockingMode=9 LockingMode=10 CsModelCh=11 CsModeHCh=12 CsModeHDhw=13 ManualHdChOn=15 BoilerFrostProt=16 DeAir=17 CuCooling=18 ResetInProgress=19 AutoFilling=20 Halted=21 ForcedCalibration=22 FactoryTest=23 Devicemode=200 Unknown=254";
    QTest::newRow("EventType") << &EventType::staticMetaObject << "EventTypeEnum"
        << "DeviceStatus=1 Service=2 Powerengine=3 ConsumerManager=4 Configuration=5 ConfigurationOnCHange=6";
    QTest::newRow("FunctionGroupVariableType") << &FunctionGroupVariableType::staticMetaObject << "FunctionGroupVariableTypeEnum"
        << "Parameters=0 Signals=1 Counters=2 Graphics=3";
    QTest::newRow("HeatingControlStrategyType") << &HeatingControlStrategyType::staticMetaObject << "HeatingControlStrategyTypeEnum"
        << "AUTO=0 RTC=1 OTC=2 OTC_RTC=3";
    QTest::newRow("ModeType") << &ModeType::staticMetaObject << "ModeTypeEnum"
        << "Scheduling=0 Fireplace=1 Holiday=2 Manual=3 Cooling=4 Eco=5 HotWaterBoost=6 ShortTemperatureChange=7 Antifrost=8";
    QTest::newRow("OffOnType") << &OffOnType::staticMetaObject << "OffOnTypeEnum"
        << "Off=0 On=1";
    QTest::newRow("PairingOperationType") << &PairingOperationType::staticMetaObject << "PairingOperationTypeEnum"
        << "NoActivity=0 NoWifi=1 StartPairing=2 OTPAvailable=3 ApplicationPairingRequested=4 PairingDone=5 CancelPairing=6";
    QTest::newRow("PairingType") << &PairingType::staticMetaObject << "PairingTypeEnum"
        << "PairingAppRU=0 PairingAppMA=1 PairingAdvRU=2 PairingAdvMA=3 PairingIFTTTRU=4 PairingIFTTTMA=5 PairingCoqonRU=6 PairingCoqonMA=7 PairingGasNatRU=8 PairingGasNatMA=9 PairingAlexaRU=10 PairingAlexaMA=11 PairingGoogleRU=12 PairingGoogleMA=13 PairingRexelRU=14 PairingRexelMA=15";
    // 1 is absent between Service and AutoFilling.
    QTest::newRow("ServiceEventType") << &ServiceEventType::staticMetaObject << "ServiceEventTypeEnum"
        << "Service=0 AutoFilling=2 DeviceMissing=3";
    QTest::newRow("TimeProgramSchedulesType") << &TimeProgramSchedulesType::staticMetaObject << "TimeProgramSchedulesTypeEnum"
        << "Schedule1=0 Schedule2=1 Schedule3=2 Cooling=3";
    QTest::newRow("TypeServiceUpcoming") << &TypeServiceUpcoming::staticMetaObject << "TypeServiceUpcomingEnum"
        << "NONE=0 A=1 B=2 C=3 Custom=4";
    // UnitCount=7 sits mid-table, with more members after it.
    QTest::newRow("UnitType") << &UnitType::staticMetaObject << "UnitTypeEnum"
        << "Temperature=0 Pressure=1 Switch=2 Rotation=3 Seconds=4 Days=5 Hours=6 UnitCount=7 Current=8 Energy=9 Flow=10 None=11";
    QTest::newRow("WarningType") << &WarningType::staticMetaObject << "WarningTypeEnum"
        << "NoWarning=0 OutOfDate=1 Warning=2 Blocking=3 Locking=4";
    QTest::newRow("YesNoType") << &YesNoType::staticMetaObject << "YesNoTypeEnum"
        << "No=0 Yes=1";
    QTest::newRow("ZoneLinktype") << &ZoneLinktype::staticMetaObject << "ZoneLinktypeEnum"
        << "Unknown=0 Succeeded=1 Failed=2";
    QTest::newRow("ZoneType") << &ZoneType::staticMetaObject << "ZoneTypeEnum"
        << "Undefined=0 All=1 Bedroom=2 LivingRoom=3 Study=4 Outdoor=5 Kitchen=6 Basement=7 SwimmingPool=8 DHWTank=9 DHWElectricalTank=10 DHWLayeredTank=11 DHWBIC=12 TimeProgram=13";
}

void TestEnumerationHolders::table()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QString, enumName);
    QFETCH(QString, expected);

    // Nothing but the one enumeration on top of QObject.
    QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
    // Offsets count what QObject contributes, so an equal count and offset means the holder
    // declares no Q_PROPERTY and no signals, slots or invokable methods of its own.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->methodCount(), meta->methodOffset());
    // Exactly one enumerator is declared beyond QObject's.
    QCOMPARE(meta->enumeratorCount() - meta->enumeratorOffset(), 1);

    // indexOfEnumerator takes a Latin-1 C string; a wrong name gives -1, and the failure message
    // shows that name.
    const int index = meta->indexOfEnumerator(enumName.toLatin1().constData());
    QVERIFY2(index >= 0, qPrintable(enumName));
    const QMetaEnum e = meta->enumerator(index);
    // isFlag would be true for Q_FLAG types and isScoped for enum class declarations, so each
    // holder must use a plain enum.
    QVERIFY(!e.isFlag());
    QVERIFY(!e.isScoped());
    QCOMPARE(listing(e), expected);
}

void TestEnumerationHolders::valueLookupsWithoutKey_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QString>("enumName");
    QTest::addColumn<int>("value");
    // The rows probe the gaps in each listing: values on both sides of the DeviceState jumps (14,
    // 24, 199, 201, 253), 1 for service events, and 0 where a table starts at 1.
    QTest::newRow("device state 14") << &DeviceStateType::staticMetaObject << "DeviceStateEnum" << 14;
    QTest::newRow("device state 24") << &DeviceStateType::staticMetaObject << "DeviceStateEnum" << 24;
    QTest::newRow("device state 199") << &DeviceStateType::staticMetaObject << "DeviceStateEnum" << 199;
    QTest::newRow("device state 201") << &DeviceStateType::staticMetaObject << "DeviceStateEnum" << 201;
    QTest::newRow("device state 253") << &DeviceStateType::staticMetaObject << "DeviceStateEnum" << 253;
    QTest::newRow("service event 1") << &ServiceEventType::staticMetaObject << "ServiceEventTypeEnum" << 1;
    QTest::newRow("event 0") << &EventType::staticMetaObject << "EventTypeEnum" << 0;
    QTest::newRow("auto-filling event 0") << &AutofillingEventType::staticMetaObject << "AutofillingEventTypeEnum" << 0;
    QTest::newRow("auto-filling trigger 0")
        << &AutoFillingEventTriggerType::staticMetaObject << "AutoFillingEventTriggerTypeEnum" << 0;
}

void TestEnumerationHolders::valueLookupsWithoutKey()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QString, enumName);
    QFETCH(int, value);
    // The index is not checked on its own; isValid fails if the name was not found.
    const QMetaEnum e = meta->enumerator(meta->indexOfEnumerator(enumName.toLatin1().constData()));
    QVERIFY(e.isValid());
    // A value with no key must give a null pointer rather than a neighbouring key.
    QCOMPARE(e.valueToKey(value), static_cast<const char *>(nullptr));
}

void TestEnumerationHolders::negativeValueLookup()
{
    // fromType only works for enums registered with Q_ENUM, so this also confirms the
    // registration.
    const QMetaEnum e = QMetaEnum::fromType<ApplianceOperatingModeType::ApplianceOperatingModeEnum>();
    QCOMPARE(e.valueToKey(-1), "Unknown");
    bool ok = false;
    // keyToValue returns -1 on failure as well, so ok is what separates a real -1 from a failed
    // lookup.
    QCOMPARE(e.keyToValue("Unknown", &ok), -1);
    QVERIFY(ok);
    // The C++ enumerator itself is -1, not only its meta-object entry.
    QCOMPARE(int(ApplianceOperatingModeType::Unknown), -1);
}

void TestEnumerationHolders::autoFillingModeActiveNames()
{
    // The :: prefix reaches the global container past the slot of the same name. It holds keys 0
    // to 2 only; the enumerator Standby converts to key 0, and 3 has no entry.
    QCOMPARE(::autoFillingModeActiveNames.size(), 3);
    QCOMPARE(::autoFillingModeActiveNames.value(AutoFillingModeActiveType::Standby), QStringLiteral("Standby"));
    QCOMPARE(::autoFillingModeActiveNames.value(1), QStringLiteral("FillingNeeded"));
    QCOMPARE(::autoFillingModeActiveNames.value(2), QStringLiteral("FillingActive"));
    QVERIFY(!::autoFillingModeActiveNames.contains(3));
}

TAVRINO_TEST_GUILESS_MAIN(TestEnumerationHolders)
#include "tst_enumerationholders.moc"
