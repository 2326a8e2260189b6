#pragma once

#include "app/legacymenurepresentation.h"

// Opens the input test; offered while a device lists input signals.
class InputTestRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    InputTestRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
