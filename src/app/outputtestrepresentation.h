#pragma once

#include "app/legacymenurepresentation.h"

// Opens the output test; offered while a device has one.
class OutputTestRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    OutputTestRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
