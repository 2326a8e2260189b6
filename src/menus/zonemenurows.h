#pragma once

#include <QList>

class IFunctionUnit;
class MenuDescription;
class QObject;

// The row lists that several zone menus share, appended in their order
// through the description's appendMenuItem (each row carries its own order
// and rules; the frame sorts them). Each includes the common zone rows.

// The heating zones: direct and high-temperature zones without cooling; a
// mixing zone cools, with its flow temperature read-out; a fan-convector zone
// cools with its own cooling set point and has no flow temperature read-out.
enum class HeatingZoneKind { Direct, Mixing, FanConvector };
void appendHeatingZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows,
                           HeatingZoneKind kind);
// Hot-water zones; the BIC zone has neither the schedule choice nor the
// maximum flow temperature.
void appendHotWaterZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows,
                            bool withScheduleChoiceAndMaxFlow);
