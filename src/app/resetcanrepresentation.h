#pragma once

#include "app/confirmrepresentation.h"

// Starts the automatic detection of the local bus devices. Always offered; opens its confirmation.
class ResetCANRepresentation : public ConfirmRepresentation
{
    Q_OBJECT
public:
    ResetCANRepresentation();

    void onSelected() override;
};
