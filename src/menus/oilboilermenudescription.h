#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG1001_A_61": the parameter menu of an oil-fired boiler.
class OilBoilerMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    OilBoilerMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *boiler, QList<QObject *> &rows) const override;
};
