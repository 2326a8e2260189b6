#pragma once

#include "app/shorttempchangedatamodel.h"

// The boost of the primary hot-water circuit, until 0x3660.
class ShortTempChangeDHWDataModel : public ShortTempChangeDataModel
{
    Q_OBJECT
public:
    explicit ShortTempChangeDHWDataModel(IFunctionUnit *functionUnit);
};
