#pragma once

#include <QString>
#include <QtGlobal>

// How numeric datapoint values are shown. The unit is the dictionary's raw
// unit of the datapoint ("°C", "bar", "%", or "HoursMinutes" for durations
// counted in tens of minutes).

// The value with the given decimals, or, when decimals is negative, with as
// many as the increment needs (1 or more: 0, 0.1: 1, 0.01: 2; 0 or less: 0).
// "°C" always has one decimal; "HoursMinutes" is written as hh:mm.
QString formatDataPointValue(double value, double increment, const QString &unit, int decimals);
// A value text with its unit beside it, as every page shows one: "21.5 °C",
// "40 %"; the value alone without a unit.
QString valueWithUnit(const QString &valueText, const QString &unitText);
// The unit as shown; empty for a value in "HoursMinutes" or without unit.
QString getUnitText(const QString &unit, bool forValue);
QString formatDataPointValueWithUnit(double value, double increment, const QString &unit, int decimals, bool withUnit);
// The same for a raw bus value: value = raw × gain, increment = gain.
QString formatDataPointValueWithUnit(qint64 raw, double gain, const QString &unit, int decimals, bool withUnit);
