#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The screen of every parameter, signal and counter of one function unit,
// in lists side by side, titled with the unit's name.
//
// So far the constructor; the lists come with the multiple-list screens.
class GenericFunctionGroupDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit GenericFunctionGroupDataModel(IFunctionUnit *functionUnit);
    ~GenericFunctionGroupDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

private:
    IFunctionUnit *m_functionUnit;
};
