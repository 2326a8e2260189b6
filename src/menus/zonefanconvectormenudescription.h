#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_06": the parameter menu of a fan-convector zone.
class ZoneFanConvectorMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneFanConvectorMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
