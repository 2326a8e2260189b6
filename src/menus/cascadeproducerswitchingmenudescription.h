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
};
