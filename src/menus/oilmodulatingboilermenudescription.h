#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG1001_A_62": the parameter menu of a modulating oil-fired boiler.
class OilModulatingBoilerMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    OilModulatingBoilerMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *boiler, QList<QObject *> &rows) const override;
};
