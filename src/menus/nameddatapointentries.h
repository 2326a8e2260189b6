#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationenum.h"
#include "app/metadatapointrepresentationicon.h"
#include "app/metadatapointrepresentationnumeric.h"
#include "app/metadatapointrepresentationstring.h"
#include "app/metadatapointrepresentationstructure.h"

class IFunctionUnit;

// The named datapoint rows of the function-group menus: each is one fixed
// datapoint of the menu's unit (sub-index -1: the unit's own) with its
// order, access and visibility, and its own class, so that a menu builder
// appends it by name:
//
//     appendMenuItem(new BufferSlope(unit), rows);
//
// A class is its table row (MenuRow, app/menurowtable.h): it is made over
// row.dataPoint(unit), numeric rows with the decimals of the gain, and
// row.applyTo gives it the rest. A unit without the datapoint gives a row
// without one, which the menus drop. The zone rows every zone menu shares
// (ZoneShortName, ZoneFriendlyName, CurrentZoneType, ZoneIcon) and the
// manual heat demand pair live in app/ beside the menus there that use them.
//
// Rule names: INST access level, OT zone OpenTherm (0x5414), DOT hot-water
// OpenTherm, COOL cooling, RU room unit (0x5418), OS outdoor sensor
// (0x5431), HS heating strategy (0x3471), CT cascade type (0x3706), CC
// cascade cooling (0x5724), CP permutation type (0x373A), BS buffer
// strategy (0x3502), SM bus master (0x3044), ZM zone mode (0x341F), AF
// auto filling (0x304D), MH manual heat demand (0x3002).

class AutoFillingActive : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x50AA, -1, 0.39F, RowAccess::ReadOnly, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingActive(IFunctionUnit *functionUnit);
};

class AutoFillingCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x50AB, -1, 0.37F, RowAccess::ReadOnly, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingCounter(IFunctionUnit *functionUnit);
};

class AutoFillingInstallationMaxTimeOut : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3051, -1, 0.85F, RowAccess::AsDatapoint, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingInstallationMaxTimeOut(IFunctionUnit *functionUnit);
};

class AutoFillingInstallationTimeOut : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x304E, -1, 0.86F, RowAccess::AsDatapoint, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingInstallationTimeOut(IFunctionUnit *functionUnit);
};

class AutoFillingInterval : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3050, -1, 0.87F, RowAccess::AsDatapoint, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingInterval(IFunctionUnit *functionUnit);
};

class AutoFillingMinimumWaterPressure : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3006, -1, 0.89F, RowAccess::AsDatapoint, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingMinimumWaterPressure(IFunctionUnit *functionUnit);
};

class AutoFillingMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x304D, -1, 0.9F, RowAccess::AsDatapoint, "always"}
    static const MenuRow row;
    explicit AutoFillingMode(IFunctionUnit *functionUnit);
};

class AutoFillingOperationalWaterPressure : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x304C, -1, 0.88F, RowAccess::AsDatapoint, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingOperationalWaterPressure(IFunctionUnit *functionUnit);
};

class AutoFillingTopUpTimeOut : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x304F, -1, 0.84F, RowAccess::AsDatapoint, "AF > 0"}
    static const MenuRow row;
    explicit AutoFillingTopUpTimeOut(IFunctionUnit *functionUnit);
};

class AutoFillingWaterPressure : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5016, -1, 0.38F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit AutoFillingWaterPressure(IFunctionUnit *functionUnit);
};

class BufferControlStrategy : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3502, -1, 0.45F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit BufferControlStrategy(IFunctionUnit *functionUnit);
};

class BufferCoolingForcedSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3504, -1, 0.43F, RowAccess::AsDatapoint, "BS == 0 AND COOL == 1 AND INST > 1"}
    static const MenuRow row;
    explicit BufferCoolingForcedSetpoint(IFunctionUnit *functionUnit);
};

class BufferHeatingForcedSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3503, -1, 0.44F, RowAccess::AsDatapoint, "BS == 0 AND INST > 1"}
    static const MenuRow row;
    explicit BufferHeatingForcedSetpoint(IFunctionUnit *functionUnit);
};

class BufferHysteresis : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x350E, -1, 0.4F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit BufferHysteresis(IFunctionUnit *functionUnit);
};

class BufferOffset : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x350D, -1, 0.41F, RowAccess::AsDatapoint, "BS == 1 AND INST > 1"}
    static const MenuRow row;
    explicit BufferOffset(IFunctionUnit *functionUnit);
};

class BufferSlope : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3505, -1, 0.42F, RowAccess::AsDatapoint, "BS == 2 AND INST > 1"}
    static const MenuRow row;
    explicit BufferSlope(IFunctionUnit *functionUnit);
};

class BufferTankMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x5515, -1, 0.22F, RowAccess::ReadOnly, "INST > 1"}
    static const MenuRow row;
    explicit BufferTankMode(IFunctionUnit *functionUnit);
};

class BufferTankPrimaryTemperature : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5501, 1, 0.21F, RowAccess::AsDatapoint, "always", true}
    static const MenuRow row;
    explicit BufferTankPrimaryTemperature(IFunctionUnit *functionUnit);
};

class BufferTankSecondaryTemperature : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5501, 2, 0.2F, RowAccess::AsDatapoint, "always", true}
    static const MenuRow row;
    explicit BufferTankSecondaryTemperature(IFunctionUnit *functionUnit);
};

class BufferTankType : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3501, -1, 0.46F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit BufferTankType(IFunctionUnit *functionUnit);
};

class BurningHoursCHCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5300, -1, 0.89F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit BurningHoursCHCounter(IFunctionUnit *functionUnit);
};

class BurningHoursCoolingCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x530F, -1, 0.88F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit BurningHoursCoolingCounter(IFunctionUnit *functionUnit);
};

class BurningHoursDHWCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x560D, -1, 0.9F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit BurningHoursDHWCounter(IFunctionUnit *functionUnit);
};

class CascadeAlgorithmType : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x370B, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeAlgorithmType(IFunctionUnit *functionUnit);
};

class CascadeCascadePumpFlowSpeed : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5748, -1, 0.51F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeCascadePumpFlowSpeed(IFunctionUnit *functionUnit);
};

class CascadeCascadePumpInstalled : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3775, -1, 0.6F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0", true}
    static const MenuRow row;
    explicit CascadeCascadePumpInstalled(IFunctionUnit *functionUnit);
};

class CascadeCascadePumpSpeed : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5747, -1, 0.5F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeCascadePumpSpeed(IFunctionUnit *functionUnit);
};

class CascadeCoolingTemperatureTrigger : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x370A, -1, 0.79F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0 AND CT == 1 AND CC == 1"}
    static const MenuRow row;
    explicit CascadeCoolingTemperatureTrigger(IFunctionUnit *functionUnit);
};

class CascadeCtrBurnHoursStartProducer : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x573E, -1, 0.4F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeCtrBurnHoursStartProducer(IFunctionUnit *functionUnit);
};

class CascadeFlowSpeed : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x573A, -1, 0.53F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeFlowSpeed(IFunctionUnit *functionUnit);
};

class CascadeHeatingTemperatureTrigger : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3707, -1, 0.79F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0 AND CT == 1"}
    static const MenuRow row;
    explicit CascadeHeatingTemperatureTrigger(IFunctionUnit *functionUnit);
};

class CascadeInterStageTime : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3709, -1, 0.68F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeInterStageTime(IFunctionUnit *functionUnit);
};

class CascadeLLHeaderProtectionTime : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3745, -1, 0.6F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeLLHeaderProtectionTime(IFunctionUnit *functionUnit);
};

class CascadeLLHeaderThresholdTemp : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3744, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeLLHeaderThresholdTemp(IFunctionUnit *functionUnit);
};

class CascadeLowerPowerBand : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3740, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeLowerPowerBand(IFunctionUnit *functionUnit);
};

class CascadeManualHeatDemandOutsideTempTriggerValue : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3772, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeManualHeatDemandOutsideTempTriggerValue(IFunctionUnit *functionUnit);
};

class CascadeManualTemperatureSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3753, -1, 0.8F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeManualTemperatureSetpoint(IFunctionUnit *functionUnit);
};

class CascadeMasterEnabled : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3044, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit CascadeMasterEnabled(IFunctionUnit *functionUnit);
};

class CascadeMinimalPower : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x374C, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeMinimalPower(IFunctionUnit *functionUnit);
};

class CascadeMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x370E, -1, 0.65F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeMode(IFunctionUnit *functionUnit);
};

class CascadeNeutralBandHysteresisHigh : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3701, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeNeutralBandHysteresisHigh(IFunctionUnit *functionUnit);
};

class CascadeNeutralBandHysteresisLow : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3702, -1, 0.8F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeNeutralBandHysteresisLow(IFunctionUnit *functionUnit);
};

class CascadeNumberProducerFirstStart : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5700, -1, 0.45F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeNumberProducerFirstStart(IFunctionUnit *functionUnit);
};

class CascadeNumberProducersPresent : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x571C, -1, 0.25F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeNumberProducersPresent(IFunctionUnit *functionUnit);
};

class CascadeOutsideTemperature : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x571B, -1, 0.28F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeOutsideTemperature(IFunctionUnit *functionUnit);
};

class CascadeOutsideTemperatureConnected : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x571A, -1, 0.6F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeOutsideTemperatureConnected(IFunctionUnit *functionUnit);
};

class CascadePermutation : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3705, -1, 0.69F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadePermutation(IFunctionUnit *functionUnit);
};

class CascadePermutationFixedFirst : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x373B, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadePermutationFixedFirst(IFunctionUnit *functionUnit);
};

class CascadePermutationFixedLast : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x373C, -1, 0.6F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadePermutationFixedLast(IFunctionUnit *functionUnit);
};

class CascadePermutationType : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x373A, -1, 0.8F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadePermutationType(IFunctionUnit *functionUnit);
};

class CascadePrimaryPumpMustStop : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x370D, -1, 0.8F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadePrimaryPumpMustStop(IFunctionUnit *functionUnit);
};

class CascadeProducerPumpPostRunTime : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3708, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeProducerPumpPostRunTime(IFunctionUnit *functionUnit);
};

class CascadeSequencePermutationBurningHours : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x373E, -1, 0.5F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0 AND CP == 1"}
    static const MenuRow row;
    explicit CascadeSequencePermutationBurningHours(IFunctionUnit *functionUnit);
};

class CascadeSwitchingCycleDelay : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x373D, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeSwitchingCycleDelay(IFunctionUnit *functionUnit);
};

class CascadeSwitchingStrategy : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3741, -1, 0.8F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeSwitchingStrategy(IFunctionUnit *functionUnit);
};

class CascadeSystemPumpInstalled : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3776, -1, 0.61F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0", true}
    static const MenuRow row;
    explicit CascadeSystemPumpInstalled(IFunctionUnit *functionUnit);
};

class CascadeSystemPumpSeizureTime : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x374A, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeSystemPumpSeizureTime(IFunctionUnit *functionUnit);
};

class CascadeSystemPumpSpeed : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x573B, -1, 0.52F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeSystemPumpSpeed(IFunctionUnit *functionUnit);
};

class CascadeTempoBetweenStage : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5702, -1, 0.23F, RowAccess::ReadOnly, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeTempoBetweenStage(IFunctionUnit *functionUnit);
};

class CascadeTsetpointOffset : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3754, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeTsetpointOffset(IFunctionUnit *functionUnit);
};

class CascadeType : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3706, -1, 0.8F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeType(IFunctionUnit *functionUnit);
};

class CascadeUpperPowerBand : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x373F, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"}
    static const MenuRow row;
    explicit CascadeUpperPowerBand(IFunctionUnit *functionUnit);
};

class ConsumptionCoolingCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5046, -1, 0.82F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit ConsumptionCoolingCounter(IFunctionUnit *functionUnit);
};

class ConsumptionDHWCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5045, -1, 0.8F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit ConsumptionDHWCounter(IFunctionUnit *functionUnit);
};

class ConsumptionHeatingCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5044, -1, 0.79F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit ConsumptionHeatingCounter(IFunctionUnit *functionUnit);
};

class CoolingSetpointFanConvector : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x341B, -1, 0.49F, RowAccess::AsDatapoint, "INST > 1 AND COOL == 1"}
    static const MenuRow row;
    explicit CoolingSetpointFanConvector(IFunctionUnit *functionUnit);
};

class CoolingSetpointMixing : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x341A, -1, 0.49F, RowAccess::AsDatapoint, "INST > 1 AND COOL == 1"}
    static const MenuRow row;
    explicit CoolingSetpointMixing(IFunctionUnit *functionUnit);
};

class CurrentDHWSchedule : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3653, -1, 0.81F, RowAccess::AsDatapoint, "DOT == 0"}
    static const MenuRow row;
    explicit CurrentDHWSchedule(IFunctionUnit *functionUnit);
};

class CurrentFlowSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5408, -1, 0.23F, RowAccess::ReadOnly, "INST > 1"}
    static const MenuRow row;
    explicit CurrentFlowSetpoint(IFunctionUnit *functionUnit);
};

class CurrentFlowTemp : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5405, -1, 0.22F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit CurrentFlowTemp(IFunctionUnit *functionUnit);
};

class CurrentSelectedSchedule : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3458, -1, 0.84F, RowAccess::AsDatapoint, "OT == 0"}
    static const MenuRow row;
    explicit CurrentSelectedSchedule(IFunctionUnit *functionUnit);
};

class CurrentZoneActivity : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x5413, -1, 0.19F, RowAccess::ReadOnly, "OT == 0"}
    static const MenuRow row;
    explicit CurrentZoneActivity(IFunctionUnit *functionUnit);
};

class CurrentZoneTemperature : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5404, -1, 0.2F, RowAccess::ReadOnly, "(OS > 0 OR RU > 0 OR HS > 0) AND OT == 0"}
    static const MenuRow row;
    explicit CurrentZoneTemperature(IFunctionUnit *functionUnit);
};

class DHWAntiLegionella : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x365D, -1, 0.41F, RowAccess::AsDatapoint, "DOT == 0 AND INST > 1"}
    static const MenuRow row;
    explicit DHWAntiLegionella(IFunctionUnit *functionUnit);
};

class DHWTankTemperature : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5601, -1, 0.2F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit DHWTankTemperature(IFunctionUnit *functionUnit);
};

class DHWTemperatureSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5610, -1, 0.21F, RowAccess::ReadOnly, "INST > 1"}
    static const MenuRow row;
    explicit DHWTemperatureSetpoint(IFunctionUnit *functionUnit);
};

class DHWTopSensorTemperature : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5606, -1, 0.19F, RowAccess::ReadOnly, "INST > 1"}
    static const MenuRow row;
    explicit DHWTopSensorTemperature(IFunctionUnit *functionUnit);
};

class DhwFlowTempSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5604, -1, 0.18F, RowAccess::ReadOnly, "INST > 1"}
    static const MenuRow row;
    explicit DhwFlowTempSetpoint(IFunctionUnit *functionUnit);
};

class DhwPrimaryMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x560E, -1, 0.29F, RowAccess::ReadOnly, "DOT == 0"}
    static const MenuRow row;
    explicit DhwPrimaryMode(IFunctionUnit *functionUnit);
};

class EnableCentralHeating : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3012, -1, 0.6F, RowAccess::AsDatapoint, "always"}
    static const MenuRow row;
    explicit EnableCentralHeating(IFunctionUnit *functionUnit);
};

class ForceSummerMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x303B, -1, 0.41F, RowAccess::AsDatapoint, "always"}
    static const MenuRow row;
    explicit ForceSummerMode(IFunctionUnit *functionUnit);
};

class FrostMinTOutside : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3041, -1, 0.4F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit FrostMinTOutside(IFunctionUnit *functionUnit);
};

class HeatingControlStrategy : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3471, -1, 0.46F, RowAccess::AsDatapoint, "INST > 1 AND OT == 0"}
    static const MenuRow row;
    explicit HeatingControlStrategy(IFunctionUnit *functionUnit);
};

class HeatingMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x541D, -1, 0.18F, RowAccess::ReadOnly, "OT == 0"}
    static const MenuRow row;
    explicit HeatingMode(IFunctionUnit *functionUnit);
};

class HoursSinceLastServiceCounter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5041, -1, 0.91F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit HoursSinceLastServiceCounter(IFunctionUnit *functionUnit);
};

class LinkedIndoorSensor : public MetaDataPointRepresentationStructure
{
    Q_OBJECT
public:
    // {MenuRows::structure, 0x3464, -1, 0.45F, RowAccess::AsDatapoint, "INST > 1 AND OT == 0 AND RU == 1", true}
    static const MenuRow row;
    explicit LinkedIndoorSensor(IFunctionUnit *functionUnit);
};

class MaxFlowTemp : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3401, -1, 0.47F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit MaxFlowTemp(IFunctionUnit *functionUnit);
};

class OutdoorSensorConnected : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x5007, -1, 0.295F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit OutdoorSensorConnected(IFunctionUnit *functionUnit);
};

class OutdoorTemp : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x501E, -1, 0.29F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit OutdoorTemp(IFunctionUnit *functionUnit);
};

class SeasonMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x50A7, -1, 0.28F, RowAccess::ReadOnly, "always"}
    static const MenuRow row;
    explicit SeasonMode(IFunctionUnit *functionUnit);
};

class SummerWinter : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x303A, -1, 0.42F, RowAccess::AsDatapoint, "INST > 1"}
    static const MenuRow row;
    explicit SummerWinter(IFunctionUnit *functionUnit);
};

class SwimmingPoolSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3454, -1, 0.49F, RowAccess::AsDatapoint, "always"}
    static const MenuRow row;
    explicit SwimmingPoolSetpoint(IFunctionUnit *functionUnit);
};

class ZoneDHWPrimaryMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x3661, -1, 0.82F, RowAccess::AsDatapoint, "DOT == 0"}
    static const MenuRow row;
    explicit ZoneDHWPrimaryMode(IFunctionUnit *functionUnit);
};

class ZoneDhwPrimaryCurrentActivities : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x560F, -1, 0.19F, RowAccess::ReadOnly, "DOT == 0"}
    static const MenuRow row;
    explicit ZoneDhwPrimaryCurrentActivities(IFunctionUnit *functionUnit);
};

class ZoneMode : public MetaDataPointRepresentationEnum
{
    Q_OBJECT
public:
    // {MenuRows::enumeration, 0x341F, -1, 0.85F, RowAccess::AsDatapoint, "OT == 0"}
    static const MenuRow row;
    explicit ZoneMode(IFunctionUnit *functionUnit);
};

class ZoneRoomManualSetpoint : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3413, -1, 0.84F, RowAccess::AsDatapoint, "ZM == 1 AND OT == 0"}
    static const MenuRow row;
    explicit ZoneRoomManualSetpoint(IFunctionUnit *functionUnit);
};

class ZoneTFlow : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x3402, -1, 0.49F, RowAccess::AsDatapoint, "OS == 0 AND RU == 0 AND HS == 0 AND OT == 0"}
    static const MenuRow row;
    explicit ZoneTFlow(IFunctionUnit *functionUnit);
};

class ZoneTargetTemp : public MetaDataPointRepresentationNumeric
{
    Q_OBJECT
public:
    // {MenuRows::numeric, 0x5419, -1, 0.21F, RowAccess::ReadOnly, "(OS > 0 OR RU > 0 OR HS > 0) AND OT == 0"}
    static const MenuRow row;
    explicit ZoneTargetTemp(IFunctionUnit *functionUnit);
};
