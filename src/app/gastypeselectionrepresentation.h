#pragma once

#include "app/legacymenurepresentation.h"

// Runs the gas type selection steps; offered while the gas burner's unit
// has the gas type.
class GasTypeSelectionRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    GasTypeSelectionRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
