#pragma once

#include <QList>

class IFunctionUnit;
class MenuDescription;
class QObject;

// The row lists that several zone menus share, appended in their order
// through the description's appendMenuItem (each row carries its own order
// and rules; the frame sorts them). Each includes the common zone rows.

// Direct and high-temperature heating zones.
void appendDirectZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows);
// Mixing zones; a fan-convector zone has its own cooling set point and no
// flow temperature read-out.
void appendMixingZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows,
                          bool fanConvector);
// Hot-water zones; the BIC zone has neither the schedule choice nor the
// maximum flow temperature.
void appendHotWaterZoneRows(const MenuDescription &description, IFunctionUnit *zone, QList<QObject *> &rows,
                            bool withScheduleChoiceAndMaxFlow);
