#pragma once

#include "app/menudescription.h"

// "ManualHeatDemandMenu": the manual heat demand of one producer.
class ManualHeatDemandMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    ManualHeatDemandMenuDescription();

    QString title() const override;
    QString description() const override;
    // The switch, and the set point while the switch is on; none without a
    // unit. The set point shows up only when the menu is built again.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
};
