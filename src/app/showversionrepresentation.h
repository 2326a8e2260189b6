#pragma once

#include "app/legacymenurepresentation.h"

// Opens the software versions of the devices.
class ShowVersionRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    ShowVersionRepresentation();

    void onSelected() override;
};
