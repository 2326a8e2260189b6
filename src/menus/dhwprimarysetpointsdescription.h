#pragma once

#include "app/menudescription.h"

// "DHWPrimarySetpoints": the hot-water set points of a primary hot-water unit.
class DHWPrimarySetpointsDescription : public MenuDescription
{
    Q_OBJECT
public:
    DHWPrimarySetpointsDescription();

    QString title() const override;
    QString description() const override;
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
