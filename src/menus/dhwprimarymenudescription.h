#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG0140_X_00": the parameter menu of a primary hot-water unit.
class DHWPrimaryMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    DHWPrimaryMenuDescription();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *unit, QList<QObject *> &rows) const override;
};
