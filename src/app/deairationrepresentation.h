#pragma once

#include "app/legacymenurepresentation.h"

// Starts the deaeration wizard. Offered while the deaeration unit's device
// flags deaeration in its status record (byte 0, bit 5); the wizard runs on
// the deaeration unit of variant 0, else on the producer.
class DeairationRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    DeairationRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
