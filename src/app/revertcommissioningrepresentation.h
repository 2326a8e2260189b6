#pragma once

#include "app/confirmrepresentation.h"

// Writes the saved commissioning settings back to the devices. Always offered; opens its confirmation.
class RevertCommissioningRepresentation : public ConfirmRepresentation
{
    Q_OBJECT
public:
    RevertCommissioningRepresentation();

    void onSelected() override;
};
