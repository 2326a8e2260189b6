#pragma once

#include "app/menudescription.h"

// "SystemSettingsGasSelectionMenu": the choice of the boiler's gas type and its confirmation.
class SystemSettingsGasSelectionDescription : public MenuDescription
{
    Q_OBJECT
public:
    SystemSettingsGasSelectionDescription();

    QString title() const override;
    QString description() const override;
};
