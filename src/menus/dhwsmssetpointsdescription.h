#pragma once

#include "app/menudescription.h"

// "DHWSMSSetpoints": the hot-water set points of a hot-water zone.
class DHWSMSSetpointsDescription : public MenuDescription
{
    Q_OBJECT
public:
    DHWSMSSetpointsDescription();

    QString title() const override;
    QString description() const override;
    QList<QObject *> createMenuItems(IFunctionUnit *functionUnit) override;
    using MenuDescription::createMenuItems;
};
