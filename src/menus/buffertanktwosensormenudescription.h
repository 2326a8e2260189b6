#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG0501_B_03": the parameter menu of a buffer tank with two sensors.
class BufferTankTwoSensorMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    BufferTankTwoSensorMenuDescription();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *tank, QList<QObject *> &rows) const override;
};
