#pragma once

#include "app/legacymenurepresentation.h"

// Opens the burner modulation grid; offered with a modulating oil boiler.
class SubIndexSelectionRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    SubIndexSelectionRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
