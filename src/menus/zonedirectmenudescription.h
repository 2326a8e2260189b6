#pragma once

#include "menus/specializedzonemenudescription.h"

// "FG0101_A_02": the parameter menu of a direct heating zone.
class ZoneDirectMenuDescription : public SpecializedZoneMenuDescription
{
    Q_OBJECT
public:
    ZoneDirectMenuDescription();

protected:
    void appendFunctionGroupMenuItems(IFunctionUnit *zone, QList<QObject *> &rows) const override;
};
