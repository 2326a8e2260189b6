#pragma once

#include "app/menudescription.h"

// "AntiLegionellaMenu": the anti-legionella settings of one hot-water unit.
class AntiLegionellaMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    AntiLegionellaMenuDescription();

    QString title() const override;
    QString description() const override;
    // The unit's anti-legionella values; none without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
};
