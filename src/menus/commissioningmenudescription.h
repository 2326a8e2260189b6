#pragma once

#include "app/menudescription.h"

// "CommissioningMenu": the installer's commissioning actions on the heat producer.
class CommissioningMenuDescription : public MenuDescription
{
    Q_OBJECT
public:
    CommissioningMenuDescription();

    QString title() const override;
    QString description() const override;
    // The commissioning actions the installation offers, in a fixed order:
    // auto filling, burner modulation, load, output and input tests,
    // deaeration, gas calibration and gas type.
    QList<QObject *> createMenuItems() override;
};
