#pragma once

#include "app/legacymenurepresentation.h"

// Opens the firmware update; offered to an installer while update files are offered.
class FirmwareUpdateRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    FirmwareUpdateRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
