#pragma once

#include "app/menurowtable.h"
#include "app/metadatapointrepresentationicon.h"

class IFunctionUnit;

// The zone's picture: the user may always choose it, whatever the dictionary
// classes it as.
class ZoneIcon : public MetaDataPointRepresentationIcon
{
    Q_OBJECT
public:
    // {MenuRows::icon, 0x3463, -1, 0.37F, RowAccess::Settable, "always"}
    static const MenuRow row;

    explicit ZoneIcon(IFunctionUnit *functionUnit);
};
