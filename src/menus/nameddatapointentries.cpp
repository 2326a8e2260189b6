/*
 * Defines, for each named row class, a static MenuRow table and a constructor built from it. A
 * table lists the row kind, a datapoint id, a second integer, a float, a RowAccess value, a
 * condition text and, on five rows, a trailing true. Each constructor hands
 * row.dataPoint(functionUnit) and row.numbered to the base class that matches the kind:
 * enumeration, numeric (with -1 as its second argument) or structure. It then calls
 * row.applyTo(this) on the finished base. The tables are constants shared by all instances of a
 * class.
 */
#include "menus/nameddatapointentries.h"

// An enumeration row, ReadOnly, with condition AF > 0. AF > 0 is the condition of every
// auto-filling row except AutoFillingMode and AutoFillingWaterPressure, which carry always.
const MenuRow AutoFillingActive::row = {MenuRows::enumeration, 0x50AA, -1, 0.39F, RowAccess::ReadOnly, "AF > 0"};
AutoFillingActive::AutoFillingActive(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    // applyTo runs only after the base constructor has taken the datapoint, so it works on a
    // complete object; every constructor below keeps this order.
    row.applyTo(this);
}

// Numeric and ReadOnly like AutoFillingActive; as in every numeric row of the table, the numeric
// base gets -1 as its second argument.
const MenuRow AutoFillingCounter::row = {MenuRows::numeric, 0x50AB, -1, 0.37F, RowAccess::ReadOnly, "AF > 0"};
AutoFillingCounter::AutoFillingCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Access is AsDatapoint, where the two auto-filling rows above are ReadOnly; the condition is AF >
// 0.
const MenuRow AutoFillingInstallationMaxTimeOut::row = {MenuRows::numeric,      0x3051,  -1, 0.85F,
                                                        RowAccess::AsDatapoint, "AF > 0"};
AutoFillingInstallationMaxTimeOut::AutoFillingInstallationMaxTimeOut(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Same kind, access and condition as AutoFillingInstallationMaxTimeOut; only the datapoint 0x304E
// and the float 0.86F differ.
const MenuRow AutoFillingInstallationTimeOut::row = {MenuRows::numeric,      0x304E,  -1, 0.86F,
                                                     RowAccess::AsDatapoint, "AF > 0"};
AutoFillingInstallationTimeOut::AutoFillingInstallationTimeOut(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on AF > 0. With AF == 0 its condition fails, as do those of all eight
// auto-filling rows that test AF.
const MenuRow AutoFillingInterval::row = {MenuRows::numeric, 0x3050, -1, 0.87F, RowAccess::AsDatapoint, "AF > 0"};
AutoFillingInterval::AutoFillingInterval(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// One of three auto-filling pressure rows, with AutoFillingOperationalWaterPressure and the
// ReadOnly AutoFillingWaterPressure. Of the three, only the last has a condition that names no AF.
const MenuRow AutoFillingMinimumWaterPressure::row = {MenuRows::numeric,      0x3006,  -1, 0.89F,
                                                      RowAccess::AsDatapoint, "AF > 0"};
AutoFillingMinimumWaterPressure::AutoFillingMinimumWaterPressure(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The condition text always names no AF, so unlike the AF > 0 rows it holds whatever AF is. The
// row is an enumeration and AsDatapoint.
const MenuRow AutoFillingMode::row = {MenuRows::enumeration, 0x304D, -1, 0.9F, RowAccess::AsDatapoint, "always"};
AutoFillingMode::AutoFillingMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on AF > 0, paired with AutoFillingMinimumWaterPressure, which has the
// same kind, access and condition.
const MenuRow AutoFillingOperationalWaterPressure::row = {MenuRows::numeric,      0x304C,  -1, 0.88F,
                                                          RowAccess::AsDatapoint, "AF > 0"};
AutoFillingOperationalWaterPressure::AutoFillingOperationalWaterPressure(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on AF > 0, the fourth auto-filling time-out or interval row sharing
// this exact table apart from datapoint and float.
const MenuRow AutoFillingTopUpTimeOut::row = {MenuRows::numeric, 0x304F, -1, 0.84F, RowAccess::AsDatapoint, "AF > 0"};
AutoFillingTopUpTimeOut::AutoFillingTopUpTimeOut(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on always; with AutoFillingMode it is the second auto-filling row whose
// condition names no AF.
const MenuRow AutoFillingWaterPressure::row = {MenuRows::numeric, 0x5016, -1, 0.38F, RowAccess::ReadOnly, "always"};
AutoFillingWaterPressure::AutoFillingWaterPressure(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row on INST > 1 alone. The buffer's forced set-point, offset and
// slope rows add a BS test to that same condition.
const MenuRow BufferControlStrategy::row = {MenuRows::enumeration,  0x3502,    -1, 0.45F,
                                            RowAccess::AsDatapoint, "INST > 1"};
BufferControlStrategy::BufferControlStrategy(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// Needs BS == 0, COOL == 1 and INST > 1 together. BufferHeatingForcedSetpoint has the same
// condition without COOL, so with COOL == 0 only the heating row's condition can hold.
const MenuRow BufferCoolingForcedSetpoint::row = {
    MenuRows::numeric, 0x3504, -1, 0.43F, RowAccess::AsDatapoint, "BS == 0 AND COOL == 1 AND INST > 1"};
BufferCoolingForcedSetpoint::BufferCoolingForcedSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// With BS == 0 and INST == 2 this condition holds, while BufferOffset's (BS == 1) and
// BufferSlope's (BS == 2) do not.
const MenuRow BufferHeatingForcedSetpoint::row = {MenuRows::numeric,     0x3503, -1, 0.44F, RowAccess::AsDatapoint,
                                                  "BS == 0 AND INST > 1"};
BufferHeatingForcedSetpoint::BufferHeatingForcedSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric row on INST > 1 alone, so no BS value excludes it, unlike the forced set points, the
// offset and the slope.
const MenuRow BufferHysteresis::row = {MenuRows::numeric, 0x350E, -1, 0.4F, RowAccess::AsDatapoint, "INST > 1"};
BufferHysteresis::BufferHysteresis(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// BS == 1 AND INST > 1. With BS == 1 this is the only one of the buffer's forced set-point, offset
// and slope rows whose condition can hold.
const MenuRow BufferOffset::row = {MenuRows::numeric,     0x350D, -1, 0.41F, RowAccess::AsDatapoint,
                                   "BS == 1 AND INST > 1"};
BufferOffset::BufferOffset(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The BS == 2 variant: with BS == 0 or 1 its condition fails whatever INST is.
const MenuRow BufferSlope::row = {MenuRows::numeric, 0x3505, -1, 0.42F, RowAccess::AsDatapoint, "BS == 2 AND INST > 1"};
BufferSlope::BufferSlope(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The one ReadOnly row among the buffer rows; it is an enumeration on INST > 1.
const MenuRow BufferTankMode::row = {MenuRows::enumeration, 0x5515, -1, 0.22F, RowAccess::ReadOnly, "INST > 1"};
BufferTankMode::BufferTankMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// Reads datapoint 0x5501 with 1 as the second integer, where every row outside this pair has -1.
// Its condition is always, and it has a trailing true.
const MenuRow BufferTankPrimaryTemperature::row = {MenuRows::numeric,      0x5501,   1,   0.21F,
                                                   RowAccess::AsDatapoint, "always", true};
BufferTankPrimaryTemperature::BufferTankPrimaryTemperature(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Same datapoint 0x5501 as BufferTankPrimaryTemperature, told apart only by the second integer 2
// and the float. 0x5501 is the only id this table uses twice.
const MenuRow BufferTankSecondaryTemperature::row = {MenuRows::numeric,      0x5501,   2,   0.2F,
                                                     RowAccess::AsDatapoint, "always", true};
BufferTankSecondaryTemperature::BufferTankSecondaryTemperature(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration on INST > 1 with AsDatapoint access, the same table shape as
// BufferControlStrategy.
const MenuRow BufferTankType::row = {MenuRows::enumeration, 0x3501, -1, 0.46F, RowAccess::AsDatapoint, "INST > 1"};
BufferTankType::BufferTankType(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric counter on always; the three burning-hours rows share kind, access and
// condition.
const MenuRow BurningHoursCHCounter::row = {MenuRows::numeric, 0x5300, -1, 0.89F, RowAccess::ReadOnly, "always"};
BurningHoursCHCounter::BurningHoursCHCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Like BurningHoursCHCounter, but on datapoint 0x530F.
const MenuRow BurningHoursCoolingCounter::row = {MenuRows::numeric, 0x530F, -1, 0.88F, RowAccess::ReadOnly, "always"};
BurningHoursCoolingCounter::BurningHoursCoolingCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The third burning-hours counter, on 0x560D, with condition text always.
const MenuRow BurningHoursDHWCounter::row = {MenuRows::numeric, 0x560D, -1, 0.9F, RowAccess::ReadOnly, "always"};
BurningHoursDHWCounter::BurningHoursDHWCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// INST > 1 AND SM > 0 is the condition of every cascade row except three. CascadeMasterEnabled has
// INST > 1 only, and the two triggers and CascadeSequencePermutationBurningHours add a CT or CP
// test.
const MenuRow CascadeAlgorithmType::row = {MenuRows::enumeration, 0x370B, -1, 0.7F, RowAccess::AsDatapoint,
                                           "INST > 1 AND SM > 0"};
CascadeAlgorithmType::CascadeAlgorithmType(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric cascade row; with SM == 0 its condition fails even when INST > 1.
const MenuRow CascadeCascadePumpFlowSpeed::row = {MenuRows::numeric,    0x5748, -1, 0.51F, RowAccess::ReadOnly,
                                                  "INST > 1 AND SM > 0"};
CascadeCascadePumpFlowSpeed::CascadeCascadePumpFlowSpeed(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration with a trailing true, which it shares with CascadeSystemPumpInstalled; no other
// cascade row sets that field.
const MenuRow CascadeCascadePumpInstalled::row = {MenuRows::enumeration, 0x3775, -1, 0.6F, RowAccess::AsDatapoint,
                                                  "INST > 1 AND SM > 0", true};
CascadeCascadePumpInstalled::CascadeCascadePumpInstalled(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row under the common cascade condition, beside CascadeCascadePumpFlowSpeed on
// the neighbouring datapoint.
const MenuRow CascadeCascadePumpSpeed::row = {MenuRows::numeric,    0x5747, -1, 0.5F, RowAccess::ReadOnly,
                                              "INST > 1 AND SM > 0"};
CascadeCascadePumpSpeed::CascadeCascadePumpSpeed(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Needs CT == 1 and CC == 1 on top of the cascade condition. With CT == 1 and CC == 0, only
// CascadeHeatingTemperatureTrigger's condition holds.
const MenuRow CascadeCoolingTemperatureTrigger::row = {
    MenuRows::numeric, 0x370A, -1, 0.79F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0 AND CT == 1 AND CC == 1"};
CascadeCoolingTemperatureTrigger::CascadeCoolingTemperatureTrigger(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row under the common cascade condition.
const MenuRow CascadeCtrBurnHoursStartProducer::row = {MenuRows::numeric,    0x573E, -1, 0.4F, RowAccess::ReadOnly,
                                                       "INST > 1 AND SM > 0"};
CascadeCtrBurnHoursStartProducer::CascadeCtrBurnHoursStartProducer(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row, one of the cascade's read-only speed rows with the two pump speeds and
// CascadeSystemPumpSpeed.
const MenuRow CascadeFlowSpeed::row = {MenuRows::numeric,    0x573A, -1, 0.53F, RowAccess::ReadOnly,
                                       "INST > 1 AND SM > 0"};
CascadeFlowSpeed::CascadeFlowSpeed(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Tests CT == 1 but not CC, so wherever the cooling trigger's condition holds this one holds too.
// Both share the float 0.79F.
const MenuRow CascadeHeatingTemperatureTrigger::row = {
    MenuRows::numeric, 0x3707, -1, 0.79F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0 AND CT == 1"};
CascadeHeatingTemperatureTrigger::CascadeHeatingTemperatureTrigger(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition INST > 1 AND SM > 0.
const MenuRow CascadeInterStageTime::row = {MenuRows::numeric,    0x3709, -1, 0.68F, RowAccess::AsDatapoint,
                                            "INST > 1 AND SM > 0"};
CascadeInterStageTime::CascadeInterStageTime(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row, paired with CascadeLLHeaderThresholdTemp under the same condition.
const MenuRow CascadeLLHeaderProtectionTime::row = {MenuRows::numeric,    0x3745, -1, 0.6F, RowAccess::AsDatapoint,
                                                    "INST > 1 AND SM > 0"};
CascadeLLHeaderProtectionTime::CascadeLLHeaderProtectionTime(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on the neighbouring datapoint 0x3744, with the common cascade
// condition.
const MenuRow CascadeLLHeaderThresholdTemp::row = {MenuRows::numeric,    0x3744, -1, 0.7F, RowAccess::AsDatapoint,
                                                   "INST > 1 AND SM > 0"};
CascadeLLHeaderThresholdTemp::CascadeLLHeaderThresholdTemp(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The lower of the two power-band rows; it has the same kind, access, condition and float 0.9F as
// CascadeUpperPowerBand.
const MenuRow CascadeLowerPowerBand::row = {MenuRows::numeric,    0x3740, -1, 0.9F, RowAccess::AsDatapoint,
                                            "INST > 1 AND SM > 0"};
CascadeLowerPowerBand::CascadeLowerPowerBand(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition; its constructor is split over two
// lines only for length.
const MenuRow CascadeManualHeatDemandOutsideTempTriggerValue::row = {
    MenuRows::numeric, 0x3772, -1, 0.7F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0"};
CascadeManualHeatDemandOutsideTempTriggerValue::CascadeManualHeatDemandOutsideTempTriggerValue(
    IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition.
const MenuRow CascadeManualTemperatureSetpoint::row = {MenuRows::numeric,    0x3753, -1, 0.8F, RowAccess::AsDatapoint,
                                                       "INST > 1 AND SM > 0"};
CascadeManualTemperatureSetpoint::CascadeManualTemperatureSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// INST > 1 alone, without SM > 0. With INST == 2 and SM == 0 it is the only cascade row whose
// condition holds, and with INST == 1 none does.
const MenuRow CascadeMasterEnabled::row = {MenuRows::enumeration, 0x3044, -1, 0.9F, RowAccess::AsDatapoint, "INST > 1"};
CascadeMasterEnabled::CascadeMasterEnabled(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition.
const MenuRow CascadeMinimalPower::row = {MenuRows::numeric,    0x374C, -1, 0.9F, RowAccess::AsDatapoint,
                                          "INST > 1 AND SM > 0"};
CascadeMinimalPower::CascadeMinimalPower(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row under the common cascade condition.
const MenuRow CascadeMode::row = {MenuRows::enumeration, 0x370E, -1, 0.65F, RowAccess::AsDatapoint,
                                  "INST > 1 AND SM > 0"};
CascadeMode::CascadeMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// The high half of a pair with CascadeNeutralBandHysteresisLow on the adjacent datapoint 0x3702;
// both share kind, access and condition.
const MenuRow CascadeNeutralBandHysteresisHigh::row = {MenuRows::numeric,    0x3701, -1, 0.9F, RowAccess::AsDatapoint,
                                                       "INST > 1 AND SM > 0"};
CascadeNeutralBandHysteresisHigh::CascadeNeutralBandHysteresisHigh(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The low half of the neutral-band pair; only the datapoint and the float 0.8F differ from the
// high one.
const MenuRow CascadeNeutralBandHysteresisLow::row = {MenuRows::numeric,    0x3702, -1, 0.8F, RowAccess::AsDatapoint,
                                                      "INST > 1 AND SM > 0"};
CascadeNeutralBandHysteresisLow::CascadeNeutralBandHysteresisLow(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row under the common cascade condition.
const MenuRow CascadeNumberProducerFirstStart::row = {MenuRows::numeric,    0x5700, -1, 0.45F, RowAccess::ReadOnly,
                                                      "INST > 1 AND SM > 0"};
CascadeNumberProducerFirstStart::CascadeNumberProducerFirstStart(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row under the common cascade condition.
const MenuRow CascadeNumberProducersPresent::row = {MenuRows::numeric,    0x571C, -1, 0.25F, RowAccess::ReadOnly,
                                                    "INST > 1 AND SM > 0"};
CascadeNumberProducersPresent::CascadeNumberProducersPresent(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly row on 0x571B, a different datapoint from OutdoorTemp's 0x501E. It is limited by the
// cascade condition, where OutdoorTemp has always.
const MenuRow CascadeOutsideTemperature::row = {MenuRows::numeric,    0x571B, -1, 0.28F, RowAccess::ReadOnly,
                                                "INST > 1 AND SM > 0"};
CascadeOutsideTemperature::CascadeOutsideTemperature(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on 0x571A, distinct from OutdoorSensorConnected's 0x5007, which carries
// always.
const MenuRow CascadeOutsideTemperatureConnected::row = {MenuRows::enumeration, 0x571A, -1, 0.6F, RowAccess::ReadOnly,
                                                         "INST > 1 AND SM > 0"};
CascadeOutsideTemperatureConnected::CascadeOutsideTemperatureConnected(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row, the first of four permutation rows sharing the common cascade
// condition.
const MenuRow CascadePermutation::row = {MenuRows::numeric,    0x3705, -1, 0.69F, RowAccess::AsDatapoint,
                                         "INST > 1 AND SM > 0"};
CascadePermutation::CascadePermutation(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row, paired with CascadePermutationFixedLast on the next datapoint.
const MenuRow CascadePermutationFixedFirst::row = {MenuRows::numeric,    0x373B, -1, 0.7F, RowAccess::AsDatapoint,
                                                   "INST > 1 AND SM > 0"};
CascadePermutationFixedFirst::CascadePermutationFixedFirst(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row; apart from the datapoint and the float 0.6F, it has the same table as
// CascadePermutationFixedFirst.
const MenuRow CascadePermutationFixedLast::row = {MenuRows::numeric,    0x373C, -1, 0.6F, RowAccess::AsDatapoint,
                                                  "INST > 1 AND SM > 0"};
CascadePermutationFixedLast::CascadePermutationFixedLast(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration among the otherwise numeric permutation rows, under the same condition.
const MenuRow CascadePermutationType::row = {MenuRows::enumeration, 0x373A, -1, 0.8F, RowAccess::AsDatapoint,
                                             "INST > 1 AND SM > 0"};
CascadePermutationType::CascadePermutationType(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row under the common cascade condition.
const MenuRow CascadePrimaryPumpMustStop::row = {MenuRows::enumeration, 0x370D, -1, 0.8F, RowAccess::AsDatapoint,
                                                 "INST > 1 AND SM > 0"};
CascadePrimaryPumpMustStop::CascadePrimaryPumpMustStop(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition.
const MenuRow CascadeProducerPumpPostRunTime::row = {MenuRows::numeric,    0x3708, -1, 0.9F, RowAccess::AsDatapoint,
                                                     "INST > 1 AND SM > 0"};
CascadeProducerPumpPostRunTime::CascadeProducerPumpPostRunTime(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Adds CP == 1, so with CP == 0 its condition fails even when INST > 1 and SM > 0 hold.
const MenuRow CascadeSequencePermutationBurningHours::row = {
    MenuRows::numeric, 0x373E, -1, 0.5F, RowAccess::AsDatapoint, "INST > 1 AND SM > 0 AND CP == 1"};
CascadeSequencePermutationBurningHours::CascadeSequencePermutationBurningHours(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition.
const MenuRow CascadeSwitchingCycleDelay::row = {MenuRows::numeric,    0x373D, -1, 0.9F, RowAccess::AsDatapoint,
                                                 "INST > 1 AND SM > 0"};
CascadeSwitchingCycleDelay::CascadeSwitchingCycleDelay(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row under the common cascade condition.
const MenuRow CascadeSwitchingStrategy::row = {MenuRows::enumeration, 0x3741, -1, 0.8F, RowAccess::AsDatapoint,
                                               "INST > 1 AND SM > 0"};
CascadeSwitchingStrategy::CascadeSwitchingStrategy(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// An enumeration with a trailing true, like CascadeCascadePumpInstalled; its float 0.61F differs
// from that row's 0.6F.
const MenuRow CascadeSystemPumpInstalled::row = {MenuRows::enumeration, 0x3776, -1, 0.61F, RowAccess::AsDatapoint,
                                                 "INST > 1 AND SM > 0", true};
CascadeSystemPumpInstalled::CascadeSystemPumpInstalled(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition.
const MenuRow CascadeSystemPumpSeizureTime::row = {MenuRows::numeric,    0x374A, -1, 0.7F, RowAccess::AsDatapoint,
                                                   "INST > 1 AND SM > 0"};
CascadeSystemPumpSeizureTime::CascadeSystemPumpSeizureTime(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row under the common cascade condition.
const MenuRow CascadeSystemPumpSpeed::row = {MenuRows::numeric,    0x573B, -1, 0.52F, RowAccess::ReadOnly,
                                             "INST > 1 AND SM > 0"};
CascadeSystemPumpSpeed::CascadeSystemPumpSpeed(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row under the common cascade condition.
const MenuRow CascadeTempoBetweenStage::row = {MenuRows::numeric,    0x5702, -1, 0.23F, RowAccess::ReadOnly,
                                               "INST > 1 AND SM > 0"};
CascadeTempoBetweenStage::CascadeTempoBetweenStage(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row under the common cascade condition.
const MenuRow CascadeTsetpointOffset::row = {MenuRows::numeric,    0x3754, -1, 0.7F, RowAccess::AsDatapoint,
                                             "INST > 1 AND SM > 0"};
CascadeTsetpointOffset::CascadeTsetpointOffset(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row under the common cascade condition.
const MenuRow CascadeType::row = {MenuRows::enumeration, 0x3706, -1, 0.8F, RowAccess::AsDatapoint,
                                  "INST > 1 AND SM > 0"};
CascadeType::CascadeType(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// The upper power-band row, the counterpart of CascadeLowerPowerBand on datapoint 0x373F.
const MenuRow CascadeUpperPowerBand::row = {MenuRows::numeric,    0x373F, -1, 0.9F, RowAccess::AsDatapoint,
                                            "INST > 1 AND SM > 0"};
CascadeUpperPowerBand::CascadeUpperPowerBand(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric counter on always; the three consumption counters sit on the consecutive
// datapoints 0x5044 to 0x5046.
const MenuRow ConsumptionCoolingCounter::row = {MenuRows::numeric, 0x5046, -1, 0.82F, RowAccess::ReadOnly, "always"};
ConsumptionCoolingCounter::ConsumptionCoolingCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly consumption counter on always, like the other two.
const MenuRow ConsumptionDHWCounter::row = {MenuRows::numeric, 0x5045, -1, 0.8F, RowAccess::ReadOnly, "always"};
ConsumptionDHWCounter::ConsumptionDHWCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly consumption counter on always, on the lowest of the three datapoints.
const MenuRow ConsumptionHeatingCounter::row = {MenuRows::numeric, 0x5044, -1, 0.79F, RowAccess::ReadOnly, "always"};
ConsumptionHeatingCounter::ConsumptionHeatingCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Needs INST > 1 and COOL == 1; CoolingSetpointMixing has the same condition and float, so either
// both conditions hold or neither.
const MenuRow CoolingSetpointFanConvector::row = {MenuRows::numeric,       0x341B, -1, 0.49F, RowAccess::AsDatapoint,
                                                  "INST > 1 AND COOL == 1"};
CoolingSetpointFanConvector::CoolingSetpointFanConvector(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The mixing cooling set point: a numeric AsDatapoint row on INST > 1 AND COOL == 1.
const MenuRow CoolingSetpointMixing::row = {MenuRows::numeric,       0x341A, -1, 0.49F, RowAccess::AsDatapoint,
                                            "INST > 1 AND COOL == 1"};
CoolingSetpointMixing::CoolingSetpointMixing(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// DOT == 0 is shared by this row, DhwPrimaryMode, ZoneDHWPrimaryMode and
// ZoneDhwPrimaryCurrentActivities. DHWAntiLegionella adds INST > 1 to it.
const MenuRow CurrentDHWSchedule::row = {MenuRows::enumeration, 0x3653, -1, 0.81F, RowAccess::AsDatapoint, "DOT == 0"};
CurrentDHWSchedule::CurrentDHWSchedule(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on INST > 1.
const MenuRow CurrentFlowSetpoint::row = {MenuRows::numeric, 0x5408, -1, 0.23F, RowAccess::ReadOnly, "INST > 1"};
CurrentFlowSetpoint::CurrentFlowSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on always, so no condition value excludes it.
const MenuRow CurrentFlowTemp::row = {MenuRows::numeric, 0x5405, -1, 0.22F, RowAccess::ReadOnly, "always"};
CurrentFlowTemp::CurrentFlowTemp(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row on OT == 0. With OT == 1, no row whose condition tests OT == 0
// holds, this one included.
const MenuRow CurrentSelectedSchedule::row = {MenuRows::enumeration,  0x3458,   -1, 0.84F,
                                              RowAccess::AsDatapoint, "OT == 0"};
CurrentSelectedSchedule::CurrentSelectedSchedule(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on OT == 0.
const MenuRow CurrentZoneActivity::row = {MenuRows::enumeration, 0x5413, -1, 0.19F, RowAccess::ReadOnly, "OT == 0"};
CurrentZoneActivity::CurrentZoneActivity(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// Shares its condition with ZoneTargetTemp. Read as ordinary comparisons, it and ZoneTFlow's
// condition never both hold: OS == 0, RU == 0, HS == 0 makes this one false.
const MenuRow CurrentZoneTemperature::row = {
    MenuRows::numeric, 0x5404, -1, 0.2F, RowAccess::ReadOnly, "(OS > 0 OR RU > 0 OR HS > 0) AND OT == 0"};
CurrentZoneTemperature::CurrentZoneTemperature(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Needs DOT == 0 and INST > 1, so it is stricter than the other DOT == 0 rows.
const MenuRow DHWAntiLegionella::row = {MenuRows::numeric,      0x365D, -1, 0.41F, RowAccess::AsDatapoint,
                                        "DOT == 0 AND INST > 1"};
DHWAntiLegionella::DHWAntiLegionella(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on always.
const MenuRow DHWTankTemperature::row = {MenuRows::numeric, 0x5601, -1, 0.2F, RowAccess::ReadOnly, "always"};
DHWTankTemperature::DHWTankTemperature(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on INST > 1, like DHWTopSensorTemperature and DhwFlowTempSetpoint.
const MenuRow DHWTemperatureSetpoint::row = {MenuRows::numeric, 0x5610, -1, 0.21F, RowAccess::ReadOnly, "INST > 1"};
DHWTemperatureSetpoint::DHWTemperatureSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on INST > 1.
const MenuRow DHWTopSensorTemperature::row = {MenuRows::numeric, 0x5606, -1, 0.19F, RowAccess::ReadOnly, "INST > 1"};
DHWTopSensorTemperature::DHWTopSensorTemperature(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on INST > 1.
const MenuRow DhwFlowTempSetpoint::row = {MenuRows::numeric, 0x5604, -1, 0.18F, RowAccess::ReadOnly, "INST > 1"};
DhwFlowTempSetpoint::DhwFlowTempSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on DOT == 0.
const MenuRow DhwPrimaryMode::row = {MenuRows::enumeration, 0x560E, -1, 0.29F, RowAccess::ReadOnly, "DOT == 0"};
DhwPrimaryMode::DhwPrimaryMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row on always.
const MenuRow EnableCentralHeating::row = {MenuRows::enumeration, 0x3012, -1, 0.6F, RowAccess::AsDatapoint, "always"};
EnableCentralHeating::EnableCentralHeating(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row on always, beside the numeric SummerWinter on the neighbouring
// datapoint 0x303A.
const MenuRow ForceSummerMode::row = {MenuRows::enumeration, 0x303B, -1, 0.41F, RowAccess::AsDatapoint, "always"};
ForceSummerMode::ForceSummerMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on INST > 1.
const MenuRow FrostMinTOutside::row = {MenuRows::numeric, 0x3041, -1, 0.4F, RowAccess::AsDatapoint, "INST > 1"};
FrostMinTOutside::FrostMinTOutside(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Needs INST > 1 and OT == 0; with INST == 1 its condition fails even when OT == 0.
const MenuRow HeatingControlStrategy::row = {MenuRows::enumeration, 0x3471, -1, 0.46F, RowAccess::AsDatapoint,
                                             "INST > 1 AND OT == 0"};
HeatingControlStrategy::HeatingControlStrategy(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on OT == 0.
const MenuRow HeatingMode::row = {MenuRows::enumeration, 0x541D, -1, 0.18F, RowAccess::ReadOnly, "OT == 0"};
HeatingMode::HeatingMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric counter on always.
const MenuRow HoursSinceLastServiceCounter::row = {MenuRows::numeric, 0x5041, -1, 0.91F, RowAccess::ReadOnly, "always"};
HoursSinceLastServiceCounter::HoursSinceLastServiceCounter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The only structure row, with a trailing true; it needs RU == 1. With RU == 2, INST == 2 and OT
// == 0, CurrentZoneTemperature's condition holds but this one's does not.
const MenuRow LinkedIndoorSensor::row = {
    MenuRows::structure, 0x3464, -1, 0.45F, RowAccess::AsDatapoint, "INST > 1 AND OT == 0 AND RU == 1", true};
// The structure base takes the datapoint and row.numbered, with no -1 argument as the numeric rows
// have.
LinkedIndoorSensor::LinkedIndoorSensor(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationStructure(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on INST > 1.
const MenuRow MaxFlowTemp::row = {MenuRows::numeric, 0x3401, -1, 0.47F, RowAccess::AsDatapoint, "INST > 1"};
MaxFlowTemp::MaxFlowTemp(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on always, alongside OutdoorTemp; its float 0.295F is the only one here
// given to three decimals.
const MenuRow OutdoorSensorConnected::row = {MenuRows::enumeration, 0x5007, -1, 0.295F, RowAccess::ReadOnly, "always"};
OutdoorSensorConnected::OutdoorSensorConnected(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly numeric row on always.
const MenuRow OutdoorTemp::row = {MenuRows::numeric, 0x501E, -1, 0.29F, RowAccess::ReadOnly, "always"};
OutdoorTemp::OutdoorTemp(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on always.
const MenuRow SeasonMode::row = {MenuRows::enumeration, 0x50A7, -1, 0.28F, RowAccess::ReadOnly, "always"};
SeasonMode::SeasonMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// Numeric, not an enumeration like ForceSummerMode, and on INST > 1 rather than always.
const MenuRow SummerWinter::row = {MenuRows::numeric, 0x303A, -1, 0.42F, RowAccess::AsDatapoint, "INST > 1"};
SummerWinter::SummerWinter(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// A numeric AsDatapoint row on always.
const MenuRow SwimmingPoolSetpoint::row = {MenuRows::numeric, 0x3454, -1, 0.49F, RowAccess::AsDatapoint, "always"};
SwimmingPoolSetpoint::SwimmingPoolSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row on DOT == 0.
const MenuRow ZoneDHWPrimaryMode::row = {MenuRows::enumeration, 0x3661, -1, 0.82F, RowAccess::AsDatapoint, "DOT == 0"};
ZoneDHWPrimaryMode::ZoneDHWPrimaryMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// A ReadOnly enumeration on DOT == 0.
const MenuRow ZoneDhwPrimaryCurrentActivities::row = {MenuRows::enumeration, 0x560F,    -1, 0.19F,
                                                      RowAccess::ReadOnly,   "DOT == 0"};
ZoneDhwPrimaryCurrentActivities::ZoneDhwPrimaryCurrentActivities(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// An enumeration AsDatapoint row on OT == 0.
const MenuRow ZoneMode::row = {MenuRows::enumeration, 0x341F, -1, 0.85F, RowAccess::AsDatapoint, "OT == 0"};
ZoneMode::ZoneMode(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationEnum(row.dataPoint(functionUnit), row.numbered)
{
    row.applyTo(this);
}

// The only row that tests ZM: it needs ZM == 1 and OT == 0.
const MenuRow ZoneRoomManualSetpoint::row = {MenuRows::numeric,    0x3413, -1, 0.84F, RowAccess::AsDatapoint,
                                             "ZM == 1 AND OT == 0"};
ZoneRoomManualSetpoint::ZoneRoomManualSetpoint(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// Holds only when OS, RU and HS are all 0 and OT == 0, which is where the CurrentZoneTemperature
// and ZoneTargetTemp conditions fail.
const MenuRow ZoneTFlow::row = {
    MenuRows::numeric, 0x3402, -1, 0.49F, RowAccess::AsDatapoint, "OS == 0 AND RU == 0 AND HS == 0 AND OT == 0"};
ZoneTFlow::ZoneTFlow(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}

// The same condition as CurrentZoneTemperature, so the two rows' conditions always agree.
const MenuRow ZoneTargetTemp::row = {
    MenuRows::numeric, 0x5419, -1, 0.21F, RowAccess::ReadOnly, "(OS > 0 OR RU > 0 OR HS > 0) AND OT == 0"};
ZoneTargetTemp::ZoneTargetTemp(IFunctionUnit *functionUnit)
    : MetaDataPointRepresentationNumeric(row.dataPoint(functionUnit), -1, row.numbered)
{
    row.applyTo(this);
}
