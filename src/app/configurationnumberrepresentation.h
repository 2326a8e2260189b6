#pragma once

#include "app/legacymenurepresentation.h"

// Opens the configuration numbers, no device chosen beforehand.
class ConfigurationNumberRepresentation : public LegacyMenuRepresentation
{
    Q_OBJECT
public:
    ConfigurationNumberRepresentation();

    void onSelected() override;
};
