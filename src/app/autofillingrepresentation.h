#pragma once

#include "app/legacymenurepresentation.h"

// Opens the water pressure filling; offered while the auto-filling unit reports a mode other than 0.
class AutoFillingRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    AutoFillingRepresentation();

    bool isAvailable() override;
    void onSelected() override;
};
