#pragma once

#include "app/confirmrepresentation.h"

// Resets every device to its factory settings and restarts the unit. Always offered; opens its confirmation.
class FactoryResetRepresentation : public ConfirmRepresentation
{
    Q_OBJECT
public:
    FactoryResetRepresentation();

    void onSelected() override;
};
