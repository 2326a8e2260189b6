/*
 * Declares the outdoor-sensor parameter menu, which supplies its own screen title and builds its
 * rows from the sensor unit.
 */
#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG0302_A_00": the parameter menu of an outdoor sensor.
class OutdoorSensorMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    OutdoorSensorMenuDescription();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *sensor, QList<QObject *> &rows) const override;
};
