#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG1001_B_03": the parameter menu of a cascade manager of algorithm B.
class ProducerManagerAlgorithmB : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    ProducerManagerAlgorithmB();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *cascade, QList<QObject *> &rows) const override;
};
