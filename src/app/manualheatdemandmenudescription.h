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
};
