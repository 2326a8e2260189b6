#pragma once

#include "app/menudescription.h"

// "CascadePumpManagementMenu": the pump management of a cascade manager.
class CascadePumpManagementMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CascadePumpManagementMenuDescription();

    QString title() const override;
    QString description() const override;
    // The menu's rows for the cascade unit, in the order appended; none
    // without a unit.
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
