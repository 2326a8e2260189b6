#pragma once

#include "app/confirmrepresentation.h"

// Saves the devices' settings as the commissioning settings. Always offered; opens its confirmation.
class SaveCommissioningRepresentation : public ConfirmRepresentation
{
    Q_OBJECT
public:
    SaveCommissioningRepresentation();

    void onSelected() override;
};
