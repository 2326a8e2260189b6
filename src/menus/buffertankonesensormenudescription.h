#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG0501_B_02": the parameter menu of a buffer tank with one sensor.
class BufferTankOneSensorMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    BufferTankOneSensorMenuDescription();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *tank, QList<QObject *> &rows) const override;
};
