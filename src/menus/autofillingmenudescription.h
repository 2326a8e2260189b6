#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG030D_X_00": the parameter menu of the water auto filling.
class AutoFillingMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    AutoFillingMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *filling, QList<QObject *> &rows) const override;
};
