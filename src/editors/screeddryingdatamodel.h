#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The screed drying settings of a zone.
//
// So far the constructor with the screen's texts; the screen comes with its
// own work.
class ScreedDryingDataModel : public DataModel
{
    Q_OBJECT
public:
    explicit ScreedDryingDataModel(IFunctionUnit *functionUnit);
    ~ScreedDryingDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

private:
    IFunctionUnit *m_functionUnit;
};
