#pragma once

#include "menus/specializedfunctiongroupmenudescription.h"

// "FG1001_B_04": the parameter menu of a cascade manager of algorithm C.
class ProducerManagerAlgorithmC : public SpecializedFunctionGroupMenuDescription
{
    Q_OBJECT
public:
    ProducerManagerAlgorithmC();

    QString titleForFunctionUnit(IFunctionUnit *functionUnit) const override;

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *cascade, QList<QObject *> &rows) const override;
};
