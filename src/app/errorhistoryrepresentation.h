#pragma once

#include "app/legacymenurepresentation.h"

// Opens the error history of the installation.
class ErrorHistoryRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    ErrorHistoryRepresentation();

    void onSelected() override;
};
