#pragma once

#include "app/menudescription.h"

// "CascadeManualHeatDemandMenu": the manual heat demand of a cascade manager.
class CascadeManualHeatDemandMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadeManualHeatDemandMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
