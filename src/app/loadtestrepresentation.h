#pragma once

#include "app/legacymenurepresentation.h"

// Opens the load test; offered while a device has the load-test mode.
class LoadTestRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    LoadTestRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
