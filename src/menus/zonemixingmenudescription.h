#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_03": the parameter menu of a mixing zone.
class ZoneMixingMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneMixingMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
