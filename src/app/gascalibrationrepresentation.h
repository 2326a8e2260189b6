#pragma once

#include "app/legacymenurepresentation.h"

// Starts the gas calibration wizard of the gas burner's device; offered
// while that device reports calibration available.
class GasCalibrationRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    GasCalibrationRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
