#pragma once

#include "app/menudescription.h"

// "CostCalculation": the energy cost settings of the installation.
class CostCalculationMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CostCalculationMenuDescription();

    QString title() const override;
    QString description() const override;
    // The cost values of the master node; none without it.
    QList<QObject *> createMenuItems() override;
};
