#pragma once

#include "app/legacymenurepresentation.h"

// Opens the names of the cooling activities; offered while a device can cool.
class ActivityNamesCoolingRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    ActivityNamesCoolingRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
