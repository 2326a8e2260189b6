#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The heating curve of a zone: its slope, maximum flow and base temperature.
//
// So far the constructor with the screen's texts; the screen comes with its
// own work.
class HeatingCurveDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit HeatingCurveDataModel(IFunctionUnit *functionUnit);
    ~HeatingCurveDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

private:
    IFunctionUnit *m_functionUnit;
};
