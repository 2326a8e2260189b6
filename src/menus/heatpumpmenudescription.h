#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG1001_A_41": the parameter menu of a heat pump.
class HeatPumpMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    HeatPumpMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *heatPump, QList<QObject *> &rows) const override;
};
