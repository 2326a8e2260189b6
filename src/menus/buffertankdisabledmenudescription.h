#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG0501_B_01": the parameter menu of a disabled buffer tank.
class BufferTankDisabledMenuDescription : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    BufferTankDisabledMenuDescription();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *tank, QList<QObject *> &rows) const override;
};
