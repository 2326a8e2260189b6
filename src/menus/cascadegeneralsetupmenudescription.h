#pragma once

#include "app/menudescription.h"

// "CascadeGeneralSetupMenu": the general set-up of a cascade manager.
class CascadeGeneralSetupMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadeGeneralSetupMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
