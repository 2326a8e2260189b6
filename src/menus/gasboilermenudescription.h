#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG1001_A_01": the parameter menu of a gas-fired boiler.
class GasBoilerMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    GasBoilerMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *boiler, QList<QObject *> &rows) const override;
};
