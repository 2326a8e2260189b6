#pragma once

#include "app/menudescription.h"

// "CascadeProducerSwitchingMenu": the producer switching of a cascade manager.
class CascadeProducerSwitchingMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadeProducerSwitchingMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
